// The main window: builds every control at its place and hands them, as a
// MainForm, to the subsystems that act on them.
#pragma once

#include "MainForm.h"
#include "MainServices.h"

#include <QMainWindow>

class ClipboardExport;
class UserDictionaryEditor;
class WordsFoundList;

class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(const MainServices& services, QWidget* parent = nullptr);

    MainForm& form() { return controls; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildSearchTab(QWidget* page);
    void buildUserDictionaryTab(QWidget* page);
    void setTabOrder();
    void placeFramesOn(QWidget* page);
    void connectRules();
    // Enables exactly the frames of the visible tab, given the tab left.
    void switchFrames(int previousTab);

    MainServices services;
    MainForm controls;
    int activeTab = 0;

    // Word lists
    WordsFoundList* wordsFoundList = nullptr;
    ClipboardExport* clipboardExport = nullptr;
    UserDictionaryEditor* userDictionaryEditor = nullptr;
};
