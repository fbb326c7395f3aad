// The main window's rules, driven through its real controls: Go follows the
// search string, capitals on leaving it, the length limit, tab switching and
// access keys, the Delete buttons, Enter, the status bar, Help, F1 and About.
#include "MainWindow.h"

#include "FakeEngine.h"
#include "ModalBoxes.h"
#include "RecordingHelpViewer.h"
#include "ScriptedDialogs.h"
#include "StatusLine.h"

#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalSpy>
#include <QStatusTipEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

// Drives a visible main window with simulated keys and clicks and checks how its controls, the
// recorded help requests and the modal About box respond. QTest calls init() before and cleanup()
// after each test function and each data row, so every run starts with a new window, reset fakes
// and the focus in the search box. Key events mostly go to whichever widget has the focus, so the
// window must be active and the order of focus changes, tab switches and keys matters. Buttons are
// watched with signal spies, whose counts add up within a test.
class TestMainWindowRules : public QObject
{
    Q_OBJECT

private:
    FakeEngine engine;
    ScriptedDialogs dialogs;
    RecordingHelpViewer help;
    // Declared after the fakes it is given pointers to, so it would be destroyed before them;
    // cleanup() normally does so earlier, at the end of each run.
    std::unique_ptr<MainWindow> window;

    MainForm& form() { return window->form(); }
    template <typename T = QWidget> T* control(const char* name)
    {
        auto* widget = window->findChild<T*>(QString::fromLatin1(name));
        if (!widget)
            qFatal("no control %s", name);
        return widget;
    }
    // Clicks the tab itself instead of setting the index, so the window reacts as it does for a
    // user. The tab's rectangle is in the tab bar's coordinates, which is why the click goes to
    // the bar.
    void showTab(int index)
    {
        QTabBar* bar = form().SS_Tab->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
        QCOMPARE(form().SS_Tab->currentIndex(), index);
    }
    // The words are given out of order on purpose. The lists sort themselves, so row 0 is CAT, row
    // 1 DOG and row 2 EMU.
    void fillList(QListWidget* list)
    {
        list->addItems({QStringLiteral("EMU"), QStringLiteral("CAT"), QStringLiteral("DOG")});
    }
    // The point is in the coordinates of the list's viewport, so clicks that use it must be sent
    // to list->viewport() and not to the list.
    QPoint centreOfItem(QListWidget* list, int row)
    {
        return list->visualItemRect(list->item(row)).center();
    }

private slots:
    void init();
    void cleanup() { window.reset(); }

    void goFollowsSearchString();
    void capitalsWhenLeavingSearchString();
    void searchStringRefusesThe33rdCharacter();
    void tabSwitchEnablesOnlyVisibleFrames();
    void frameAccessKeyReachesSearchString();
    void accessKeysReachOnlyVisibleTab_data();
    void accessKeysReachOnlyVisibleTab();
    void tabKeyStaysOnVisibleTab_data();
    void tabKeyStaysOnVisibleTab();
    void deleteButtonFollowsSelection_data();
    void deleteButtonFollowsSelection();
    void enterPressesGoUnlessButtonFocused();
    void statusBarKeepsItsSentence();
    void windowIsFixedWithIconAndMinimiseBox();
    void setButtonsSwitchTogether();
    void helpAsksForContextZero();
    void f1AsksForContents_data();
    void f1AsksForContents();
    void aboutBoxIsModalCentredWithOkayFocused();
};

void TestMainWindowRules::init()
{
    // New values are assigned to the same objects, whose addresses the window receives below. The
    // previous window is already gone by now, so nothing is using the old state.
    engine = FakeEngine();
    dialogs = ScriptedDialogs();
    help.requests.clear();
    window = std::make_unique<MainWindow>(MainServices{&engine, &dialogs, &help});
    // Has to follow the window's creation, since the status bar belongs to the window's form.
    dialogs.setStatusLine(form().Status_Bar);
    window->show();
    window->activateWindow();
    // Without an active window focusWidget() can be null and focus changes are not delivered, and
    // most tests here depend on both.
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    form().Search_String->setFocus();
}

