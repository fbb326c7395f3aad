// The search string rules of each mode: their order, their reports, and the
// capital form left in the caller's string.
#include "CheckSearchString.h"

#include "ScriptedDialogs.h"
#include "SearchMode.h"
#include "StatusLine.h"

#include <QtTest>

namespace {

const QString untouchedStatus = QStringLiteral("status before the check");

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

class TestCheckSearchString : public QObject
{
    Q_OBJECT

private slots:
    void rules_data();
    void rules();
};

void TestCheckSearchString::rules_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("capitals");
    // Empty for a string that passes.
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("box");

    const auto pass = [](const char* name, int mode, const QString& typed, const QString& caps) {
        QTest::newRow(name) << mode << typed << caps << QString() << QString();
    };
    const auto refuse = [](const char* name, int mode, const QString& typed, const QString& caps,
                           const QString& status, const QString& box) {
        QTest::newRow(name) << mode << typed << caps << status << box;
    };

    pass("crosswords small letters", Crosswords, "a?o??", "A?O??");
    pass("crosswords shortest", Crosswords, "a?", "A?");
    pass("crosswords 32 characters", Crosswords, "A???????????????????????????????",
         "A???????????????????????????????");
    pass("anagrams single letter", Anagrams, "a", "A");
    pass("anagrams letters", Anagrams, "Listen", "LISTEN");
    pass("in-words letters", InWords, "melting", "MELTING");
    pass("anagrams empty", Anagrams, "", "");
    pass("in-words empty", InWords, "", "");

    refuse("crosswords only wildcards", Crosswords, "???", "???", noLetterStatus, noLetterBox);
    refuse("crosswords empty", Crosswords, "", "", noLetterStatus, noLetterBox);
    refuse("crosswords no wildcard", Crosswords, "among", "AMONG", noWildcardStatus, noWildcardBox);
    refuse("anagrams wildcard", Anagrams, "am?ng", "AM?NG", wildcardStatus, wildcardBox);
    refuse("in-words wildcard", InWords, "AM?NG", "AM?NG", wildcardStatus, wildcardBox);
    refuse("in-words only a wildcard", InWords, "?", "?", wildcardStatus, wildcardBox);

    // Rule 1 is tested first, in every mode.
    refuse("crosswords digit before no letter", Crosswords, "??1", "??1", illegalStatus,
           illegalBox);
    refuse("anagrams digit before wildcard", Anagrams, "a?1", "A?1", illegalStatus, illegalBox);
    refuse("crosswords leading blank", Crosswords, " a?o", " A?O", illegalStatus, illegalBox);
    refuse("crosswords trailing blank", Crosswords, "a?o ", "A?O ", illegalStatus, illegalBox);
    refuse("crosswords inner blank", Crosswords, "a? o", "A? O", illegalStatus, illegalBox);
    refuse("crosswords only a blank", Crosswords, " ", " ", illegalStatus, illegalBox);
    refuse("anagrams leading blank", Anagrams, " listen", " LISTEN", illegalStatus, illegalBox);
    refuse("in-words inner blank", InWords, "melt ing", "MELT ING", illegalStatus, illegalBox);
    refuse("crosswords hyphen", Crosswords, "a-?", "A-?", illegalStatus, illegalBox);
    refuse("anagrams hyphen", Anagrams, "well-done", "WELL-DONE", illegalStatus, illegalBox);
    refuse("in-words apostrophe", InWords, "o'clock", "O'CLOCK", illegalStatus, illegalBox);
    refuse("crosswords apostrophe", Crosswords, "?'s", "?'S", illegalStatus, illegalBox);
    refuse("anagrams digit", Anagrams, "list3n", "LIST3N", illegalStatus, illegalBox);
    refuse("crosswords accented letter", Crosswords, QString::fromUtf8("caf\u00e9?"),
           QString::fromUtf8("CAF\u00c9?"), illegalStatus, illegalBox);
    refuse("anagrams accented capital", Anagrams, QString::fromUtf8("\u00c9T\u00c9"),
           QString::fromUtf8("\u00c9T\u00c9"), illegalStatus, illegalBox);
    refuse("in-words other punctuation", InWords, "a.b", "A.B", illegalStatus, illegalBox);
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
    QString searchString = typed;

    const bool passed = Check_Search_String(searchString, mode, statusLine, dialogs);

    QCOMPARE(searchString, capitals);
    QCOMPARE(passed, status.isEmpty());
    if (passed) {
        QCOMPARE(statusLine.text(), untouchedStatus);
        QVERIFY(dialogs.boxes.isEmpty());
        return;
    }
    QCOMPARE(statusLine.text(), status);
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
