/*
 * Carries out the user's changes to the user dictionary, which is held twice: in the engine and in
 * the list box. Adding, editing, deleting and clearing each change both, then set the buttons,
 * UD_Changed and the status bar, so the two copies stay alike. Typed words are put in capitals and
 * must pass UD_Check_Word before either copy is touched. A cancelled or refused action returns
 * before UD_Changed is set.
 */
#include "UserDictionaryEditor.h"

#include "Dialogs.h"
#include "DictEngine.h"
#include "EntryDoubleClick.h"
#include "EntryEditKey.h"
#include "ListReports.h"
#include "MainForm.h"
#include "SelectedEntries.h"
#include "StatusLine.h"
#include "TypedEntry.h"
#include "UserWordCheck.h"

#include <QListWidget>
#include <QPushButton>

UserDictionaryEditor::UserDictionaryEditor(MainForm& form_, DictEngine& engine_, Dialogs& dialogs_,
                                           QObject* parent)
    : QObject(parent), form(form_), engine(engine_), dialogs(dialogs_)
{
    connect(form.UD_Add_Word, &QPushButton::clicked, this, &UserDictionaryEditor::addWord);
    // Double-click and F2 share one method, which works on the current entry and not on the
    // selection.
    onEntryDoubleClicked(form.UD_Words_List, this, [this] { editCurrentWord(); });
    onEntryEditKey(form.UD_Words_List, this, [this] { editCurrentWord(); });
    connect(form.UD_Delete_Words, &QPushButton::clicked, this,
            &UserDictionaryEditor::deleteSelectedWords);
    connect(form.UD_Clear_Words, &QPushButton::clicked, this, &UserDictionaryEditor::clearWords);
    connect(form.UD_Count_Words, &QPushButton::clicked, this, &UserDictionaryEditor::countWords);
}

void UserDictionaryEditor::addWord()
{
    form.Status_Bar->setText(QStringLiteral("Add word to the user dictionary..."));
    const QString word = dialogs
                             .inputBox(QStringLiteral("Enter Word:"),
                                       QStringLiteral("Add A Word To The User Dictionary"))
                             .toUpper();
    // An empty answer is treated as a cancel, so confirming an empty box adds nothing either.
    if (word.isEmpty()) {
        form.Status_Bar->setText(QStringLiteral("Add word cancelled!"));
        return;
    }
    // The word is checked in capitals, the same form in which it is stored.
    if (!UD_Check_Word(form, engine, dialogs, word))
        return;
    engine.Dict_Add_Word(DictEngine::UserDictionary, word.toStdString());
    addTypedEntry(*form.UD_Words_List, word);
    UD_Set_Buttons(form, true);
    form.UD_Changed = true;
    form.Status_Bar->setText(QStringLiteral("Word successfully added to the user dictionary"));
}

void UserDictionaryEditor::editCurrentWord()
{
    QListWidget& list = *form.UD_Words_List;
    const int row = list.currentRow();
    // The row is -1 when the list has no current entry.
    if (row < 0)
        return;
    // A copy of the text, needed after the entry is gone: the engine is asked to delete the old
    // word by it.
    const QString oldWord = list.item(row)->text();
    form.Status_Bar->setText(QStringLiteral("Editing a word in the user dictionary..."));
    const QString newWord =
        dialogs
            .inputBox(QStringLiteral("Edit Word:"),
                      QStringLiteral("Edit A Word In The User Dictionary"), oldWord)
            .toUpper();
    // Compared after the change to capitals, so typing "apple" over APPLE counts as no change. It
    // also comes before the check, which therefore does not see an unchanged word.
    if (newWord == oldWord) {
        form.Status_Bar->setText(QStringLiteral("No changes made to the user dictionary"));
        return;
    }
    if (newWord.isEmpty()) {
        form.Status_Bar->setText(QStringLiteral("Edit word cancelled!"));
        return;
    }
    if (!UD_Check_Word(form, engine, dialogs, newWord))
        return;
    // takeItem() hands the entry over to the caller, so it has to be deleted here.
    delete list.takeItem(row);
    engine.Dict_Delete_Word(DictEngine::UserDictionary, oldWord.toStdString());
    engine.Dict_Add_Word(DictEngine::UserDictionary, newWord.toStdString());
    // Added as a new entry instead of changing the old one's text, so it is placed and scrolled to
    // like a newly typed word.
    addTypedEntry(list, newWord);
    // Called before the test below, so that the test has the last say on the delete button.
    UD_Set_Buttons(form, true);
    // Removing a selected entry may have left nothing selected.
    if (!hasSelectedEntries(list))
        form.UD_Delete_Words->setEnabled(false);
    form.UD_Changed = true;
    form.Status_Bar->setText(QStringLiteral("Word successfully edited in the user dictionary"));
}

void UserDictionaryEditor::deleteSelectedWords()
{
    QListWidget& list = *form.UD_Words_List;
    // From the top of the list downwards, each word leaves the engine before
    // it leaves the list.
    for (const QString& word : selectedEntries(list))
        engine.Dict_Delete_Word(DictEngine::UserDictionary, word.toStdString());
    // Has to follow the loop above, which reads the words from the very entries removed here. The
    // number returned goes into the message: three entries give " 3 Word(s) deleted from the user
    // dictionary".
    const qsizetype deleted = removeSelectedEntries(list);
    form.Status_Bar->setText(numberText(deleted) +
                             QStringLiteral(" Word(s) deleted from the user dictionary"));
    if (list.count() == 0)
        UD_Set_Buttons(form, false);
    // The selected entries are gone, so nothing is left for the button to act on, even when the
    // list still has words.
    form.UD_Delete_Words->setEnabled(false);
    form.UD_Changed = true;
}

void UserDictionaryEditor::clearWords()
{
    form.Status_Bar->setText(QStringLiteral("Clear all words??"));
    const int answer = dialogs.messageBox(
        QStringLiteral("Do you really want to clear all words from the user dictionary?  "
                       "This change is irreversible!"),
        QStringLiteral("Confirm Clear"), Dialogs::ExclamationYesNo);
    // Anything but a clear Yes keeps the words, as there is no way back after this point.
    if (answer != Dialogs::Yes) {
        form.Status_Bar->setText(QStringLiteral("Clear cancelled!"));
        return;
    }
    engine.Dict_Empty(DictEngine::UserDictionary);
    // clear() also deletes the entries, so pointers to them must not be kept across this call.
    form.UD_Words_List->clear();
    UD_Set_Buttons(form, false);
    form.UD_Delete_Words->setEnabled(false);
    form.UD_Changed = true;
    form.Status_Bar->setText(QStringLiteral("All words cleared from user dictionary!"));
}

void UserDictionaryEditor::countWords()
{
    // Counts the rows of the list, not the engine's words, and so relies on the two being kept
    // alike.
    reportWordCount(form, dialogs,
                    QStringLiteral("There are") + numberText(form.UD_Words_List->count()) +
                        QStringLiteral(" word(s) in the user dictionary"));
}