void TestMainWindowRules::goFollowsSearchString()
{
    QLineEdit* box = form().Search_String;
    QVERIFY(!form().Go->isEnabled());
    QTest::keyClick(box, Qt::Key_A);
    QVERIFY(form().Go->isEnabled());
    // The box is empty again, so Go must switch off as well as on.
    QTest::keyClick(box, Qt::Key_Backspace);
    QVERIFY(!form().Go->isEnabled());
    // Text set by the program counts as well as typed text.
    box->setText(QStringLiteral("A?O??"));
    QVERIFY(form().Go->isEnabled());
    box->clear();
    QVERIFY(!form().Go->isEnabled());
}

void TestMainWindowRules::capitalsWhenLeavingSearchString()
{
    QLineEdit* box = form().Search_String;
    QTest::keyClicks(box, QStringLiteral("a?c"));
    // The letters stay as typed while the box has the focus; the capitals come only when it is
    // left.
    QCOMPARE(box->text(), QStringLiteral("a?c"));
    QTest::keyClick(box, Qt::Key_Tab);
    QVERIFY(!box->hasFocus());
    QCOMPARE(box->text(), QStringLiteral("A?C"));

    // A click into another control leaves the box as well; digits and signs stay.
    box->setFocus();
    // Focus set by the program does not select the text, so the typing is added to the end: "A?C"
    // and "x1-" give "A?Cx1-", which becomes "A?CX1-" on leaving.
    QTest::keyClicks(box, QStringLiteral("x1-"));
    QTest::mouseClick(form().Words_Found_List->viewport(), Qt::LeftButton);
    QCOMPARE(box->text(), QStringLiteral("A?CX1-"));
}

void TestMainWindowRules::searchStringRefusesThe33rdCharacter()
{
    QLineEdit* box = form().Search_String;
    const QString full(32, QLatin1Char('A'));
    QTest::keyClicks(box, full);
    // Created after the first 32 characters, so it counts only the refusal of the next key.
    QSignalSpy refused(box, &QLineEdit::inputRejected);
    QTest::keyClick(box, Qt::Key_B);
    QCOMPARE(box->text(), full);
    QCOMPARE(refused.count(), 1);
}

void TestMainWindowRules::tabSwitchEnablesOnlyVisibleFrames()
{
    // The five frames of the Search tab. The user dictionary's frame is checked separately because
    // its state must be the opposite.
    const QList<QGroupBox*> searchFrames = {form().Enter_Search_String_Frame,
                                            form().Execute_Search_Frame, form().Words_Found_Frame,
                                            form().Search_Mode_Frame, form().Info_Frame};
    const auto check = [&](bool searchVisible) {
        for (QGroupBox* frame : searchFrames)
            QVERIFY2(frame->isEnabled() == searchVisible, qPrintable(frame->objectName()));
        QCOMPARE(form().Words_In_User_Dictionary_Frame->isEnabled(), !searchVisible);
    };
    check(true);
    showTab(1);
    check(false);
    showTab(0);
    check(true);
    // The keyboard switches tabs too: Ctrl+Tab and the tabs' access keys.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(form().SS_Tab->currentIndex(), 1);
    check(false);
    // Alt+S and Alt+U come from the tab captions "&Search" and "&User Dictionary". The focus
    // widget is asked for anew before each key because a tab switch moves the focus.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
    QCOMPARE(form().SS_Tab->currentIndex(), 0);
    check(true);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_U, Qt::AltModifier);
    QCOMPARE(form().SS_Tab->currentIndex(), 1);
    check(false);
}

void TestMainWindowRules::frameAccessKeyReachesSearchString()
{
    // Starts away from the search box, as init() has put the focus there and the key would
    // otherwise prove nothing.
    form().Add_Words->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_E, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), form().Search_String);
    // From the other tab the hidden box cannot be reached.
    showTab(1);
    // Gives the focus a known place on the visible tab, so that the last check can show it did not
    // move.
    form().UD_Add_Word->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_E, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), form().UD_Add_Word);
}

