// Editing the words found list through its buttons and double-clicks, and its
// export to the clipboard, with scripted input and message boxes.
#include "ListWindow.h"

#include "Dialogs.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QtTest>

namespace {

const char* const listName = "Words_Found_List";
// The window shows a refusal twice, in the status line and in a message box, so the rows for
// refused words name tooLong or present once for each.
const QString tooLong = QStringLiteral("The word may be no more than 32 characters in length!");
const QString present = QStringLiteral("The word is already present in the words found list!");
const QString added = QStringLiteral("Word successfully added to the words found list");
const QString edited = QStringLiteral("Word successfully edited in the words found list");
const QString unchanged = QStringLiteral("No changes made to the words found list");

// Clear, Print, Count and Clipboard are on exactly while the list has entries.
void verifyListButtons(ListWindow& w)
{
    const bool hasEntries = w.list(listName)->count() > 0;
    // A failed QVERIFY2 returns from this helper only; the failure is recorded, but the calling
    // test goes on to its next line. The button's name is the failure message, as the loop would
    // otherwise not tell which one was wrong.
    for (const char* name : {"Clear_Words", "Print_Words", "Count_Words", "WFL_To_Clipboard"})
        QVERIFY2(w.button(name)->isEnabled() == hasEntries, name);
}

} // namespace

class TestWordsFoundList : public QObject
{
    Q_OBJECT

private slots:
    void add_data();
    void add();
    void edit_data();
    void edit();
    void editKeepsSelection_data();
    void editKeepsSelection();
    void doubleClickWithoutEntry();
    void deleteSelected_data();
    void deleteSelected();
    void clear();
    void count_data();
    void count();
    void clipboard_data();
    void clipboard();
    void searchResultsAreEdited();
    void typedWordComesIntoView_data();
    void typedWordComesIntoView();
};

void TestWordsFoundList::add_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("refusal");
    // The typed word is in small letters and the listed one in capitals, since entries are stored
    // in capitals. A32 sorts before ANT because its second letter is A.
    const QString a32(32, QLatin1Char('a'));
    const QString A32(32, QLatin1Char('A'));
    const QStringList twoWords{"ANT", "DOG"};

    QTest::newRow("cat at its sorted place")
        << twoWords << "cat" << QStringList{"ANT", "CAT", "DOG"} << added << QString();
    QTest::newRow("into the empty list")
        << QStringList() << "cat" << QStringList{"CAT"} << added << QString();
    // The limit is inclusive: 32 characters are taken here and 33 are refused in the next rows,
    // which leave the list as it was.
    QTest::newRow("32 characters")
        << twoWords << a32 << QStringList{A32, "ANT", "DOG"} << added << QString();
    QTest::newRow("33 characters") << twoWords << a32 + "a" << twoWords << tooLong << tooLong;
    QTest::newRow("33 characters into the empty list")
        << QStringList() << a32 + "a" << QStringList() << tooLong << tooLong;
    // The search for a duplicate sees the word in capitals, so "Cat" meets the listed CAT and is
    // refused.
    QTest::newRow("Cat while CAT is listed")
        << QStringList{"CAT"} << "Cat" << QStringList{"CAT"} << present << present;
    // Three blanks are a word like any other and do not count as an empty field. A blank sorts
    // before the letters, which puts the entry first.
    QTest::newRow("blanks") << twoWords << "   " << QStringList{"   ", "ANT", "DOG"} << added
                            << QString();
    QTest::newRow("blanks around, never trimmed")
        << twoWords << " emu " << QStringList{" EMU ", "ANT", "DOG"} << added << QString();
    QTest::newRow("digits and punctuation")
        << twoWords << "x-ray 2's!" << QStringList{"ANT", "DOG", "X-RAY 2'S!"} << added
        << QString();
    // Each of the 17 typed characters is a sharp s, which becomes "SS" in capitals. That makes 34
    // characters, so the length has to be measured after the conversion: the typed text alone
    // would pass the limit of 32.
    QTest::newRow("capitals lengthen the word")
        << twoWords << QString(17, QChar(0xdf)) << twoWords << tooLong << tooLong;
    // Cancel and OK on an empty field have the same outcome: the list stays as it is and the
    // status line says so.
    QTest::newRow("cancel or OK on an empty field")
        << twoWords << "" << twoWords << "Add word cancelled!" << QString();
}

