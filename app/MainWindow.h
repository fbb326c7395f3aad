// The main window: builds every control at its place and hands them, as a
// MainForm, to the subsystems that act on them.
#pragma once

#include "MainForm.h"
#include "MainServices.h"
#include "StartUp.h"

#include <QMainWindow>

class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(const MainServices& services, QWidget* parent = nullptr);

    MainForm& form() { return controls; }

    // Start-up: opens the dictionaries, then shows the window with the focus in
    // Search_String. Returns false, leaving the window hidden, when the program
    // must end instead.
    bool open();
    // The same, with the dictionaries read already (see readDictionaries).
    bool open(DictionariesRead dictionaries);

    // A later start of the program on the same data folder: shows this window
    // in front, or the box it is showing.
    void bringToFront();
    // Closes the window from outside (a termination signal, the end of the
    // session): boxes still open are answered as if cancelled, then the normal
    // shut-down runs. Does nothing once the shut-down has begun.
    void closeOnRequest();
    // The same, with the shut-down's boxes shown through the dialogs given.
    void closeOnRequest(Dialogs& shutDownDialogs);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Shut-down; the close is never refused.
    void closeEvent(QCloseEvent* event) override;

private:
    void buildSearchTab(QWidget* page);
    void buildUserDictionaryTab(QWidget* page);
    // The decorative icons and the frames' look.
    void decorate();
    void setTabOrder();
    void placeFramesOn(QWidget* page);
    void connectRules();
    void connectHelpAndAbout();
    // Enables exactly the frames of the visible tab, given the tab left.
    void switchFrames(int previousTab);

    MainServices services;
    MainForm controls;
    int activeTab = 0;
    // Shut-down runs once, and only after a start-up that succeeded.
    bool opened = false;
    // Those of the services unless a close on request names others.
    Dialogs* shutDownDialogs = nullptr;
};
