// How common each entry of the words found list is, as its tooltip and its
// accessible description begin, through the real widgets and the real engine:
// a small scored dictionary with words, names and multi-word entries on each
// side of the bounds, a user dictionary sharing a word with it, and an older
// dictionary without scores, which gets no such line.
#include "MainWindow.h"

#include "FakeMeanings.h"
#include "LibraryEngine.h"
#include "RecordingHelpViewer.h"
#include "ScriptedDialogs.h"
#include "StatusLine.h"

#include <QAccessible>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTextDocument>
#include <QToolTip>
#include <QtTest>

#include <memory>

namespace {

// The descriptions of every entry of the list, in list order.
QStringList accessibleDescriptions(QListWidget* list)
{
    QStringList descriptions;
    QAccessibleInterface* view = QAccessible::queryAccessibleInterface(list);
    for (int i = 0; i < view->childCount(); ++i) {
        QAccessibleInterface* entry = view->child(i);
        if (entry && entry->role() == QAccessible::ListItem)
            descriptions << entry->text(QAccessible::Description);
    }
    return descriptions;
}

// The lines of a tooltip as the eye reads them.
QStringList toolTipLines(const QString& richText)
{
    QTextDocument document;
    document.setHtml(richText);
    return document.toPlainText().replace(QChar::LineSeparator, u'\n').split(u'\n');
}

} // namespace

class TestEntryDescriptions : public QObject
{
    Q_OBJECT

private:
    LibraryEngine engine;
    ScriptedDialogs dialogs;
    RecordingHelpViewer help;
    FakeMeanings knownMeanings;
    std::unique_ptr<MainWindow> window;

    QListWidget* list() { return window->form().Words_Found_List; }
    // Opens the window on the main dictionary `mainDic` and a user dictionary of ABODE and ZEBRA.
    void open(const char* mainDic);
    // Finds `word` with a Crosswords search (which finds no other entry), makes each of its entries
    // the current one in turn, and rests the mouse on the first.
    void searchAndReach(const QString& word);

private slots:
    void cleanup();
    void scoredEntries_data();
    void scoredEntries();
    void unscoredDictionary_data();
    void unscoredDictionary();
};

void TestEntryDescriptions::open(const char* mainDic)
{
    QVERIFY(engine.Dict_Load(0, mainDic) != 0);
    QVERIFY(engine.Dict_Create(1) != 0);
    for (const char* word : {"ABODE", "ZEBRA"})
        QVERIFY(engine.Dict_Add_Word(1, word) != 0);
    MainServices services{&engine, &dialogs, &help};
    services.meanings = &knownMeanings;
    window = std::make_unique<MainWindow>(services);
    dialogs.setStatusLine(window->form().Status_Bar);
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
}

void TestEntryDescriptions::cleanup()
{
    QToolTip::hideText();
    window.reset();
    engine.Dict_Delete(0);
    engine.Dict_Delete(1);
    knownMeanings.summaries.clear();
}

void TestEntryDescriptions::searchAndReach(const QString& word)
{
    MainForm& form = window->form();
    QTest::mouseClick(form.Search_Mode[0], Qt::LeftButton);
    form.Search_String->clear();
    // A crossword pattern needs a '?': the word's last letter unknown.
    QTest::keyClicks(form.Search_String, word.chopped(1) + u'?');
    QTest::mouseClick(form.Go, Qt::LeftButton);
    QVERIFY2(list()->count() > 0, qPrintable(form.Status_Bar->text()));
    list()->setFocus();
    QTRY_VERIFY(list()->hasFocus());
    QTest::keyClick(list(), Qt::Key_Home);
    for (int row = 1; row < list()->count(); ++row)
        QTest::keyClick(list(), Qt::Key_Down);

    QToolTip::hideText();
    QTRY_VERIFY(!QToolTip::isVisible());
    const QPoint at = list()->visualItemRect(list()->item(0)).center();
    QTest::mouseMove(list()->viewport(), at - QPoint(3, 0));
    QTest::mouseMove(list()->viewport(), at);
}