void TestWordsFoundList::add()
{
    QFETCH(QStringList, before);
    QFETCH(QString, typed);
    QFETCH(QStringList, after);
    QFETCH(QString, status);
    QFETCH(QString, refusal);
    ListWindow w;
    w.addThroughButton("Add_Words", before);
    // A selected entry stays selected; the new one is not selected.
    const QStringList selected = before.isEmpty() ? QStringList() : QStringList{before.last()};
    // The last entry is selected to show that an insertion above it does not move the selection to
    // a neighbour: CAT goes in at DOG's old row and DOG must still be the selected one.
    if (!before.isEmpty())
        w.clickEntry(listName, before.last());
    // Filling the list opened input boxes of its own. They are forgotten here so that the checks
    // below count only the box of the word under test.
    w.dialogs.boxes.clear();

    // The answer is queued before the click, because the input box opens and is answered while the
    // click is still being handled.
    w.dialogs.queueInput(typed);
    w.click("Add_Words");

    const auto inputs = w.inputBoxes();
    // One box also holds for a refused word: the user is not asked again.
    QCOMPARE(inputs.size(), 1);
    QCOMPARE(inputs[0].text, QStringLiteral("Enter Word:"));
    QCOMPARE(inputs[0].title, QStringLiteral("Add A Word To The Words Found List"));
    QCOMPARE(inputs[0].defaultText, QString());
    // The prompt's status text is in place before the box opens and gives way to the result
    // afterwards, so both moments are checked.
    QCOMPARE(inputs[0].statusWhenOpened, QStringLiteral("Add word to the words found list..."));
    QCOMPARE(w.entries(listName), after);
    QCOMPARE(w.selected(listName), selected);
    QCOMPARE(w.status(), status);
    w.verifyRefusal(refusal, refusal);
    verifyListButtons(w);
    // Delete_Words depends on the selection and not on the number of entries: after the first word
    // goes into the empty list, the list buttons are on and this one stays off.
    QCOMPARE(w.button("Delete_Words")->isEnabled(), !selected.isEmpty());
    // The list is scratch space: the engine is never asked.
    QCOMPARE(w.engine.countCalls("Dict_Add_Word"), 0);
}

void TestWordsFoundList::edit_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("refusal");
    const QStringList list{"CAT", "EMU", "GNU"};

    // An entry typed over itself is no duplicate. The comparison with the old word has to come
    // before the search of the list, or CAT would be refused as already present.
    QTest::newRow("OK on the unchanged field") << "CAT"
                                               << "CAT" << list << unchanged << QString();
    QTest::newRow("the same word in small letters") << "CAT"
                                                    << "cat" << list << unchanged << QString();
    QTest::newRow("cat becomes dog")
        << "CAT"
        << "dog" << QStringList{"DOG", "EMU", "GNU"} << edited << QString();
    // An edited word moves to where it now sorts: CAT was first, HEN goes behind GNU.
    QTest::newRow("to its sorted place")
        << "CAT"
        << "hen" << QStringList{"EMU", "GNU", "HEN"} << edited << QString();
    // EMU is already there, so CAT keeps its old word; the edit neither merges nor drops an entry.
    QTest::newRow("to an entry already listed") << "CAT"
                                                << "emu" << list << present << present;
    QTest::newRow("33 characters")
        << "EMU" << QString(33, QLatin1Char('x')) << list << tooLong << tooLong;
    QTest::newRow("32 characters")
        << "EMU" << QString(32, QLatin1Char('x')) << QStringList{"CAT", "GNU", QString(32, 'X')}
        << edited << QString();
    // The leading blank is kept and moves the entry from the last row to the first.
    QTest::newRow("blanks kept") << "GNU"
                                 << " g n u" << QStringList{" G N U", "CAT", "EMU"} << edited
                                 << QString();
    QTest::newRow("cancel or an emptied field")
        << "EMU"
        << "" << list << "Edit word cancelled!" << QString();
}

