// A shown main window on a scripted engine and scripted boxes, driven as a user
// drives its two word lists: clicks, double-clicks and the space bar on entries
// found by their text, clicks on buttons found by their object names.
#pragma once

#include "DictionaryLanguage.h"
#include "FakeEngine.h"
#include "FakeMeanings.h"
#include "MainWindow.h"
#include "RecordingHelpViewer.h"
#include "ScriptedDialogs.h"

#include <QStringList>

#include <memory>

class QListWidget;
class QPushButton;

class ListWindow
{
public:
    // Opens the window through start-up, with `mainWords` in the main dictionary
    // and `userWords` in the stored user dictionary (none: no stored file), in
    // `language` (none: English).
    explicit ListWindow(const QStringList& mainWords = {}, const QStringList& userWords = {},
                        const DictionaryLanguage* language = nullptr);
    // Opens the window through start-up on another engine; `engine` is then unused.
    explicit ListWindow(DictEngine& otherEngine);
    ~ListWindow();

    // Closes the window, which runs shut-down.
    void close();

    FakeEngine engine;
    ScriptedDialogs dialogs;
    // Knows no word until a test gives it some.
    FakeMeanings meanings;
    MainForm& form() { return window->form(); }
    MainWindow& mainWindow() { return *window; }

    QListWidget* list(const char* name);
    QPushButton* button(const char* name);
    QString status();

    // Brings the tab with the named list to the front.
    void showTabOf(const char* listName);
    // Puts words into a list through its Add button, as typed.
    void addThroughButton(const char* addButton, const QStringList& typed);
    // Clicks a button, which must be enabled.
    void click(const char* buttonName);

    void clickEntry(const char* listName, const QString& text);
    void spaceOnEntry(const char* listName, const QString& text);
    void doubleClickEntry(const char* listName, const QString& text);
    // A double-click below the last entry, or anywhere in an empty list.
    void doubleClickEmptySpace(const char* listName);

    QStringList entries(const char* listName);
    QStringList selected(const char* listName);
    // The user dictionary as the engine holds it, sorted.
    QStringList engineUserWords() const;
    // The message boxes shown so far (input boxes left out).
    QList<ScriptedDialogs::Box> messageBoxes() const;
    QList<ScriptedDialogs::Box> inputBoxes() const;
    // Checks how a typed word was refused: `status` in the status bar, shown
    // first, then `message` in a stop box titled "Problem With Entered Word".
    // An empty `status` means no refusal: no message box at all.
    void verifyRefusal(const QString& status, const QString& message);

private:
    void open(DictEngine& engineToUse, const DictionaryLanguage* language = nullptr);

    RecordingHelpViewer help;
    std::unique_ptr<MainWindow> window;
};