void TestEntryDescriptions::scoredEntries_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("standing");
    QTest::addColumn<QString>("meanings"); // empty: none
    QTest::addColumn<int>("entries");

    const QString noun = QStringLiteral("noun (x)\n1. a sense\n2. another sense");
    QTest::newRow("common word") << "AMONG"
                                 << "common word" << QString() << 1;
    QTest::newRow("common at 65") << "ADORN"
                                  << "common word" << noun << 1;
    QTest::newRow("less common at 64") << "ABORT"
                                       << "less common word" << noun << 1;
    QTest::newRow("less common at 40") << "ALOUD"
                                       << "less common word" << QString() << 1;
    QTest::newRow("unscored line: 50") << "ABBOT"
                                       << "less common word" << noun << 1;
    QTest::newRow("rare at 39") << "ALOOF"
                                << "rare word" << noun << 1;
    QTest::newRow("rare at 5") << "ADOBO"
                               << "rare word" << QString() << 1;
    QTest::newRow("common name") << "ALAMO"
                                 << "common name" << noun << 1;
    QTest::newRow("less common name") << "ELGIN"
                                      << "less common name" << QString() << 1;
    QTest::newRow("rare name") << "AVON"
                               << "rare name" << noun << 1;
    QTest::newRow("common phrase") << "FOLLOWSUIT"
                                   << "common phrase" << QString() << 1;
    QTest::newRow("less common phrase")
        << "ATHOME"
        << "less common phrase" << QStringLiteral("adverb (at home)\n1. at ease") << 1;
    QTest::newRow("rare phrase") << "STAROFDAVID"
                                 << "rare phrase" << noun << 1;
    // Listed once from each dictionary: a user word either way.
    QTest::newRow("in both dictionaries") << "ABODE"
                                          << "user word" << noun << 2;
    QTest::newRow("user dictionary only") << "ZEBRA"
                                          << "user word" << QString() << 1;
}

void TestEntryDescriptions::scoredEntries()
{
    QFETCH(QString, word);
    QFETCH(QString, standing);
    QFETCH(QString, meanings);
    QFETCH(int, entries);
    if (!meanings.isEmpty())
        knownMeanings.summaries.insert(word, meanings);
    open(LEXORIN_SCORED_MAIN_DIC);
    searchAndReach(word);
    QCOMPARE(list()->count(), entries);

    const QString expected = meanings.isEmpty() ? standing : standing + u'\n' + meanings;
    QCOMPARE(accessibleDescriptions(list()), QStringList(entries, expected));

    QTRY_VERIFY_WITH_TIMEOUT(QToolTip::isVisible(), 5000);
    const QStringList lines = toolTipLines(QToolTip::text());
    QCOMPARE(lines.first(), standing);
    QCOMPARE(lines.mid(1), meanings.isEmpty() ? QStringList() : meanings.split(u'\n'));
}

void TestEntryDescriptions::unscoredDictionary_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("meanings");
    QTest::addColumn<int>("entries");
    QTest::newRow("main dictionary word") << "AMONG"
                                          << "adverb (among)\n1. in the midst" << 1;
    QTest::newRow("in both dictionaries") << "ZEBRA"
                                          << "noun (zebra)\n1. striped horse" << 2;
}

void TestEntryDescriptions::unscoredDictionary()
{
    QFETCH(QString, word);
    QFETCH(QString, meanings);
    QFETCH(int, entries);
    knownMeanings.summaries.insert(word, meanings);
    open(LEXORIN_FIXTURE_MAIN_DIC);
    searchAndReach(word);
    QCOMPARE(accessibleDescriptions(list()), QStringList(entries, meanings));
    QTRY_VERIFY_WITH_TIMEOUT(QToolTip::isVisible(), 5000);
    QCOMPARE(toolTipLines(QToolTip::text()), meanings.split(u'\n'));
}

QTEST_MAIN(TestEntryDescriptions)
#include "tst_entry_descriptions.moc"