void TestWordsFoundList::edit()
{
    QFETCH(QString, entry);
    QFETCH(QString, typed);
    QFETCH(QStringList, after);
    QFETCH(QString, status);
    QFETCH(QString, refusal);
    ListWindow w;
    w.addThroughButton("Add_Words", {"cat", "emu", "gnu"});
    w.dialogs.boxes.clear();

    w.dialogs.queueInput(typed);
    w.doubleClickEntry(listName, entry);

    const auto inputs = w.inputBoxes();
    QCOMPARE(inputs.size(), 1);
    QCOMPARE(inputs[0].text, QStringLiteral("Edit Word:"));
    QCOMPARE(inputs[0].title, QStringLiteral("Edit A Word In The Words Found List"));
    // The field starts with the entry's present word, which is why plain OK leads to the
    // "unchanged" outcome.
    QCOMPARE(inputs[0].defaultText, entry);
    QCOMPARE(inputs[0].statusWhenOpened,
             QStringLiteral("Editing a word in the words found list..."));
    QCOMPARE(w.entries(listName), after);
    QCOMPARE(w.status(), status);
    w.verifyRefusal(refusal, refusal);
    verifyListButtons(w);
    // Nothing was selected before the double-click, and neither the edit nor the move to a new row
    // may leave a selection behind.
    QVERIFY(w.selected(listName).isEmpty());
    QVERIFY(!w.button("Delete_Words")->isEnabled());
}

void TestWordsFoundList::editKeepsSelection_data()
{
    QTest::addColumn<QStringList>("selectedBefore");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("selectedAfter");

    QTest::newRow("unselected entry, cancelled") << QStringList() << "EMU"
                                                 << "" << QStringList();
    // The edited entry and the selected one differ here: opening EMU must not take the selection
    // away from CAT.
    QTest::newRow("unselected entry, unchanged") << QStringList{"CAT"} << "EMU"
                                                 << "EMU" << QStringList{"CAT"};
    QTest::newRow("selected entry, cancelled") << QStringList{"EMU"} << "EMU"
                                               << "" << QStringList{"EMU"};
    // GNU is already listed, so the edit is refused, and a refusal leaves a selection of several
    // entries whole.
    QTest::newRow("selected entry, refused") << QStringList{"CAT", "EMU"} << "EMU"
                                             << "gnu" << QStringList{"CAT", "EMU"};
    // A changed word comes back unselected. EMU was the only selected entry, so after it becomes
    // ANT nothing is selected and Delete_Words goes off.
    QTest::newRow("the only selected entry, edited") << QStringList{"EMU"} << "EMU"
                                                     << "ant" << QStringList();
    // CAT becomes DOG and stays above EMU, while the selection of GNU has to outlast the change to
    // the list.
    QTest::newRow("another entry stays selected") << QStringList{"GNU"} << "CAT"
                                                  << "dog" << QStringList{"GNU"};
}

// A double-click opens the entry for editing and selects nothing by itself;
// Delete_Words follows what is left selected.
void TestWordsFoundList::editKeepsSelection()
{
    QFETCH(QStringList, selectedBefore);
    QFETCH(QString, entry);
    QFETCH(QString, typed);
    QFETCH(QStringList, selectedAfter);
    ListWindow w;
    w.addThroughButton("Add_Words", {"cat", "emu", "gnu"});
    for (const QString& text : selectedBefore)
        w.clickEntry(listName, text);
    // Clicks add to the selection instead of replacing it. This is checked before the edit, so
    // that a wrong starting point is not mistaken for an effect of the edit.
    QCOMPARE(w.selected(listName), selectedBefore);
    w.dialogs.boxes.clear();

    w.dialogs.queueInput(typed);
    w.doubleClickEntry(listName, entry);

    QCOMPARE(w.inputBoxes().size(), 1);
    QCOMPARE(w.selected(listName), selectedAfter);
    QCOMPARE(w.button("Delete_Words")->isEnabled(), !selectedAfter.isEmpty());
}