void TestMainWindowRules::accessKeysReachOnlyVisibleTab_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<char>("key");
    // The two columns name buttons on different tabs that share an access key, such as Alt+A for
    // "&Add..." on both.
    QTest::addColumn<QString>("pressed");
    QTest::addColumn<QString>("notPressed");
    QTest::newRow("Alt+A on Search") << 0 << 'A' << "Add_Words"
                                     << "UD_Add_Word";
    QTest::newRow("Alt+A on User Dictionary") << 1 << 'A' << "UD_Add_Word"
                                              << "Add_Words";
    QTest::newRow("Alt+D on Search") << 0 << 'D' << "Delete_Words"
                                     << "UD_Delete_Words";
    QTest::newRow("Alt+D on User Dictionary") << 1 << 'D' << "UD_Delete_Words"
                                              << "Delete_Words";
    QTest::newRow("Alt+L on User Dictionary") << 1 << 'L' << "UD_Clear_Words"
                                              << "Clear_Words";
    QTest::newRow("Alt+T on Search") << 0 << 'T' << "Count_Words"
                                     << "UD_Count_Words";
}

void TestMainWindowRules::accessKeysReachOnlyVisibleTab()
{
    QFETCH(int, tab);
    QFETCH(char, key);
    QFETCH(QString, pressed);
    QFETCH(QString, notPressed);
    // Every button of both tabs is switched on, so only the frames decide.
    fillList(form().Words_Found_List);
    fillList(form().UD_Words_List);
    // These two functions leave the Delete buttons alone, so those are switched on by hand below.
    WFL_Set_Buttons(form(), true);
    UD_Set_Buttons(form(), true);
    form().Delete_Words->setEnabled(true);
    form().UD_Delete_Words->setEnabled(true);
    if (tab != 0)
        showTab(tab);

    auto* target = window->findChild<QPushButton*>(pressed);
    auto* other = window->findChild<QPushButton*>(notPressed);
    QSignalSpy targetClicks(target, &QPushButton::clicked);
    QSignalSpy otherClicks(other, &QPushButton::clicked);
    // The cast works because Qt's codes for the letter keys equal the capital letters' character
    // codes, so the key column must hold capitals.
    QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key), Qt::AltModifier);
    // An access key clicks its button after a short animation.
    QTRY_COMPARE(targetClicks.count(), 1);
    // Checked after the wait above, when the access key has already had its effect.
    QCOMPARE(otherClicks.count(), 0);
}

void TestMainWindowRules::tabKeyStaysOnVisibleTab_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<bool>("buttonsOn");
    QTest::addColumn<QStringList>("expected");
    // Search_Mode_0 is the only radio button listed, because Tab stops once in a group of radio
    // buttons, at the checked one.
    QTest::newRow("Search")
        << 0 << false
        << QStringList{"Search_String", "Go",   "Words_Found_List", "Add_Words", "Search_Mode_0",
                       "Help",          "About"};
    QTest::newRow("Search, every button on")
        << 0 << true << QStringList{"Search_String", "Go",           "Words_Found_List",
                                    "Add_Words",     "Delete_Words", "Clear_Words",
                                    "Print_Words",   "Count_Words",  "WFL_To_Clipboard",
                                    "Search_Mode_0", "Help",         "About"};
    QTest::newRow("User Dictionary") << 1 << false << QStringList{"UD_Words_List", "UD_Add_Word"};
    QTest::newRow("User Dictionary, every button on")
        << 1 << true
        << QStringList{"UD_Words_List", "UD_Add_Word", "UD_Delete_Words", "UD_Clear_Words",
                       "UD_Count_Words"};
}

