// The search string rules of each mode: their order, their reports, and the
// capital form left in the caller's string.
#include "CheckSearchString.h"

#include "ScriptedDialogs.h"
#include "SearchMode.h"
#include "StatusLine.h"

#include <QtTest>

namespace {

// Set before each check, so that a passing check that writes to or clears the status bar is
// noticed.
const QString untouchedStatus = QStringLiteral("status before the check");

// The expected texts are written out here in full and compared as a whole, so any change of
// wording in the check fails a row.
const QString illegalStatus = QStringLiteral("Search string contains illegal characters!");
const QString illegalBox = QStringLiteral(
    "The search string contains illegal character(s)!  It should only contain characters A-Z "
    "and the wildcard character (?) when using the CROSSWORDS search mode.  Don't include "
    "spaces, hyphens (-) or apostrophes!");
const QString noLetterStatus =
    QStringLiteral("You must enter at least one character of the alphabet!");
const QString noLetterBox =
    QStringLiteral("You must enter at least one character of the alphabet within the search "
                   "string when using the CROSSWORDS search mode!");
const QString noWildcardStatus =
    QStringLiteral("You must enter at least one wildcard character (?)!");
const QString noWildcardBox =
    QStringLiteral("You must enter at least one wildcard character (?) within the search string "
                   "when using the CROSSWORDS search mode!");
const QString wildcardStatus = QStringLiteral("Don't use wildcard characters (?)!");
const QString wildcardBox =
    QStringLiteral("You may only enter wildcard characters (?) in a search string when using "
                   "the CROSSWORDS search mode!");

} // namespace

// One data-driven test: rules() runs once for each row of rules_data(), with a new status bar and
// new boxes each time, so rows cannot influence one another.
class TestCheckSearchString : public QObject
{
    Q_OBJECT

private slots:
    void rules_data();
    void rules();
};