void TestWordsFoundList::doubleClickWithoutEntry()
{
    ListWindow w;
    // The opening status is remembered rather than spelled out: the test asks only that the
    // double-click leaves it alone.
    const QString welcome = w.status();
    w.doubleClickEmptySpace(listName);
    QVERIFY(w.dialogs.boxes.isEmpty());
    QCOMPARE(w.status(), welcome);
    QVERIFY(w.entries(listName).isEmpty());

    // Below the entries: the current entry is not taken either.
    w.addThroughButton("Add_Words", {"cat", "dog"});
    // The click makes DOG both current and selected. Code that edited the current entry instead of
    // the one under the pointer would open a box for DOG below.
    w.clickEntry(listName, "DOG");
    w.dialogs.boxes.clear();
    const QString status = w.status();
    w.doubleClickEmptySpace(listName);
    QVERIFY(w.dialogs.boxes.isEmpty());
    QCOMPARE(w.status(), status);
    QCOMPARE(w.entries(listName), QStringList({"CAT", "DOG"}));
    QCOMPARE(w.selected(listName), QStringList{"DOG"});
}

void TestWordsFoundList::deleteSelected_data()
{
    QTest::addColumn<QStringList>("clicked");
    QTest::addColumn<QStringList>("spaced");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<QString>("status");

    // Rows 2, 3 and 5 of ANT, BEE, CAT, DOG, EMU go. Removing BEE moves CAT up into its row, so a
    // deletion that does not allow for the shift would skip CAT or hit DOG.
    QTest::newRow("second, third and fifth")
        << QStringList{"BEE", "EMU"} << QStringList{"CAT"} << QStringList{"ANT", "DOG"}
        << " 3 Word(s) deleted from the words found list";
    QTest::newRow("one") << QStringList() << QStringList{"DOG"}
                         << QStringList{"ANT", "BEE", "CAT", "EMU"}
                         << " 1 Word(s) deleted from the words found list";
    // With every entry deleted the list is empty, so the list buttons must go off together with
    // Delete_Words.
    QTest::newRow("all") << QStringList{"EMU", "ANT", "CAT"} << QStringList{"DOG", "BEE"}
                         << QStringList() << " 5 Word(s) deleted from the words found list";
}

void TestWordsFoundList::deleteSelected()
{
    QFETCH(QStringList, clicked);
    QFETCH(QStringList, spaced);
    QFETCH(QStringList, after);
    QFETCH(QString, status);
    ListWindow w;
    // The words are typed out of order; the list sorts them, and the rows of the table count on
    // that order.
    w.addThroughButton("Add_Words", {"emu", "bee", "ant", "dog", "cat"});
    for (const QString& text : clicked)
        w.clickEntry(listName, text);
    for (const QString& text : spaced)
        w.spaceOnEntry(listName, text);
    // Mouse and space bar must add to one selection. In the first row two clicks and one space
    // make three entries, the number the status then reports.
    QCOMPARE(w.selected(listName).size(), clicked.size() + spaced.size());
    w.dialogs.boxes.clear();

    w.click("Delete_Words");

    QCOMPARE(w.entries(listName), after);
    QVERIFY(w.selected(listName).isEmpty());
    QCOMPARE(w.status(), status);
    // The deletion happens at once, with no question asked.
    QVERIFY(w.dialogs.boxes.isEmpty());
    QVERIFY(!w.button("Delete_Words")->isEnabled());
    verifyListButtons(w);
}

void TestWordsFoundList::clear()
{
    ListWindow w;
    w.addThroughButton("Add_Words", {"cat", "dog"});
    // An entry is selected first so that Delete_Words is seen to go from on to off; without it the
    // button would have been off all along.
    w.clickEntry(listName, "DOG");
    QVERIFY(w.button("Delete_Words")->isEnabled());
    w.dialogs.boxes.clear();

    w.click("Clear_Words");

    QVERIFY(w.entries(listName).isEmpty());
    QCOMPARE(w.status(), QStringLiteral("Words found list cleared"));
    // No question is asked before this list is cleared, unlike the user dictionary, whose clear
    // button waits for a Yes.
    QVERIFY(w.dialogs.boxes.isEmpty());
    QVERIFY(!w.button("Delete_Words")->isEnabled());
    verifyListButtons(w);
}