void TestMainWindowRules::tabKeyStaysOnVisibleTab()
{
    QFETCH(int, tab);
    QFETCH(bool, buttonsOn);
    QFETCH(QStringList, expected);
    form().Search_String->setText(QStringLiteral("A")); // Go can take the focus
    if (buttonsOn) {
        WFL_Set_Buttons(form(), true);
        UD_Set_Buttons(form(), true);
        form().Delete_Words->setEnabled(true);
        form().UD_Delete_Words->setEnabled(true);
    }
    if (tab != 0)
        showTab(tab);
    // Starts from the tab bar so that the first Tab key leads to the first control of the page,
    // which fixes the order in which names are collected.
    form().SS_Tab->tabBar()->setFocus();
    QStringList visited;
    // Two full rounds, each made of the expected controls and the tab bar. With the 7 names of the
    // first row that is 2 * 7 + 2 = 16 keys, or twice 8 stops. The second round would show a
    // control that is reached late or a focus that leaves the tab.
    for (int i = 0; i < 2 * int(expected.size()) + 2; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus);
        QVERIFY2(form().SS_Tab->widget(tab)->isAncestorOf(focus) ||
                     focus == form().SS_Tab->tabBar(),
                 qPrintable(focus->objectName()));
        // Only the first visit is recorded, so the second round adds nothing when the order is
        // right. The tab bar is a permitted stop but is not among the expected names.
        if (!visited.contains(focus->objectName()) && focus != form().SS_Tab->tabBar())
            visited.append(focus->objectName());
    }
    // The enabled controls of the visible tab, in the tab order.
    QCOMPARE(visited, expected);
}

void TestMainWindowRules::deleteButtonFollowsSelection_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("listName");
    QTest::addColumn<QString>("deleteName");
    QTest::newRow("words found") << 0 << "Words_Found_List"
                                 << "Delete_Words";
    QTest::newRow("user dictionary") << 1 << "UD_Words_List"
                                     << "UD_Delete_Words";
}

void TestMainWindowRules::deleteButtonFollowsSelection()
{
    QFETCH(int, tab);
    QFETCH(QString, listName);
    QFETCH(QString, deleteName);
    if (tab != 0)
        showTab(tab);
    auto* list = window->findChild<QListWidget*>(listName);
    auto* remove = window->findChild<QPushButton*>(deleteName);
    fillList(list);
    QCOMPARE(list->item(0)->text(), QStringLiteral("CAT")); // sorted by itself
    // Filling the list selects nothing, so Delete must still be off.
    QVERIFY(!remove->isEnabled());

    // Mouse: each click toggles one entry.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centreOfItem(list, 0));
    QVERIFY(remove->isEnabled());
    // Adds EMU to the selection; CAT stays selected because clicks toggle entries independently.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centreOfItem(list, 2));
    QCOMPARE(list->selectedItems().size(), 2);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centreOfItem(list, 0));
    // One entry is still selected, so Delete must stay on until the last one is cleared.
    QVERIFY(remove->isEnabled());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centreOfItem(list, 2));
    QVERIFY(list->selectedItems().isEmpty());
    QVERIFY(!remove->isEnabled());

    // Keyboard: the space bar toggles the entry with the focus.
    list->setFocus();
    // Moves the current entry without selecting it, as the space bar alone toggles the selection
    // in this mode.
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Space);
    QCOMPARE(list->selectedItems().size(), 1);
    QVERIFY(remove->isEnabled());
    QTest::keyClick(list, Qt::Key_Space);
    QVERIFY(list->selectedItems().isEmpty());
    QVERIFY(!remove->isEnabled());
}

