// The search command against the recording engine: which engine calls it makes
// and in what order, the word limit's bound on them, what the window shows
// while the search runs, and when the command runs at all.
#include "MainWindow.h"

#include "FakeEngine.h"
#include "RecordingHelpViewer.h"
#include "ScriptedDialogs.h"
#include "SearchCommand.h"
#include "StatusLine.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QtTest>

#include <memory>

namespace {

// What the window looked like at the first search call of a dictionary.
struct Snapshot
{
    bool windowEnabled = true;
    bool busyPointer = false;
    QString status;
    int listCount = -1;
    bool listButtonsOn = true;
};

// The recording engine, also noting the window's state while it is asked.
class ObservingEngine : public FakeEngine
{
public:
    MainForm* form = nullptr;
    QList<Snapshot> snapshots;

    std::string Dict_Search_Crosswords(const std::string& pattern) override
    {
        if (calls.last().startsWith(QLatin1String("Dict_Start")) && form) {
            const QCursor* cursor = QApplication::overrideCursor();
            snapshots.append({form->Main->isEnabled(), cursor && cursor->shape() == Qt::WaitCursor,
                              form->Status_Bar->text(), form->Words_Found_List->count(),
                              form->Clear_Words->isEnabled() || form->Delete_Words->isEnabled()});
        }
        return FakeEngine::Dict_Search_Crosswords(pattern);
    }
};

// Message boxes that also note whether the window was usable when they opened.
class ObservingDialogs : public ScriptedDialogs
{
public:
    MainForm* form = nullptr;
    QList<bool> windowEnabledAtBox;

    int messageBox(const QString& text, const QString& title, int style) override
    {
        windowEnabledAtBox.append(form->Main->isEnabled() && !QApplication::overrideCursor());
        return ScriptedDialogs::messageBox(text, title, style);
    }
};

// How the recording engine notes a Crosswords search (a literal would hold trigraphs).
QString crosswordsCall(const char* pattern)
{
    return QStringLiteral("Dict_Search_Crosswords(%1)").arg(QLatin1String(pattern));
}

std::vector<std::string> numberedWords(const std::string& prefix, int count)
{
    std::vector<std::string> words;
    for (int i = 0; i < count; ++i)
        words.push_back(prefix + char('A' + i / 26 % 26) + char('A' + i % 26));
    return words;
}

} // namespace

class TestSearchCommand : public QObject
{
    Q_OBJECT

private:
    ObservingEngine engine;
    ObservingDialogs dialogs;
    RecordingHelpViewer help;
    std::unique_ptr<MainWindow> window;

    MainForm& form() { return window->form(); }
    void search(const QString& typed, int mode = 0);

private slots:
    void init();
    void cleanup();
    void callOrder_data();
    void callOrder();
    void mainDictionaryAskedForAtMost401Words();
    void windowBusyWhileSearching();
    void enterStartsSearch();
    void searchesWhatTheBoxShows();
    void nothingOnUserDictionaryTab();
    void deleteButtonOffAfterSearch();
    void focusBackOnListButton();
    void focusToSearchStringAfterFailedSearch();
};

void TestSearchCommand::init()
{
    engine = ObservingEngine();
    engine.present = {true, true};
    dialogs.boxes.clear();
    dialogs.windowEnabledAtBox.clear();
    window = std::make_unique<MainWindow>(MainServices{&engine, &dialogs, &help});
    engine.form = &form();
    dialogs.form = &form();
    dialogs.setStatusLine(form().Status_Bar);
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    engine.calls.clear();
}

void TestSearchCommand::cleanup()
{
    window.reset();
}

// Types into the search box, selects the mode and clicks Go.
void TestSearchCommand::search(const QString& typed, int mode)
{
    QTest::mouseClick(form().Search_Mode[static_cast<std::size_t>(mode)], Qt::LeftButton);
    form().Search_String->clear();
    QTest::keyClicks(form().Search_String, typed);
    engine.calls.clear();
    QTest::mouseClick(form().Go, Qt::LeftButton);
}

void TestSearchCommand::callOrder_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("operation");
    QTest::newRow("crosswords") << 0 << "a?o??" << crosswordsCall("A?O??");
    QTest::newRow("anagrams") << 1 << "among"
                              << "Dict_Search_Anagrams(AMONG)";
    QTest::newRow("in-words") << 2 << "among"
                              << "Dict_Search_Inwords(AMONG)";
}

void TestSearchCommand::callOrder()
{
    QFETCH(int, mode);
    QFETCH(QString, typed);
    QFETCH(QString, operation);
    engine.words[0] = {"AMONG", "OTHER", "MANGO"};
    engine.words[1] = {"GOMAN"};
    search(typed, mode);

    // Each dictionary is asked until it answers with the empty text.
    QStringList expected{QStringLiteral("Dict_Start(0)")};
    const int mainMatches = mode == 0 ? 1 : 2;
    for (int i = 0; i <= mainMatches; ++i)
        expected << operation;
    expected << QStringLiteral("Dict_Start(1)");
    for (int i = 0; i <= (mode == 0 ? 0 : 1); ++i)
        expected << operation;
    QCOMPARE(engine.calls, expected);
}

void TestSearchCommand::mainDictionaryAskedForAtMost401Words()
{
    engine.words[0] = numberedWords("X", 600);
    engine.words[1] = numberedWords("X", 3);
    search(QStringLiteral("X??"));

    const int userStart = static_cast<int>(engine.calls.indexOf(QStringLiteral("Dict_Start(1)")));
    QCOMPARE(engine.calls.first(), QStringLiteral("Dict_Start(0)"));
    QCOMPARE(userStart, 1 + 401);
    // The user dictionary gets its one call although the limit was already passed.
    QCOMPARE(engine.calls.size(), userStart + 2);
    QCOMPARE(engine.countCalls(crosswordsCall("X??")), 402);
    QCOMPARE(form().Words_Found_List->count(), 0);
    QCOMPARE(form().Status_Bar->text(),
             QStringLiteral("Too many words found!  Try another search string"));
}

