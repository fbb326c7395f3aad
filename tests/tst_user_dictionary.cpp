// Editing the user dictionary through its tab: the word check, add, edit,
// delete, clear and count, with the engine's words checked after each change.
#include "ListWindow.h"

#include "Dialogs.h"

#include <QListWidget>
#include <QPushButton>
#include <QtTest>

namespace {

// Drives the user dictionary tab as a user would and compares what the window shows with what the
// engine holds. Each test builds its own UserTab, queues the answer for a box that needs one, then
// clicks, because the box opens and is answered during the click. Afterwards it checks the status
// line, the recorded boxes, the list, the engine's words and UD_Changed, the flag that tells
// whether the dictionary was altered. The engine's call log shows the order of lookups and
// changes, and verifyMirror closes each test.
const char* const listName = "UD_Words_List";
// Expected both as the status line and as the text of the box, as are the two "already exists"
// sentences below.
const QString tooLong = QStringLiteral("The word may be no longer than 32 characters in length!");
const QString illegal = QStringLiteral("Word contains illegal characters!");
// Illegal characters are the one refusal whose box says more than the status line, so it needs two
// texts.
const QString illegalMessage = QStringLiteral(
    "The word contains illegal character(s)!  It should only contain characters A-Z.  Don't "
    "include spaces, hyphens (-) or apostrophes!");
const QString inMain = QStringLiteral("The word already exists in the main dictionary!");
const QString inUser = QStringLiteral("The word already exists in the user dictionary!");
const QString added = QStringLiteral("Word successfully added to the user dictionary");
const QString edited = QStringLiteral("Word successfully edited in the user dictionary");

// Started with the `stored` words in "User.dic", the tab shown, the user
// dictionary filled further through its Add button, the engine's record and the
// boxes cleared, and UD_Changed back to false so that each test sees what its
// own action does to it.
struct UserTab : ListWindow
{
    // The base class starts with the main dictionary's words and the stored ones. The tab is shown
    // before its Add button is used, and the resets come last because adding words itself sets the
    // flag and fills both records.
    explicit UserTab(const QStringList& userWords, const QStringList& stored = {})
        : ListWindow({"CAT", "DOG", "APPLEPIE"}, stored)
    {
        showTabOf(listName);
        addThroughButton("UD_Add_Word", userWords);
        form().UD_Changed = false;
        engine.calls.clear();
        dialogs.boxes.clear();
    }
};

// Clear and Count are on exactly while the list has words; the list mirrors
// the engine.
void verifyMirror(ListWindow& w)
{
    // Compares order as well as content, so a list sorted differently from the engine fails here.
    QCOMPARE(w.entries(listName), w.engineUserWords());
    const bool hasWords = w.list(listName)->count() > 0;
    QCOMPARE(w.button("UD_Clear_Words")->isEnabled(), hasWords);
    QCOMPARE(w.button("UD_Count_Words")->isEnabled(), hasWords);
}

} // namespace

// There is no init or cleanup: all state lives in the UserTab local to each test, so rows cannot
// affect one another.
class TestUserDictionary : public QObject
{
    Q_OBJECT

private slots:
    void add_data();
    void add();
    void edit_data();
    void edit();
    void doubleClickOnEmptyList();
    void deleteSelected_data();
    void deleteSelected();
    void clear_data();
    void clear();
    void count();
};

