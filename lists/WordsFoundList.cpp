/*
 * Runs the words found list from its buttons, double-click and edit key. Adding and editing share
 * one path: the input box's answer is put in capitals, acceptWord checks it, and addTypedEntry
 * puts it in the list. The list widget is the only store of the words, so duplicates and counts
 * are read from it each time. Operations that fill or empty the list also update the buttons, with
 * Delete_Words handled separately because it depends on the selection.
 */
#include "WordsFoundList.h"

#include "Dialogs.h"
#include "EntryDoubleClick.h"
#include "EntryEditKey.h"
#include "ListReports.h"
#include "MainForm.h"
#include "SelectedEntries.h"
#include "StatusLine.h"
#include "TypedEntry.h"

#include <QListWidget>
#include <QPushButton>

namespace {

constexpr qsizetype maximumLength = 32;

QString tooLong()
{
    return QStringLiteral("The word may be no more than 32 characters in length!");
}

QString alreadyPresent()
{
    return QStringLiteral("The word is already present in the words found list!");
}

} // namespace

// Reads the entries one by one until a match, so a miss costs a pass over the whole list. The
// callers here pass capitals.
bool WFL_Word_Exist(const MainForm& form, const QString& word)
{
    const QListWidget& list = *form.Words_Found_List;
    for (int row = 0; row < list.count(); ++row) {
        if (list.item(row)->text() == word)
            return true;
    }
    return false;
}

WordsFoundList::WordsFoundList(MainForm& form_, Dialogs& dialogs_, QObject* parent)
    : QObject(parent), form(form_), dialogs(dialogs_)
{
    connect(form.Add_Words, &QPushButton::clicked, this, &WordsFoundList::addWord);
    onEntryDoubleClicked(form.Words_Found_List, this, [this] { editCurrentWord(); });
    onEntryEditKey(form.Words_Found_List, this, [this] { editCurrentWord(); });
    connect(form.Delete_Words, &QPushButton::clicked, this, &WordsFoundList::deleteSelectedWords);
    connect(form.Clear_Words, &QPushButton::clicked, this, &WordsFoundList::clearWords);
    connect(form.Count_Words, &QPushButton::clicked, this, &WordsFoundList::countWords);
}

// The length is tested first, which spares an overlong word the search. An empty word is not
// refused here; both callers deal with it afterwards.
bool WordsFoundList::acceptWord(const QString& word)
{
    if (word.size() > maximumLength) {
        reportProblemWithWord(form, dialogs, tooLong());
        return false;
    }
    if (WFL_Word_Exist(form, word)) {
        reportProblemWithWord(form, dialogs, alreadyPresent());
        return false;
    }
    return true;
}

void WordsFoundList::addWord()
{
    form.Status_Bar->setText(QStringLiteral("Add word to the words found list..."));
    const QString typed = dialogs.inputBox(QStringLiteral("Enter Word:"),
                                           QStringLiteral("Add A Word To The Words Found List"));
    // The length counts what was typed; the capitals are measured again in
    // case upper-casing lengthened the word (ß becomes SS).
    if (typed.size() > maximumLength) {
        reportProblemWithWord(form, dialogs, tooLong());
        return;
    }
    // Thirty-two typed ß pass the first length test but become 64 letters here, which acceptWord
    // then refuses.
    const QString word = typed.toUpper();
    if (!acceptWord(word))
        return;
    // An empty answer never matches an entry, so Cancel always ends here.
    if (word.isEmpty()) {
        form.Status_Bar->setText(QStringLiteral("Add word cancelled!"));
        return;
    }
    addTypedEntry(*form.Words_Found_List, word);
    WFL_Set_Buttons(form, true);
    form.Status_Bar->setText(QStringLiteral("Word successfully added to the words found list"));
}

void WordsFoundList::editCurrentWord()
{
    QListWidget& list = *form.Words_Found_List;
    const int row = list.currentRow();
    if (row < 0)
        return;
    // Taken before the box opens, both to fill it in and to tell afterwards whether anything
    // changed.
    const QString oldText = list.item(row)->text();
    form.Status_Bar->setText(QStringLiteral("Editing a word in the words found list..."));
    // Cancel gives an empty text, as does wiping the field; both pass acceptWord and end as a
    // cancelled edit, with the old entry kept.
    const QString newText =
        dialogs
            .inputBox(QStringLiteral("Edit Word:"),
                      QStringLiteral("Edit A Word In The Words Found List"), oldText)
            .toUpper();
    // This must come before acceptWord, which would find the unchanged word in the list and report
    // it as a duplicate. Typing "cat" over "CAT" also counts as no change, because the answer is
    // already in capitals.
    if (newText == oldText) {
        form.Status_Bar->setText(QStringLiteral("No changes made to the words found list"));
        return;
    }
    if (!acceptWord(newText))
        return;
    if (newText.isEmpty()) {
        form.Status_Bar->setText(QStringLiteral("Edit word cancelled!"));
    } else {
        // takeItem hands the entry over to the caller, so it has to be deleted here. The edited
        // word goes in as a new entry instead of being rewritten in place, so anything else set on
        // the old one goes with it.
        delete list.takeItem(row);
        addTypedEntry(list, newText);
        WFL_Set_Buttons(form, true);
        form.Status_Bar->setText(
            QStringLiteral("Word successfully edited in the words found list"));
    }
    // Removing a selected entry may have left nothing selected.
    if (!hasSelectedEntries(list))
        form.Delete_Words->setEnabled(false);
}

void WordsFoundList::deleteSelectedWords()
{
    QListWidget& list = *form.Words_Found_List;
    const qsizetype deleted = removeSelectedEntries(list);
    form.Status_Bar->setText(numberText(deleted) +
                             QStringLiteral(" Word(s) deleted from the words found list"));
    // Words that were not selected keep the other buttons as they are; only an emptied list
    // switches them.
    if (list.count() == 0)
        WFL_Set_Buttons(form, false);
    form.Delete_Words->setEnabled(false);
}

// Clears at once, without a question. The widget deletes its entries itself.
void WordsFoundList::clearWords()
{
    form.Words_Found_List->clear();
    WFL_Set_Buttons(form, false);
    form.Delete_Words->setEnabled(false);
    form.Status_Bar->setText(QStringLiteral("Words found list cleared"));
}

void WordsFoundList::countWords()
{
    reportWordCount(form, dialogs,
                    QStringLiteral("There are") + numberText(form.Words_Found_List->count()) +
                        QStringLiteral(" word(s) in the words found list"));
}