void TestSearchCommand::windowBusyWhileSearching()
{
    engine.words[0] = numberedWords("X", 401);
    engine.words[1] = {"XAA"};
    // Earlier results with their buttons on.
    form().Words_Found_List->addItem(QStringLiteral("OLD"));
    WFL_Set_Buttons(form(), true);
    search(QStringLiteral("x??"));

    QCOMPARE(engine.snapshots.size(), 2);
    for (const Snapshot& seen : engine.snapshots) {
        QVERIFY(!seen.windowEnabled);
        QVERIFY(seen.busyPointer);
        QCOMPARE(seen.status, QStringLiteral("Search in progress..."));
        QVERIFY(!seen.listButtonsOn);
    }
    QCOMPARE(engine.snapshots[0].listCount, 0);
    // The report's box opens once the window is usable again.
    QCOMPARE(dialogs.windowEnabledAtBox, QList<bool>{true});
    QVERIFY(form().Main->isEnabled());
    QVERIFY(!QApplication::overrideCursor());
}

void TestSearchCommand::enterStartsSearch()
{
    engine.words[0] = {"AMONG"};
    form().Search_String->setFocus();
    QTest::keyClicks(form().Search_String, "a?o??");
    engine.calls.clear();
    QTest::keyClick(form().Search_String, Qt::Key_Return);
    QCOMPARE(engine.calls.value(1), crosswordsCall("A?O??"));
    QCOMPARE(form().Search_String->text(), QStringLiteral("A?O??"));
    QCOMPARE(form().Status_Bar->text(), QStringLiteral("Search successful!  1 word(s) found!"));
    // The focus goes back where it was before the window was disabled.
    QCOMPARE(QApplication::focusWidget(), form().Search_String);
}

void TestSearchCommand::searchesWhatTheBoxShows()
{
    // The capital of the last letter is two letters, one more than the box holds.
    QTest::mouseClick(form().Search_Mode[1], Qt::LeftButton);
    form().Search_String->setFocus();
    QTest::keyClicks(form().Search_String, QString(31, u'A') + QChar(0x00df));
    engine.calls.clear();
    // Enter, so that the box keeps the focus and its text reaches the search uncapitalised.
    QTest::keyClick(form().Search_String, Qt::Key_Return);
    const QString shown = form().Search_String->text();
    QCOMPARE(shown, QString(31, u'A') + u'S');
    QCOMPARE(engine.calls.value(1), QStringLiteral("Dict_Search_Anagrams(%1)").arg(shown));
}

void TestSearchCommand::nothingOnUserDictionaryTab()
{
    engine.words[0] = {"AMONG"};
    form().SS_Tab->setCurrentIndex(1);
    form().Search_String->setText(QStringLiteral("a?o??"));
    form().Status_Bar->setText(QStringLiteral("before"));
    engine.calls.clear();

    form().UD_Words_List->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTest::keyClick(window.get(), Qt::Key_Enter);
    window->findChild<SearchCommand*>()->run();

    QVERIFY(!engine.calls.contains(QStringLiteral("Dict_Start(0)")));
    QCOMPARE(form().Search_String->text(), QStringLiteral("a?o??"));
    QCOMPARE(form().Status_Bar->text().contains(QLatin1String("Search")), false);
    QCOMPARE(form().Words_Found_List->count(), 0);
}

void TestSearchCommand::deleteButtonOffAfterSearch()
{
    engine.words[0] = {"AMONG", "ABODE"};
    search(QStringLiteral("A?O??"));
    QCOMPARE(form().Words_Found_List->count(), 2);
    QTest::mouseClick(
        form().Words_Found_List->viewport(), Qt::LeftButton, {},
        form().Words_Found_List->visualItemRect(form().Words_Found_List->item(0)).center());
    QVERIFY(form().Delete_Words->isEnabled());
    search(QStringLiteral("A?O??"));
    QVERIFY(!form().Delete_Words->isEnabled());
    QVERIFY(form().Words_Found_List->selectedItems().isEmpty());
    QVERIFY(form().Clear_Words->isEnabled());
}

void TestSearchCommand::focusBackOnListButton()
{
    engine.words[0] = {"AMONG"};
    search(QStringLiteral("A?O??"));
    form().Count_Words->setFocus();
    QCOMPARE(QApplication::focusWidget(), form().Count_Words);
    engine.calls.clear();

    // The access key of Go leaves the focus where it is.
    QTest::keyClick(window.get(), Qt::Key_G, Qt::AltModifier);
    QTRY_COMPARE(engine.countCalls(crosswordsCall("A?O??")), 3);

    // The search switched the list's buttons off; the report switched them on again.
    QVERIFY(form().Count_Words->isEnabled());
    QCOMPARE(QApplication::focusWidget(), form().Count_Words);
}

void TestSearchCommand::focusToSearchStringAfterFailedSearch()
{
    engine.words[0] = {"AMONG"};
    search(QStringLiteral("A?O??"));
    form().Count_Words->setFocus();
    engine.words[0].clear();

    QTest::keyClick(window.get(), Qt::Key_G, Qt::AltModifier);
    QTRY_COMPARE(dialogs.boxes.size(), 1);

    // No word found: Count stays off, and the search string takes the focus.
    QVERIFY(!form().Count_Words->isEnabled());
    QCOMPARE(QApplication::focusWidget(), form().Search_String);
}

QTEST_MAIN(TestSearchCommand)
#include "tst_search_command.moc"
