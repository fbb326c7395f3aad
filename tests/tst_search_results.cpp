// Searches through the real widgets and the real engine, on dictionaries
// compiled for each case: the word limit's boundaries, the reports and hints of
// each outcome, and what the words found list holds afterwards.
#include "MainWindow.h"

#include "LibraryEngine.h"
#include "RecordingHelpViewer.h"
#include "ScriptedDialogs.h"
#include "StatusLine.h"
#include "TemporaryWorkingDirectory.h"

#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

const QString tooManyStatus = QStringLiteral("Too many words found!  Try another search string");
const QString tooManyText = QStringLiteral("This search has found too many words!  Try another "
                                           "search string to narrow down the number of words.");
// Stands in both places on a search without matches: the status line and the box must show this
// same sentence.
const QString noneText = QStringLiteral("Sorry, no words found!");

// Words of three letters starting with X: each matches X??.
QStringList crosswordWords(int count)
{
    QStringList words;
    // The quotient picks the middle letter and the remainder the last: 0 gives XAA, 27 gives XBB,
    // 399 gives XPJ. Up to 676 words stay within A to Z; a larger count would run the middle
    // letter past Z. XZZ is number 675, so the shorter lists used here do not hold it and a user
    // dictionary can add it as a further word.
    for (int i = 0; i < count; ++i)
        words << QStringLiteral("X") + QChar(u'A' + i / 26) + QChar(u'A' + i % 26);
    return words;
}

// Distinct arrangements of all the letters of ABCDEF: each an anagram of FEDCBA.
QStringList anagramWords(int count)
{
    QStringList words;
    std::string letters = "ABCDEF";
    // ABCDEF itself goes in before the count is looked at, so the result holds at least one word.
    // The six letters allow 720 arrangements; after the last one next_permutation answers false
    // and ends the loop, whatever the count asked for.
    do
        words << QString::fromLatin1(letters);
    while (words.size() < count && std::next_permutation(letters.begin(), letters.end()));
    return words;
}

// Arrangements of four of the letters A to H: each can be spelled from ABCDEFGH.
QStringList inWordsWords(int count)
{
    QStringList words;
    const QString letters = QStringLiteral("ABCDEFGH");
    for (QChar a : letters)
        for (QChar b : letters)
            for (QChar c : letters)
                for (QChar d : letters) {
                    // Beginning with a QString makes each + join text. The set then drops words
                    // that repeat a letter, such as AABC, because ABCDEFGH offers each letter
                    // once. That leaves 8 * 7 * 6 * 5 = 1680 possible words, of which the first
                    // `count` are kept, from ABCD on.
                    const QString word = QString(a) + b + c + d;
                    if (words.size() < count && QSet<QChar>(word.begin(), word.end()).size() == 4)
                        words << word;
                }
    return words;
}

} // namespace

// Each case gets a new directory and window, while the engine and the dialogs live as long as the
// test object. What a case leaves in those two has to be removed by hand, in init() and cleanup().
class TestSearchResults : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TemporaryWorkingDirectory> directory;
    LibraryEngine engine;
    ScriptedDialogs dialogs;
    RecordingHelpViewer help;
    std::unique_ptr<MainWindow> window;

    // Usable only between init() and cleanup(), while a window exists.
    MainForm& form() { return window->form(); }
    // Compiles `mainWords` into Main.Dic with the dictionary tool and loads it;
    // starts a user dictionary holding `userWords`.
    void loadDictionaries(const QStringList& mainWords, const QStringList& userWords);
    void loadUserDictionary(const QStringList& userWords);
    void search(const QString& typed, int mode = 0);
    QStringList listed() const;
    bool listButtonsOn() const;

private slots:
    void init();
    void cleanup();
    void outcome_data();
    void outcome();
    void sortedMixingWithDuplicates();
    void refusedStringKeepsResults();
    void newSearchReplacesEditedList();
    void realMainDictionary_data();
    void realMainDictionary();
};