// The `lookups` column shows where the word check stops: length first, then characters, then the
// main dictionary (0), then the user dictionary (1). A refusal at one step means the later ones
// are not asked.
void TestUserDictionary::add_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("message");
    // How the engine was consulted: the existence tests in order.
    QTest::addColumn<QStringList>("lookups");
    QTest::addColumn<QStringList>("stored");
    const QStringList before{"BANANA", "ZEBRA"};
    const QString A32(32, QLatin1Char('A'));

    // APPLEPIE in the main dictionary does not count as APPLE, so the word is new. Both
    // dictionaries are asked, main first, and the word is looked up in capitals.
    QTest::newRow("apple") << "apple" << QStringList{"APPLE", "BANANA", "ZEBRA"} << added
                           << QString()
                           << QStringList{"Dict_Word_Exist(0, APPLE)", "Dict_Word_Exist(1, APPLE)"}
                           << QStringList();
    // Exactly 32 letters is the longest word accepted; the next row has one more and is refused
    // without a lookup.
    QTest::newRow("32 letters") << A32.toLower() << QStringList{A32, "BANANA", "ZEBRA"} << added
                                << QString()
                                << QStringList{"Dict_Word_Exist(0, " + A32 + ")",
                                               "Dict_Word_Exist(1, " + A32 + ")"}
                                << QStringList();
    QTest::newRow("33 letters") << A32 + "A" << before << tooLong << tooLong << QStringList()
                                << QStringList();
    // "abc1" ten times is both too long and illegal; the length is reported, so it is tested
    // first.
    QTest::newRow("40 characters with digits")
        << QStringLiteral("abc1").repeated(10) << before << tooLong << tooLong << QStringList()
        << QStringList();
    // Spaces at the ends are not trimmed: " CAT" is refused as illegal rather than found in the
    // main dictionary. The accented letter shows that only A-Z count as letters.
    for (const char* word : {"CAN'T", "ice cream", "X-RAY", "ABC1", " CAT", "CAT ", "caf\u00e9"})
        QTest::newRow(word) << word << before << illegal << illegalMessage << QStringList()
                            << QStringList();
    // Found in the main dictionary, so the user dictionary is not asked: one lookup, not two.
    QTest::newRow("in the main dictionary")
        << "dog" << before << inMain << inMain << QStringList{"Dict_Word_Exist(0, DOG)"}
        << QStringList();
    // A word the main dictionary gained after the user had stored it.
    QTest::newRow("in both dictionaries")
        << "dog" << QStringList{"BANANA", "DOG", "ZEBRA"} << inMain << inMain
        << QStringList{"Dict_Word_Exist(0, DOG)"} << QStringList{"DOG"};
    // Mixed case is no way round the check: "Zebra" is looked up as ZEBRA.
    QTest::newRow("in the user dictionary")
        << "Zebra" << before << inUser << inUser
        << QStringList{"Dict_Word_Exist(0, ZEBRA)", "Dict_Word_Exist(1, ZEBRA)"} << QStringList();
    // An empty answer is a cancellation, not an illegal word: the status changes but no box
    // appears and nothing is looked up.
    QTest::newRow("cancel or OK on an empty field")
        << "" << before << "Add word cancelled!" << QString() << QStringList() << QStringList();
}

void TestUserDictionary::add()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, after);
    QFETCH(QString, status);
    QFETCH(QString, message);
    QFETCH(QStringList, lookups);
    QFETCH(QStringList, stored);
    // `stored` words come from "User.dic" at the start, because the Add button would refuse DOG,
    // which is in the main dictionary.
    UserTab w({"zebra", "banana"}, stored);
    // Selected in advance so that the test can show the selection following its word: adding APPLE
    // moves ZEBRA from the second row to the third.
    w.clickEntry(listName, "ZEBRA");

    w.dialogs.queueInput(typed);
    w.click("UD_Add_Word");

    const auto inputs = w.inputBoxes();
    QCOMPARE(inputs.size(), 1);
    QCOMPARE(inputs[0].text, QStringLiteral("Enter Word:"));
    QCOMPARE(inputs[0].title, QStringLiteral("Add A Word To The User Dictionary"));
    QCOMPARE(inputs[0].defaultText, QString());
    QCOMPARE(inputs[0].statusWhenOpened, QStringLiteral("Add word to the user dictionary..."));
    QCOMPARE(w.status(), status);
    // Cancelling sets a status without a box, so the expected refusal is emptied whenever there is
    // no message.
    w.verifyRefusal(message.isEmpty() ? QString() : status, message);
    QCOMPARE(w.entries(listName), after);
    QCOMPARE(w.engineUserWords(), after);
    QCOMPARE(w.engine.calls.filter("Dict_Word_Exist"), lookups);
    // Refused and cancelled words must leave the flag false.
    QCOMPARE(w.form().UD_Changed, status == added);
    // Adding selects nothing and leaves the selection alone.
    QCOMPARE(w.selected(listName), QStringList{"ZEBRA"});
    QVERIFY(w.button("UD_Delete_Words")->isEnabled());
    verifyMirror(w);
}