void TestMainWindowRules::enterPressesGoUnlessButtonFocused()
{
    // The counts below are running totals: Go is expected at 0, 1, 2, 3 and then still 3.
    QSignalSpy goClicks(form().Go, &QPushButton::clicked);
    QSignalSpy addClicks(form().Add_Words, &QPushButton::clicked);

    QTest::keyClick(form().Search_String, Qt::Key_Return);
    QCOMPARE(goClicks.count(), 0); // Go is off while the box is empty

    QTest::keyClicks(form().Search_String, QStringLiteral("a?o??"));
    QTest::keyClick(form().Search_String, Qt::Key_Return);
    QCOMPARE(goClicks.count(), 1);

    fillList(form().Words_Found_List);
    form().Words_Found_List->setFocus();
    // The keypad's Enter is a different key from Return, and it must press Go from the list too.
    QTest::keyClick(form().Words_Found_List, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(goClicks.count(), 2);

    // A radio button does not take Return for itself, so Go is pressed from here as well.
    form().Search_Mode[1]->setFocus();
    QTest::keyClick(form().Search_Mode[1], Qt::Key_Return);
    QCOMPARE(goClicks.count(), 3);

    form().Add_Words->setFocus();
    // A focused push button takes Return itself: Add_Words is clicked once and the count for Go
    // does not move.
    QTest::keyClick(form().Add_Words, Qt::Key_Return);
    QCOMPARE(addClicks.count(), 1);
    QCOMPARE(goClicks.count(), 3);
}

void TestMainWindowRules::statusBarKeepsItsSentence()
{
    const QString welcome = QStringLiteral("Welcome to Lexorin! - Hit F1 for help");
    QCOMPARE(form().Status_Bar->text(), welcome);
    // Status tips (sent when the pointer passes over a control with a tip)
    // must not wipe the sentence.
    auto* label = form().Status_Bar->findChild<QLabel*>();
    QVERIFY(label);
    QStatusTipEvent tip(QStringLiteral("a tip"));
    // Sent to a control and not to the bar, because Qt hands a status tip up through the parents
    // of the widget under the pointer.
    QApplication::sendEvent(form().Go, &tip);
    // A status bar hides its ordinary widgets while it shows a temporary message, so the label's
    // visibility is tested besides the message being empty.
    QVERIFY(label->isVisible());
    QCOMPARE(form().Status_Bar->currentMessage(), QString());
    // An empty tip is what Qt sends to clear the previous one. The braces matter: with round
    // brackets the line would declare a function.
    QStatusTipEvent noTip{QString()};
    QApplication::sendEvent(form().Go, &noTip);
    QCOMPARE(form().Status_Bar->text(), welcome);
    QVERIFY(label->isVisible());
    QCOMPARE(label->text(), welcome);
}

void TestMainWindowRules::windowIsFixedWithIconAndMinimiseBox()
{
    // Client area 6615 x 5910 twips at 15 twips a pixel.
    QCOMPARE(window->size(), QSize(441, 394));
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    QCOMPARE(window->minimumSize(), window->maximumSize());
    const Qt::WindowFlags flags = window->windowFlags();
    QVERIFY(flags & Qt::WindowMinimizeButtonHint);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    const QIcon icon = window->windowIcon();
    QVERIFY(!icon.isNull());
    QCOMPARE(icon.pixmap(32, 32).size(), QSize(32, 32));
    // pixmap() can scale a larger picture down, so the sizes that the icon must really carry are
    // looked up in its list.
    QVERIFY(icon.availableSizes().contains(QSize(16, 16)));
    QVERIFY(icon.availableSizes().contains(QSize(256, 256)));
}

void TestMainWindowRules::setButtonsSwitchTogether()
{
    const QList<QPushButton*> found = {form().Clear_Words, form().Print_Words, form().Count_Words,
                                       form().WFL_To_Clipboard};
    const QList<QPushButton*> user = {form().UD_Clear_Words, form().UD_Count_Words};
    // Reads each button's own state. The user dictionary's frame is disabled while the Search tab
    // is shown, so isEnabled() would report its buttons as off in any case.
    const auto states = [](const QList<QPushButton*>& buttons) {
        QList<bool> on;
        for (auto* button : buttons)
            on.append(!button->testAttribute(Qt::WA_ForceDisabled));
        return on;
    };
    WFL_Set_Buttons(form(), true);
    QCOMPARE(states(found), QList<bool>(4, true));
    QCOMPARE(states(user), QList<bool>(2, false));
    UD_Set_Buttons(form(), true);
    // The two groups now hold opposite states, which shows that neither function touches the
    // other's buttons.
    WFL_Set_Buttons(form(), false);
    QCOMPARE(states(found), QList<bool>(4, false));
    QCOMPARE(states(user), QList<bool>(2, true));
    // Neither function has switched on a Delete button; those follow the selection in their lists.
    QVERIFY(!form().Delete_Words->isEnabled() && !form().UD_Delete_Words->isEnabled());
}

void TestMainWindowRules::helpAsksForContextZero()
{
    QTest::mouseClick(form().Help, Qt::LeftButton);
    // The Help button asks for a context number, whereas F1 asks for the contents. Comparing the
    // whole list also shows that one click makes one request.
    QCOMPARE(help.requests, QStringList{QStringLiteral("context 0")});
}

void TestMainWindowRules::f1AsksForContents_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("focus");
    QTest::newRow("search string") << 0 << "Search_String";
    QTest::newRow("Help button") << 0 << "Help";
    // Covers the second tab, which has to be shown first because a hidden list cannot take the
    // focus.
    QTest::newRow("user dictionary list") << 1 << "UD_Words_List";
}

