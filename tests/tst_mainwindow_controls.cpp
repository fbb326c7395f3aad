// The main window's controls as they are created: names, kinds, captions and
// initial enabled states.
#include "MainWindow.h"

#include "FakeEngine.h"
#include "RecordingHelpViewer.h"
#include "ScriptedDialogs.h"
#include "StatusLine.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QListWidget>
#include <QRadioButton>
#include <QTabWidget>
#include <QtTest>

// Builds a main window on a fake engine and compares its controls, found by object name, with
// tables of captions, enabled states and tabs. The windows are local to the tests and are never
// shown, so what is checked is the state left by the constructor alone. The fakes are members that
// outlive those windows and are shared by the rows without being reset, so a test that changed
// them would affect the ones after it.
class TestMainWindowControls : public QObject
{
    Q_OBJECT

private:
    FakeEngine engine;
    ScriptedDialogs dialogs;
    RecordingHelpViewer help;
    // Holds the addresses of the three members above, so the same fakes serve each window built
    // from it.
    MainServices services{&engine, &dialogs, &help};

private slots:
    void buttons_data();
    void buttons();
    void frames_data();
    void frames();
    void startState();
};

void TestMainWindowControls::buttons_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("enabled");
    // The name serves twice, as the row's tag and as the object name to search for. The ampersand
    // in a caption marks the access key: "Coun&t" answers to Alt+T.
    const struct
    {
        const char* name;
        const char* caption;
        bool enabled;
    } rows[] = {
        {"Go", "&Go!", false},
        {"Add_Words", "&Add...", true},
        {"Delete_Words", "&Delete", false},
        {"Clear_Words", "Clear A&ll", false},
        {"Print_Words", "&Print...", false},
        {"Count_Words", "Coun&t", false},
        {"WFL_To_Clipboard", "-> Clip&board", false},
        {"Search_Mode_0", "&Crosswords", true},
        {"Search_Mode_1", "A&nagrams", true},
        {"Search_Mode_2", "&In-Words", true},
        {"Help", "Help", true},
        {"About", "Ab&out", true},
        {"UD_Add_Word", "&Add...", true},
        {"UD_Delete_Words", "&Delete", false},
        {"UD_Clear_Words", "Clear A&ll...", false},
        {"UD_Count_Words", "Coun&t", false},
    };
    for (const auto& row : rows)
        QTest::newRow(row.name) << row.name << row.caption << row.enabled;
}

// UD_Add_Word shows why the enabled state is read from the attribute: its row says true although
// the user dictionary's frame starts disabled, and isEnabled() would also count the disabled
// parent.
void TestMainWindowControls::buttons()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(bool, enabled);
    MainWindow window(services);
    auto* button = window.findChild<QAbstractButton*>(name);
    // findChild gives null when the name or the type does not match, so this checks the control's
    // kind as well and guards the lines below.
    QVERIFY(button);
    QCOMPARE(button->text(), caption);
    // The control's own enabled property, whatever its frame's state.
    QCOMPARE(!button->testAttribute(Qt::WA_ForceDisabled), enabled);
}

void TestMainWindowControls::frames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("tab");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("search string") << "Enter_Search_String_Frame"
                                   << "&Enter Search String:" << 0 << true;
    QTest::newRow("execute") << "Execute_Search_Frame"
                             << "Execute Search:" << 0 << true;
    QTest::newRow("words found") << "Words_Found_Frame"
                                 << "Word(s) Found:" << 0 << true;
    QTest::newRow("mode") << "Search_Mode_Frame"
                          << "Search Mode:" << 0 << true;
    QTest::newRow("info") << "Info_Frame"
                          << "Info:" << 0 << true;
    // The only frame here on the second tab. It starts disabled because the window opens on the
    // first one.
    QTest::newRow("user dictionary") << "Words_In_User_Dictionary_Frame"
                                     << "Word(s) In User Dictionary:" << 1 << false;
}

void TestMainWindowControls::frames()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(int, tab);
    QFETCH(bool, enabled);
    MainWindow window(services);
    auto* frame = window.findChild<QGroupBox*>(name);
    QVERIFY(frame);
    QCOMPARE(frame->title(), caption);
    // Unlike the buttons' test, this reads the effective state, which is what decides whether the
    // controls inside can be used.
    QCOMPARE(frame->isEnabled(), enabled);
    auto* tabs = window.findChild<QTabWidget*>("SS_Tab");
    // The frame may lie at any depth below the tab's page, so the test does not depend on the
    // layout in between.
    QVERIFY(tabs->widget(tab)->isAncestorOf(frame));
}

void TestMainWindowControls::startState()
{
    MainWindow window(services);
    QCOMPARE(window.windowTitle(), QStringLiteral("Lexorin! 1.0"));
    auto* tabs = window.findChild<QTabWidget*>("SS_Tab");
    QCOMPARE(tabs->currentIndex(), 0);
    QCOMPARE(tabs->tabText(0), QStringLiteral("&Search"));
    QCOMPARE(tabs->tabText(1), QStringLiteral("&User Dictionary"));
    QVERIFY(window.form().Search_Mode[0]->isChecked());
    QCOMPARE(window.findChild<StatusLine*>("Status_Bar")->text(),
             QStringLiteral("Welcome to Lexorin! - Hit F1 for help"));
    // Both lists sort their entries themselves, and in MultiSelection a click toggles one entry
    // without clearing the others.
    for (const char* name : {"Words_Found_List", "UD_Words_List"}) {
        auto* list = window.findChild<QListWidget*>(name);
        QVERIFY(list);
        QVERIFY(list->isSortingEnabled());
        QCOMPARE(list->selectionMode(), QAbstractItemView::MultiSelection);
    }
    QVERIFY(!window.findChild<QWidget*>("Search_Example")->isEnabled());
}

QTEST_MAIN(TestMainWindowControls)
#include "tst_mainwindow_controls.moc"