void TestSearchResults::init()
{
    directory = std::make_unique<TemporaryWorkingDirectory>();
    QVERIFY(directory->isValid());
    // Boxes noted by the case before would spoil the counts of this one.
    dialogs.boxes.clear();
    window = std::make_unique<MainWindow>(MainServices{&engine, &dialogs, &help});
    // The status bar belongs to the new window, so this has to be repeated for each case. It lets
    // a box note the status text at the moment it opens, which outcome() checks.
    dialogs.setStatusLine(form().Status_Bar);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
}

void TestSearchResults::cleanup()
{
    // The window holds a pointer to the engine, so it goes first. The dictionaries are then
    // released by hand because the engine stays for the next case, and the directory goes last.
    window.reset();
    engine.Dict_Delete(0);
    engine.Dict_Delete(1);
    directory.reset();
}

void TestSearchResults::loadDictionaries(const QStringList& mainWords, const QStringList& userWords)
{
    QFile list(QStringLiteral("words.txt"));
    QVERIFY(list.open(QIODevice::WriteOnly));
    // One word per line, the last line ended too.
    list.write(mainWords.join(u'\n').toLatin1() + '\n');
    list.close();
    QProcess tool;
    // The tool inherits the working directory of the test, so the relative names mean the same
    // files to both. Main.Dic is then loaded under that same name.
    tool.start(QStringLiteral(LEXORIN_DICT_TOOL),
               {QStringLiteral("build"), list.fileName(), QStringLiteral("Main.Dic")});
    QVERIFY(tool.waitForFinished());
    QCOMPARE(tool.exitCode(), 0);
    QVERIFY(engine.Dict_Load(0, "Main.Dic") != 0);
    loadUserDictionary(userWords);
}

void TestSearchResults::loadUserDictionary(const QStringList& userWords)
{
    // Runs for an empty word list too: dictionary 1 then exists but holds no word.
    QVERIFY(engine.Dict_Create(1) != 0);
    for (const QString& word : userWords)
        engine.Dict_Add_Word(1, word.toStdString());
}

// Enters the string key by key and clicks Go, so the widgets' own handling of typing takes part.
// Mode 0 is crosswords, 1 anagrams and 2 in-words. The search has ended when the click returns, so
// callers read its results at once.
void TestSearchResults::search(const QString& typed, int mode)
{
    QTest::mouseClick(form().Search_Mode[static_cast<std::size_t>(mode)], Qt::LeftButton);
    form().Search_String->clear();
    QTest::keyClicks(form().Search_String, typed);
    QTest::mouseClick(form().Go, Qt::LeftButton);
}

// Keeps the order of the rows, so comparing the result also checks the sorting.
QStringList TestSearchResults::listed() const
{
    QStringList words;
    for (int i = 0; i < window->form().Words_Found_List->count(); ++i)
        words << window->form().Words_Found_List->item(i)->text();
    return words;
}

// True only when all four buttons are on. If they disagree the answer is false, and a warning
// names each button that differs from Clear_Words.
bool TestSearchResults::listButtonsOn() const
{
    const MainForm& f = window->form();
    const bool on = f.Clear_Words->isEnabled();
    for (const QPushButton* button : {f.Print_Words, f.Count_Words, f.WFL_To_Clipboard})
        if (button->isEnabled() != on)
            qWarning("%s differs from Clear_Words", qPrintable(button->objectName()));
    return on && f.Print_Words->isEnabled() && f.Count_Words->isEnabled() &&
           f.WFL_To_Clipboard->isEnabled();
}