// The rows start from BANANA and CHERRY, and `entry` is the one double-clicked. Refused rows
// expect both words still there.
void TestUserDictionary::edit_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("message");
    const QStringList before{"BANANA", "CHERRY"};

    // In capitals the answer equals the entry itself. That counts as no change, not as a
    // duplicate, unlike "cherry" two rows below.
    QTest::newRow("the same word in small letters")
        << "BANANA"
        << "banana" << before << "No changes made to the user dictionary" << QString();
    QTest::newRow("cancel") << "BANANA"
                            << "" << before << "Edit word cancelled!" << QString();
    QTest::newRow("into a word of the user dictionary") << "BANANA"
                                                        << "cherry" << before << inUser << inUser;
    QTest::newRow("into a word of the main dictionary") << "CHERRY"
                                                        << "cat" << before << inMain << inMain;
    QTest::newRow("into illegal characters") << "CHERRY"
                                             << "cherry pie" << before << illegal << illegalMessage;
    QTest::newRow("into 33 letters")
        << "CHERRY" << QString(33, QLatin1Char('c')) << before << tooLong << tooLong;
    QTest::newRow("banana becomes apple")
        << "BANANA"
        << "apple" << QStringList{"APPLE", "CHERRY"} << edited << QString();
    // The new word does not inherit the old row: BANANA stood first, but DATE goes after CHERRY.
    QTest::newRow("to its sorted place")
        << "BANANA"
        << "date" << QStringList{"CHERRY", "DATE"} << edited << QString();
}

// Follows the same path as add, but the box opens from a double-click and the engine sees a
// deletion followed by an addition.
void TestUserDictionary::edit()
{
    QFETCH(QString, entry);
    QFETCH(QString, typed);
    QFETCH(QStringList, after);
    QFETCH(QString, status);
    QFETCH(QString, message);
    UserTab w({"cherry", "banana"});

    w.dialogs.queueInput(typed);
    w.doubleClickEntry(listName, entry);

    const auto inputs = w.inputBoxes();
    QCOMPARE(inputs.size(), 1);
    QCOMPARE(inputs[0].text, QStringLiteral("Edit Word:"));
    QCOMPARE(inputs[0].title, QStringLiteral("Edit A Word In The User Dictionary"));
    // The box offers the present word for editing, where the Add box starts empty.
    QCOMPARE(inputs[0].defaultText, entry);
    QCOMPARE(inputs[0].statusWhenOpened,
             QStringLiteral("Editing a word in the user dictionary..."));
    QCOMPARE(w.status(), status);
    w.verifyRefusal(message.isEmpty() ? QString() : status, message);
    QCOMPARE(w.entries(listName), after);
    QCOMPARE(w.engineUserWords(), after);
    const bool changed = status == edited;
    QCOMPARE(w.form().UD_Changed, changed);
    // The old word leaves the engine before the new one enters it.
    const QStringList changes = w.engine.calls.filter(QRegularExpression("Add_Word|Delete_Word"));
    if (changed) {
        // CHERRY is the untouched word in both changing rows, so the other one is new: APPLE from
        // {APPLE, CHERRY}, DATE from {CHERRY, DATE}.
        const QString newWord = after.first() == "CHERRY" ? after.last() : after.first();
        QCOMPARE(changes, QStringList({"Dict_Delete_Word(1, " + entry + ")",
                                       "Dict_Add_Word(1, " + newWord + ")"}));
    } else {
        // The old word may be deleted only after the new one has passed the check; otherwise a
        // refused edit would lose it.
        QVERIFY(changes.isEmpty());
    }
    // The double-click selects nothing by itself.
    QVERIFY(w.selected(listName).isEmpty());
    QVERIFY(!w.button("UD_Delete_Words")->isEnabled());
    verifyMirror(w);
}

// With no entry under the pointer there is nothing to edit, so no box may open and the engine must
// not be called at all.
void TestUserDictionary::doubleClickOnEmptyList()
{
    UserTab w({});
    // Taken before the double-click, since what matters is that the text stays the same, whatever
    // the setup left there.
    const QString status = w.status();
    w.doubleClickEmptySpace(listName);
    QVERIFY(w.dialogs.boxes.isEmpty());
    QVERIFY(w.engine.calls.isEmpty());
    QCOMPARE(w.status(), status);
    QVERIFY(!w.form().UD_Changed);
    verifyMirror(w);
}

// `clicked` entries are selected with the mouse and `spaced` ones with the space bar, so both ways
// are mixed in one selection.
void TestUserDictionary::deleteSelected_data()
{
    QTest::addColumn<QStringList>("clicked");
    QTest::addColumn<QStringList>("spaced");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<QString>("status");

    // The status text begins with a space before the number, and the comparison is exact.
    QTest::newRow("three") << QStringList{"ELAND", "BISON"} << QStringList{"CAMEL"}
                           << QStringList{"ADDER", "DINGO"}
                           << " 3 Word(s) deleted from the user dictionary";
    // Deleting the last words empties the list, so verifyMirror then expects Clear and Count to be
    // off.
    QTest::newRow("all") << QStringList{"ELAND", "ADDER", "CAMEL"} << QStringList{"DINGO", "BISON"}
                         << QStringList() << " 5 Word(s) deleted from the user dictionary";
}

