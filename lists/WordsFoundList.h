// Editing the words found list: add a word, edit an entry by double-clicking it,
// delete the selected entries, clear the list, count its entries. The list is
// scratch space: nothing of it goes to the engine or to a file.
#pragma once

#include <QObject>

struct MainForm;
class Dialogs;

// True when some entry of Words_Found_List equals `word` exactly (case counts).
bool WFL_Word_Exist(const MainForm& form, const QString& word);

class WordsFoundList : public QObject
{
    Q_OBJECT

public:
    // Connects the list's buttons and its double-click to the operations below.
    WordsFoundList(MainForm& form, Dialogs& dialogs, QObject* parent = nullptr);

    void addWord();
    // Edits the list's current entry; does nothing when there is none.
    void editCurrentWord();
    void deleteSelectedWords();
    void clearWords();
    void countWords();

private:
    // Refuses a word that is too long or already listed; true when it may go in.
    bool acceptWord(const QString& word);

    MainForm& form;
    Dialogs& dialogs;
};