void TestSearchResults::outcome_data()
{
    QTest::addColumn<QStringList>("mainWords");
    QTest::addColumn<QStringList>("userWords");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("entries");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("box"); // empty: no box
    QTest::addColumn<int>("style");

    const QString crosswordsHint =
        QStringLiteral("  Enter more known characters and less wildcard characters (?).");
    const QString inWordsHint = QStringLiteral("  Enter less characters.");

    QTest::newRow("400 in the main dictionary")
        << crosswordWords(400) << QStringList() << 0 << "x??" << 400
        << "Search successful!  400 word(s) found!" << QString() << 0;
    // The limit holds for both dictionaries together: 399 + 1 = 400 is still a success, while 400
    // + 1 further down is too many.
    QTest::newRow("399 in the main and 1 in the user dictionary")
        << crosswordWords(399) << QStringList{"XZZ"} << 0 << "X??" << 400
        << "Search successful!  400 word(s) found!" << QString() << 0;
    // Of the generated words only the first, XAA, is there to match.
    QTest::newRow("1 word") << crosswordWords(1) << QStringList() << 0 << "?AA" << 1
                            << "Search successful!  1 word(s) found!" << QString() << 0;
    // One word over the limit empties the list; it does not show the first 400.
    QTest::newRow("401 in the main dictionary, crosswords hint")
        << crosswordWords(401) << QStringList() << 0 << "X??" << 0 << tooManyStatus
        << tooManyText + crosswordsHint << 16;
    QTest::newRow("400 in the main and 1 in the user dictionary")
        << crosswordWords(400) << QStringList{"XZZ"} << 0 << "X??" << 0 << tooManyStatus
        << tooManyText + crosswordsHint << 16;
    QTest::newRow("too many anagrams, no hint")
        << anagramWords(401) << QStringList() << 1 << "fedcba" << 0 << tooManyStatus << tooManyText
        << 16;
    QTest::newRow("too many in-words, hint")
        << inWordsWords(401) << QStringList() << 2 << "abcdefgh" << 0 << tooManyStatus
        << tooManyText + inWordsHint << 16;
    // The words are XAA to XAJ and XYZ, and none begins with Y.
    QTest::newRow("no match") << crosswordWords(10) << QStringList{"XYZ"} << 0 << "Y??" << 0
                              << noneText << noneText << 64;
}

void TestSearchResults::outcome()
{
    QFETCH(QStringList, mainWords);
    QFETCH(QStringList, userWords);
    QFETCH(int, mode);
    QFETCH(QString, typed);
    QFETCH(int, entries);
    QFETCH(QString, status);
    QFETCH(QString, box);
    QFETCH(int, style);
    loadDictionaries(mainWords, userWords);
    // Earlier results, which every search that passes the check replaces.
    form().Words_Found_List->addItem(QStringLiteral("EARLIER"));
    // Switched on beforehand, so that a row expecting them off proves that the search did it.
    WFL_Set_Buttons(form(), true);

    search(typed, mode);

    QCOMPARE(form().Words_Found_List->count(), entries);
    QCOMPARE(form().Status_Bar->text(), status);
    QCOMPARE(listButtonsOn(), entries > 0);
    // Off even after a success, because the new entries are not selected.
    QVERIFY(!form().Delete_Words->isEnabled());
    QVERIFY(form().Main->isEnabled());
    QVERIFY(!QApplication::overrideCursor());
    // Rows without a box are the successful ones; their style column is not looked at.
    if (box.isEmpty()) {
        QVERIFY(dialogs.boxes.isEmpty());
        return;
    }
    QCOMPARE(dialogs.boxes.size(), 1);
    QCOMPARE(dialogs.boxes[0].text, box);
    QCOMPARE(dialogs.boxes[0].title, QStringLiteral("Search Unsuccessful"));
    QCOMPARE(dialogs.boxes[0].style, style);
    // Shows the order: the status line already holds the outcome when the box opens.
    QCOMPARE(dialogs.boxes[0].statusWhenOpened, status);
}