void TestWordsFoundList::count_data()
{
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<QString>("sentence");
    QTest::newRow("one") << QStringList{"cat"} << "There are 1 word(s) in the words found list";
    // The twelve words all differ, since a repeated one would be refused and the count would fall
    // short.
    QTest::newRow("twelve") << QStringList{"a", "b", "c", "d", "e", "f",
                                           "g", "h", "i", "j", "k", "l"}
                            << "There are 12 word(s) in the words found list";
}

void TestWordsFoundList::count()
{
    QFETCH(QStringList, words);
    QFETCH(QString, sentence);
    ListWindow w;
    w.addThroughButton("Add_Words", words);
    const QStringList entries = w.entries(listName);
    w.clickEntry(listName, entries.first());
    w.dialogs.boxes.clear();

    w.click("Count_Words");

    QCOMPARE(w.status(), sentence);
    const auto boxes = w.messageBoxes();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].text, sentence);
    QCOMPARE(boxes[0].title, QStringLiteral("Result Of Word Count"));
    QCOMPARE(boxes[0].style, int(Dialogs::InformationOk));
    // The sentence is already in the status line when the box opens, and it is still there after
    // the box has closed.
    QCOMPARE(boxes[0].statusWhenOpened, sentence);
    // Counting only reads: the entries, the selection and the buttons are as they were before the
    // click.
    QCOMPARE(w.entries(listName), entries);
    QCOMPARE(w.selected(listName), QStringList{entries.first()});
    QVERIFY(w.button("Delete_Words")->isEnabled());
    verifyListButtons(w);
}

void TestWordsFoundList::clipboard_data()
{
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<QStringList>("selectInOrder");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("status");
    const QStringList three{"emu", "cat", "dog"};
    const QString all =
        QStringLiteral("The words found list has been copied into the system clipboard");
    const QString some =
        QStringLiteral("The selected word(s) have been copied into the system clipboard");

    // Every word ends in a carriage return and line feed, the last one included. With no entry
    // selected the whole list is copied.
    QTest::newRow("none selected")
        << three << QStringList() << QByteArray("CAT\r\nDOG\r\nEMU\r\n") << all;
    QTest::newRow("only DOG") << three << QStringList{"DOG"} << QByteArray("DOG\r\n") << some;
    // The bytes equal those of the row with no selection; only the status tells that a selection
    // was copied.
    QTest::newRow("all selected") << three << QStringList{"CAT", "DOG", "EMU"}
                                  << QByteArray("CAT\r\nDOG\r\nEMU\r\n") << some;
    // EMU is clicked before CAT, yet CAT comes first in the text: the copy follows the rows, not
    // the order of the clicks.
    QTest::newRow("selected bottom up, copied in list order")
        << three << QStringList{"EMU", "CAT"} << QByteArray("CAT\r\nEMU\r\n") << some;
    QTest::newRow("one entry") << QStringList{"cat"} << QStringList() << QByteArray("CAT\r\n")
                               << all;
}

void TestWordsFoundList::clipboard()
{
    QFETCH(QStringList, words);
    QFETCH(QStringList, selectInOrder);
    QFETCH(QByteArray, text);
    QFETCH(QString, status);
    ListWindow w;
    w.addThroughButton("Add_Words", words);
    for (const QString& entry : selectInOrder)
        w.clickEntry(listName, entry);
    // The clipboard outlives the window of a row. Other text is put there first, so that what an
    // earlier row copied cannot pass for the result of this one.
    QGuiApplication::clipboard()->setText(QStringLiteral("something else"));
    const QStringList entries = w.entries(listName);
    w.dialogs.boxes.clear();

    w.click("WFL_To_Clipboard");

    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    QVERIFY(data);
    // Plain text is the only format offered, so a program that pastes has no richer form to
    // choose.
    QCOMPARE(data->formats(), QStringList{"text/plain"});
    QCOMPARE(data->text().toUtf8(), text);
    QCOMPARE(w.status(), status);
    QVERIFY(w.dialogs.boxes.isEmpty());
    QCOMPARE(w.entries(listName), entries);
    QCOMPARE(
        w.selected(listName), selectInOrder.isEmpty() ? QStringList() : [&] {
            // The selection is read back in list order, which is alphabetical, while the row gives
            // the order of the clicks: EMU, CAT is expected as CAT, EMU.
            QStringList sorted = selectInOrder;
            sorted.sort();
            return sorted;
        }());
    verifyListButtons(w);
}