// Each row gives a mode, a typed string, the string expected afterwards and the expected report.
// The capitals are given for refused strings too, because the check converts the caller's string
// even when it refuses it.
void TestCheckSearchString::rules_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("capitals");
    // Empty for a string that passes.
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("box");

    // The two empty texts mark the row as passing; rules() tells the cases apart by the empty
    // status.
    const auto pass = [](const char* name, int mode, const QString& typed, const QString& caps) {
        QTest::newRow(name) << mode << typed << caps << QString() << QString();
    };
    // The values must be streamed in the order of the columns above.
    const auto refuse = [](const char* name, int mode, const QString& typed, const QString& caps,
                           const QString& status, const QString& box) {
        QTest::newRow(name) << mode << typed << caps << status << box;
    };

    pass("crosswords small letters", CrosswordsMode, "a?o??", "A?O??");
    // Two characters are the least that can hold both a letter and a wildcard.
    pass("crosswords shortest", CrosswordsMode, "a?", "A?");
    pass("crosswords 32 characters", CrosswordsMode, "A???????????????????????????????",
         "A???????????????????????????????");
    // Outside the crosswords mode no wildcard is needed, so one letter is enough.
    pass("anagrams single letter", AnagramsMode, "a", "A");
    pass("anagrams letters", AnagramsMode, "Listen", "LISTEN");
    pass("in-words letters", InWordsMode, "melting", "MELTING");
    // An empty string passes in these two modes, while the crosswords mode refuses it for want of
    // a letter.
    pass("anagrams empty", AnagramsMode, "", "");
    pass("in-words empty", InWordsMode, "", "");

    refuse("crosswords only wildcards", CrosswordsMode, "???", "???", noLetterStatus, noLetterBox);
    // An empty string lacks a letter and a wildcard. The report is about the letter, which fixes
    // the order of those two rules.
    refuse("crosswords empty", CrosswordsMode, "", "", noLetterStatus, noLetterBox);
    refuse("crosswords no wildcard", CrosswordsMode, "among", "AMONG", noWildcardStatus,
           noWildcardBox);
    refuse("anagrams wildcard", AnagramsMode, "am?ng", "AM?NG", wildcardStatus, wildcardBox);
    refuse("in-words wildcard", InWordsMode, "AM?NG", "AM?NG", wildcardStatus, wildcardBox);
    // There is no letter here either, but that report belongs to the crosswords mode; in this mode
    // the wildcard is what counts.
    refuse("in-words only a wildcard", InWordsMode, "?", "?", wildcardStatus, wildcardBox);

    // Rule 1 is tested first, in every mode.
    refuse("crosswords digit before no letter", CrosswordsMode, "??1", "??1", illegalStatus,
           illegalBox);
    // This string breaks two rules, the digit and the wildcard, and only the digit is reported.
    refuse("anagrams digit before wildcard", AnagramsMode, "a?1", "A?1", illegalStatus, illegalBox);
    // Blanks are not trimmed: the leading one is still in the expected string and is itself the
    // reason for the refusal.
    refuse("crosswords leading blank", CrosswordsMode, " a?o", " A?O", illegalStatus, illegalBox);
    refuse("crosswords trailing blank", CrosswordsMode, "a?o ", "A?O ", illegalStatus, illegalBox);
    refuse("crosswords inner blank", CrosswordsMode, "a? o", "A? O", illegalStatus, illegalBox);
    // A single blank is not treated as empty: it gets the report for illegal characters, not the
    // one for a missing letter.
    refuse("crosswords only a blank", CrosswordsMode, " ", " ", illegalStatus, illegalBox);
    refuse("anagrams leading blank", AnagramsMode, " listen", " LISTEN", illegalStatus, illegalBox);
    refuse("in-words inner blank", InWordsMode, "melt ing", "MELT ING", illegalStatus, illegalBox);
    refuse("crosswords hyphen", CrosswordsMode, "a-?", "A-?", illegalStatus, illegalBox);
    refuse("anagrams hyphen", AnagramsMode, "well-done", "WELL-DONE", illegalStatus, illegalBox);
    refuse("in-words apostrophe", InWordsMode, "o'clock", "O'CLOCK", illegalStatus, illegalBox);
    // A letter and a wildcard are both present, so the apostrophe alone causes the refusal.
    refuse("crosswords apostrophe", CrosswordsMode, "?'s", "?'S", illegalStatus, illegalBox);
    refuse("anagrams digit", AnagramsMode, "list3n", "LIST3N", illegalStatus, illegalBox);
    // The accented letter is turned into its capital like the others, yet it is refused, as only
    // A-Z are legal.
    refuse("crosswords accented letter", CrosswordsMode, QString::fromUtf8("caf\u00e9?"),
           QString::fromUtf8("CAF\u00c9?"), illegalStatus, illegalBox);
    // Already in capitals, so the refusal is due to the accents and not to the case.
    refuse("anagrams accented capital", AnagramsMode, QString::fromUtf8("\u00c9T\u00c9"),
           QString::fromUtf8("\u00c9T\u00c9"), illegalStatus, illegalBox);
    refuse("in-words other punctuation", InWordsMode, "a.b", "A.B", illegalStatus, illegalBox);
}

void TestCheckSearchString::rules()
{
    QFETCH(int, mode);
    QFETCH(QString, typed);
    QFETCH(QString, capitals);
    QFETCH(QString, status);
    QFETCH(QString, box);

    StatusLine statusLine;
    statusLine.setText(untouchedStatus);
    ScriptedDialogs dialogs(&statusLine);
    // A copy, because the check rewrites the string it is given.
    QString searchString = typed;

    const bool passed = Check_Search_String(searchString, mode, statusLine, dialogs);

    // Compared before the cases part, so the capital form is checked for passed and refused
    // strings alike.
    QCOMPARE(searchString, capitals);
    QCOMPARE(passed, status.isEmpty());
    if (passed) {
        QCOMPARE(statusLine.text(), untouchedStatus);
        QVERIFY(dialogs.boxes.isEmpty());
        return;
    }
    QCOMPARE(statusLine.text(), status);
    // Exactly one box means that only the first broken rule is reported. It also ensures that
    // first() has something to return.
    QCOMPARE(dialogs.boxes.size(), 1);
    const ScriptedDialogs::Box& shown = dialogs.boxes.first();
    QVERIFY(!shown.isInput);
    QCOMPARE(shown.text, box);
    QCOMPARE(shown.title, QStringLiteral("Problem With Entered Search String"));
    QCOMPARE(shown.style, 16);
    // The short text is in the status bar before the box opens.
    QCOMPARE(shown.statusWhenOpened, status);
}

QTEST_MAIN(TestCheckSearchString)
#include "tst_check_search_string.moc"