void TestUserDictionary::deleteSelected()
{
    QFETCH(QStringList, clicked);
    QFETCH(QStringList, spaced);
    QFETCH(QStringList, after);
    QFETCH(QString, status);
    UserTab w({"eland", "bison", "adder", "dingo", "camel"});
    // Each click adds to the selection instead of replacing it, which the size check below
    // confirms.
    for (const QString& word : clicked)
        w.clickEntry(listName, word);
    for (const QString& word : spaced)
        w.spaceOnEntry(listName, word);
    // Must be read before the deletion, which removes these entries. It comes in list order, not
    // click order: BISON, CAMEL, ELAND for the first row, though ELAND was clicked first.
    const QStringList selected = w.selected(listName);
    QCOMPARE(selected.size(), clicked.size() + spaced.size());
    QVERIFY(w.button("UD_Delete_Words")->isEnabled());

    w.click("UD_Delete_Words");

    QCOMPARE(w.status(), status);
    QVERIFY(w.dialogs.boxes.isEmpty());
    QCOMPARE(w.entries(listName), after);
    QCOMPARE(w.engineUserWords(), after);
    // From the top of the list downwards.
    QStringList deletions;
    for (const QString& word : selected)
        deletions.append("Dict_Delete_Word(1, " + word + ")");
    QCOMPARE(w.engine.calls.filter("Dict_Delete_Word"), deletions);
    QVERIFY(w.form().UD_Changed);
    // The selected entries are gone, so there is nothing left for Delete to act on, even when
    // other words remain.
    QVERIFY(!w.button("UD_Delete_Words")->isEnabled());
    verifyMirror(w);
}

// The answers are stored as int because the test feeds them to queueAnswer and compares them with
// Dialogs::Yes.
void TestUserDictionary::clear_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<QString>("status");
    QTest::newRow("yes") << int(Dialogs::Yes) << QStringList()
                         << "All words cleared from user dictionary!";
    QTest::newRow("no") << int(Dialogs::No) << QStringList{"ADDER", "BISON"} << "Clear cancelled!";
}

void TestUserDictionary::clear()
{
    QFETCH(int, answer);
    QFETCH(QStringList, after);
    QFETCH(QString, status);
    UserTab w({"bison", "adder"});
    // The selection turns Delete on, so the test can tell whether clearing turns it off and
    // cancelling leaves it on.
    w.clickEntry(listName, "BISON");

    w.dialogs.queueAnswer(answer);
    w.click("UD_Clear_Words");

    const auto boxes = w.messageBoxes();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].text, QStringLiteral("Do you really want to clear all words from the user "
                                           "dictionary?  This change is irreversible!"));
    QCOMPARE(boxes[0].title, QStringLiteral("Confirm Clear"));
    QCOMPARE(boxes[0].style, int(Dialogs::ExclamationYesNo));
    QCOMPARE(boxes[0].statusWhenOpened, QStringLiteral("Clear all words??"));
    QCOMPARE(w.status(), status);
    QCOMPARE(w.entries(listName), after);
    QCOMPARE(w.engineUserWords(), after);
    const bool cleared = answer == Dialogs::Yes;
    // Clearing empties dictionary 1, the user's, with a single engine call; after No that call
    // must not appear.
    QCOMPARE(w.engine.countCalls("Dict_Empty(1)"), cleared ? 1 : 0);
    QCOMPARE(w.form().UD_Changed, cleared);
    QCOMPARE(w.button("UD_Delete_Words")->isEnabled(), !cleared);
    verifyMirror(w);
}

void TestUserDictionary::count()
{
    UserTab w({"adder"});
    w.click("UD_Count_Words");
    // The wording does not adapt to the number, so one word still reads "There are 1 word(s)".
    const QString sentence = QStringLiteral("There are 1 word(s) in the user dictionary");
    QCOMPARE(w.status(), sentence);
    const auto boxes = w.messageBoxes();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].text, sentence);
    QCOMPARE(boxes[0].title, QStringLiteral("Result Of Word Count"));
    QCOMPARE(boxes[0].style, int(Dialogs::InformationOk));
    QCOMPARE(w.entries(listName), QStringList{"ADDER"});
    // Counting only reads, so the dictionary must not be marked as changed.
    QVERIFY(!w.form().UD_Changed);
    verifyMirror(w);
}

QTEST_MAIN(TestUserDictionary)
#include "tst_user_dictionary.moc"