void TestSearchResults::sortedMixingWithDuplicates()
{
    // The user's words arrive after the main dictionary's; CAT stands in both.
    loadDictionaries({"COT", "CAT", "CUT", "DOG"}, {"CUB", "CAT", "CAB", "CIT"});
    search(QStringLiteral("c?t"));
    // COT, CAT and CUT match in the main dictionary, CAT and CIT in the user's; DOG, CUB and CAB
    // do not. That makes 3 + 2 = 5 entries, sorted as one list, with CAT kept and counted twice.
    QCOMPARE(listed(), (QStringList{"CAT", "CAT", "CIT", "COT", "CUT"}));
    QCOMPARE(form().Status_Bar->text(), QStringLiteral("Search successful!  5 word(s) found!"));
    QVERIFY(listButtonsOn());
}

void TestSearchResults::refusedStringKeepsResults()
{
    loadDictionaries({"AMONG", "ABODE", "ALONG"}, {});
    search(QStringLiteral("A?O??"));
    const QStringList found = listed();
    QCOMPARE(found, (QStringList{"ABODE", "ALONG", "AMONG"}));
    // Selects ALONG, so that the selection and the Delete button can be seen to survive the
    // refusal.
    form().Words_Found_List->item(1)->setSelected(true);
    QVERIFY(form().Delete_Words->isEnabled());

    search(QStringLiteral("among"));
    QCOMPARE(form().Status_Bar->text(),
             QStringLiteral("You must enter at least one wildcard character (?)!"));
    // The one box comes from the refusal; the successful search before it opened none.
    QCOMPARE(dialogs.boxes.size(), 1);
    // The text is capitalised even though the search is refused.
    QCOMPARE(form().Search_String->text(), QStringLiteral("AMONG"));
    QCOMPARE(listed(), found);
    QVERIFY(form().Words_Found_List->item(1)->isSelected());
    QVERIFY(form().Delete_Words->isEnabled());
    QVERIFY(listButtonsOn());
}

void TestSearchResults::newSearchReplacesEditedList()
{
    // Only ALONG and AMONG match, in that order, so taking row 0 removes ALONG. takeItem hands the
    // item over to the caller, hence the delete.
    loadDictionaries({"AMONG", "ALONG", "CAT"}, {});
    search(QStringLiteral("A?O??"));
    // The user's edits: an entry removed, one added.
    delete form().Words_Found_List->takeItem(0);
    form().Words_Found_List->addItem(QStringLiteral("TYPED"));

    search(QStringLiteral("A?O??"));
    // The list is filled from the dictionaries again: ALONG is back and TYPED is gone.
    QCOMPARE(listed(), (QStringList{"ALONG", "AMONG"}));

    // A search that then finds nothing leaves the list empty.
    form().Words_Found_List->addItem(QStringLiteral("TYPED"));
    search(QStringLiteral("Q?"));
    QCOMPARE(listed(), QStringList());
    QVERIFY(!listButtonsOn());
}

void TestSearchResults::realMainDictionary_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");
    QTest::newRow("crosswords A?O??") << 0 << "a?o??"
                                      << "AMONG";
    QTest::newRow("anagrams LISTEN") << 1 << "listen"
                                     << "SILENT";
}

void TestSearchResults::realMainDictionary()
{
    QFETCH(int, mode);
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    const QString mainDictionary = QStringLiteral(LEXORIN_RUN_DIR "/Main.Dic");
    QVERIFY2(QFile::exists(mainDictionary), "the main dictionary is built with the program");
    QVERIFY(engine.Dict_Load(0, mainDictionary.toStdString()) != 0);
    loadUserDictionary({});

    search(typed, mode);
    const QStringList found = listed();
    // Asks only that the expected word is among the results, so the dictionary may gain words
    // without breaking the case.
    QVERIFY2(found.contains(expected), qPrintable(found.join(u' ')));
    QVERIFY(found.size() > 1);
    // Equal neighbours would pass; only a descending step fails.
    QVERIFY(std::is_sorted(found.begin(), found.end()));
    QCOMPARE(form().Status_Bar->text(),
             QStringLiteral("Search successful!  %1 word(s) found!").arg(found.size()));
}

QTEST_MAIN(TestSearchResults)
#include "tst_search_results.moc"
