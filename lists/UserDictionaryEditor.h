// Editing the user dictionary: add a word, edit one by double-clicking it,
// delete the selected words, clear them all, count them. Every change goes to
// the engine and to UD_Words_List together, and sets UD_Changed so that
// shut-down writes the dictionary.
#pragma once

#include <QObject>

struct MainForm;
class DictEngine;
class Dialogs;

class UserDictionaryEditor : public QObject
{
    Q_OBJECT

public:
    // Connects the tab's buttons and the list's double-click to the operations.
    UserDictionaryEditor(MainForm& form, DictEngine& engine, Dialogs& dialogs,
                         QObject* parent = nullptr);

    void addWord();
    // Edits the list's current entry; does nothing when there is none.
    void editCurrentWord();
    void deleteSelectedWords();
    // Asks first; clears only on Yes.
    void clearWords();
    void countWords();

private:
    MainForm& form;
    DictEngine& engine;
    Dialogs& dialogs;
};