// The words a search puts into the list are entries like typed ones.
void TestWordsFoundList::searchResultsAreEdited()
{
    // The two word sets feed one result: C?T finds CAT and COT in the first and CUT in the second,
    // and leaves out DOG.
    ListWindow w({"CAT", "COT", "DOG"}, {"CUT"});
    QTest::keyClicks(w.form().Search_String, "C?T");
    w.click("Go");
    QCOMPARE(w.entries(listName), QStringList({"CAT", "COT", "CUT"}));
    verifyListButtons(w);
    w.dialogs.boxes.clear();

    // A word that came from the search blocks a typed duplicate just as a typed one does.
    w.dialogs.queueInput(QStringLiteral("cot"));
    w.click("Add_Words");
    w.verifyRefusal(present, present);

    w.dialogs.boxes.clear();
    w.dialogs.queueInput(QStringLiteral("cab"));
    // CUT, the last entry, becomes CAB and moves to the top, so found words are sorted again after
    // an edit too.
    w.doubleClickEntry(listName, "CUT");
    QCOMPARE(w.status(), edited);
    QCOMPARE(w.entries(listName), QStringList({"CAB", "CAT", "COT"}));
    // Editing the list leaves the dictionaries alone.
    QCOMPARE(w.engine.countCalls("Dict_Delete_Word"), 0);
    QCOMPARE(w.engine.countCalls("Dict_Add_Word"), 0);

    // Nothing is selected, so the whole list is copied, with CAB in place of the CUT that was
    // found.
    w.click("WFL_To_Clipboard");
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("CAB\r\nCAT\r\nCOT\r\n"));
}

QTEST_MAIN(TestWordsFoundList)
// Both lists: a word typed into a long list is shown where it went.
void TestWordsFoundList::typedWordComesIntoView_data()
{
    QTest::addColumn<QString>("addButton");
    QTest::addColumn<QString>("list");
    QTest::newRow("words found list") << "Add_Words"
                                      << "Words_Found_List";
    QTest::newRow("user dictionary") << "UD_Add_Word"
                                     << "UD_Words_List";
}

void TestWordsFoundList::typedWordComesIntoView()
{
    QFETCH(QString, addButton);
    QFETCH(QString, list);
    // The bytes are kept in a variable because the pointer from constData is used in several calls
    // below and is valid only as long as they live.
    const QByteArray listId = list.toLatin1();
    ListWindow w;
    w.showTabOf(listId.constData());
    QStringList many;
    // The two letters count in base 26, from WORDAA for 0 to WORDDV for 99 (3 times 26 plus 21).
    // The words are distinct and already in order.
    for (int i = 0; i < 100; ++i)
        many.append(QStringLiteral("WORD") + QChar(u'A' + i / 26) + QChar(u'A' + i % 26));
    w.addThroughButton(addButton.toLatin1().constData(), many);
    QListWidget* words = w.list(listId.constData());
    // Adding the words may have scrolled the list down. Back at the top, the last row of a hundred
    // is out of sight, so only the next addition can bring it into view.
    words->scrollToTop();

    w.addThroughButton(addButton.toLatin1().constData(), {QStringLiteral("ZEBRA")});

    // ZEBRA sorts behind every WORD entry and must therefore be the last row, the one farthest
    // from the top.
    const QListWidgetItem* zebra = words->item(words->count() - 1);
    QCOMPARE(zebra->text(), QStringLiteral("ZEBRA"));
    // Both rectangles are in the viewport's coordinates, and contains asks for the whole row: an
    // entry cut off at the edge does not count as shown.
    QVERIFY(words->viewport()->rect().contains(words->visualItemRect(zebra)));
}

#include "tst_words_found_list.moc"