void TestMainWindowRules::f1AsksForContents()
{
    QFETCH(int, tab);
    QFETCH(QString, focus);
    if (tab != 0)
        showTab(tab);
    auto* target = window->findChild<QWidget*>(focus);
    target->setFocus();
    QTest::keyClick(target, Qt::Key_F1);
    // Exactly one request is expected wherever the focus is, including on the Help button, whose
    // own request would read "context 0".
    QCOMPARE(help.requests, QStringList{QStringLiteral("contents")});
}

void TestMainWindowRules::aboutBoxIsModalCentredWithOkayFocused()
{
    window->move(10, 20); // the box is centred on the screen, not on the window
    // Set at the end of the callback. A failed check inside it returns only from the callback, so
    // this flag is how the test itself learns that all of them were reached and passed.
    bool checked = false;
    // Must be arranged before About is clicked, since that click does not return until the box has
    // closed. For the same reason the callback may capture local variables by reference.
    whenModalOpens(this, [&](QWidget* box) {
        QVERIFY(box);
        QCOMPARE(box->objectName(), QStringLiteral("About_Box"));
        QCOMPARE(box->windowTitle(), QStringLiteral("About"));
        QCOMPARE(box->windowModality(), Qt::ApplicationModal);
        // The box has a fixed size, like the main window.
        QCOMPARE(box->minimumSize(), box->maximumSize());
        QVERIFY(!(box->windowFlags() & Qt::WindowMinMaxButtonsHint));
        // Uses the screen that the box is on, so the check holds with several screens whose
        // origins differ.
        const QRect screen = box->screen()->geometry();
        // Within the width of a window frame.
        QVERIFY(qAbs(box->geometry().center().x() - screen.center().x()) <= 4);
        QVERIFY(qAbs(box->geometry().center().y() - screen.center().y()) <= 4);
        bool hasTitle = false;
        for (auto* label : box->findChildren<QLabel*>())
            hasTitle = hasTitle || label->text() == QStringLiteral("Lexorin! 1.0");
        QVERIFY(hasTitle);
        // The word lists' licence asks for their notices to be shown.
        auto* credits = box->findChild<QLabel*>(QStringLiteral("About_Text"));
        QVERIFY(credits);
        for (const char* credit : {"wamerican-huge", "wbritish-huge", "Kevin Atkinson",
                                   "Copyright (c) J Ross Beresford 1993-1999. All Rights Reserved.",
                                   "WordNet 3.0,\nCopyright 2006 by Princeton University"})
            QVERIFY2(credits->text().contains(QLatin1String(credit)), credit);
        auto* okay = box->findChild<QPushButton*>(QStringLiteral("Okay"));
        QVERIFY(okay);
        QCOMPARE(okay->text(), QStringLiteral("&Okay"));
        // Waits for the focus, which may arrive a little after the box has opened.
        QTRY_COMPARE(QApplication::focusWidget(), okay);
        // The main window takes no input while the box is open: a click that
        // comes through the window system is blocked.
        QSignalSpy helpClicks(form().Help, &QPushButton::clicked);
        // The click below goes to the native window, so the button's centre is converted to the
        // main window's coordinates.
        const QPoint onHelp = form().Help->mapTo(window.get(), form().Help->rect().center());
        // This form of mouseClick takes a window and passes through Qt's handling of window system
        // events, where modality is applied. A click sent straight to the widget would skip that.
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, onHelp);
        QCOMPARE(helpClicks.count(), 0);
        checked = true;
        // Closes the box, which lets the click on About below return.
        QTest::mouseClick(okay, Qt::LeftButton);
    });
    QTest::mouseClick(form().About, Qt::LeftButton);
    QVERIFY(checked);
    QVERIFY(!QApplication::activeModalWidget());
    // Confirms that the blocked click on Help made no request either, even after the box closed.
    QVERIFY(help.requests.isEmpty());
}

QTEST_MAIN(TestMainWindowRules)
#include "tst_mainwindow_rules.moc"
