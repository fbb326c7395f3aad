// The real message and input boxes and the real help viewer, driven as a user
// would: the right icon, buttons, default button and answer codes; the help
// file found in the current directory, at the topic asked for.
#include "HelpWindow.h"
#include "ModalBoxes.h"
#include "QtDialogs.h"
#include "QtHelpViewer.h"
#include "ScriptedDialogs.h"
#include "TemporaryWorkingDirectory.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTextBrowser>
#include <QTimer>
#include <QtTest>

#include <functional>

// Opens the real modal boxes and the real help window, acts on them with key and mouse events and
// checks what comes back. A modal call returns only once its box is closed, so each box test first
// hands whenModalOpens() a callback that inspects and closes the box, and then makes the call. The
// help tests use ScriptedDialogs instead, which records error boxes in a list, and run in a
// temporary directory with or without the help file.
class TestPlatform : public QObject
{
    Q_OBJECT

private slots:
    void messageBox_data();
    void messageBox();
    void emptyTitleShowsApplicationTitle();
    void inputBox_data();
    void inputBox();
    void inputBoxShowsItsWholeTitle_data();
    void inputBoxShowsItsWholeTitle();
    void helpOpensAtTopic_data();
    void helpOpensAtTopic();
    void missingHelpFileIsReported();
};

// Each row pairs a style number with the icon, buttons and default button it must produce, then
// with one way to close the box and the code returned: 1 for OK, 2 for Cancel, 4 for Retry, 6 for
// Yes, 7 for No.
void TestPlatform::messageBox_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("icon");
    QTest::addColumn<QList<int>>("buttons");
    QTest::addColumn<int>("defaultButton");
    QTest::addColumn<int>("press"); // a button, or 0 for Escape
    QTest::addColumn<int>("answer");
    const int ok = QMessageBox::Ok, yes = QMessageBox::Yes, no = QMessageBox::No;
    const int retry = QMessageBox::Retry, cancel = QMessageBox::Cancel;
    QTest::newRow("16 OK") << 16 << int(QMessageBox::Critical) << QList<int>{ok} << ok << ok << 1;
    // With OK as the only button, Escape gives the same answer as OK.
    QTest::newRow("16 Escape") << 16 << int(QMessageBox::Critical) << QList<int>{ok} << ok << 0
                               << 1;
    QTest::newRow("64 OK") << 64 << int(QMessageBox::Information) << QList<int>{ok} << ok << ok
                           << 1;
    QTest::newRow("52 Yes") << 52 << int(QMessageBox::Warning) << QList<int>{yes, no} << yes << yes
                            << 6;
    QTest::newRow("52 No") << 52 << int(QMessageBox::Warning) << QList<int>{yes, no} << yes << no
                           << 7;
    // Escape counts as No, 7, although Yes is the default button.
    QTest::newRow("52 Escape") << 52 << int(QMessageBox::Warning) << QList<int>{yes, no} << yes << 0
                               << 7;
    QTest::newRow("53 Retry") << 53 << int(QMessageBox::Warning) << QList<int>{retry, cancel}
                              << retry << retry << 4;
    QTest::newRow("53 Cancel") << 53 << int(QMessageBox::Warning) << QList<int>{retry, cancel}
                               << retry << cancel << 2;
    // Escape counts as Cancel, 2, although Retry is the default button.
    QTest::newRow("53 Escape") << 53 << int(QMessageBox::Warning) << QList<int>{retry, cancel}
                               << retry << 0 << 2;
}

void TestPlatform::messageBox()
{
    QFETCH(int, style);
    QFETCH(int, icon);
    QFETCH(QList<int>, buttons);
    QFETCH(int, defaultButton);
    QFETCH(int, press);
    QFETCH(int, answer);
    // Set only after the checks in the callback have passed, so that a box that never opened or
    // failed a check is noticed at the end.
    bool seen = false;
    // Capturing the locals by reference works because messageBox() below does not return before
    // the box is closed.
    whenModalOpens(this, [&](QWidget* widget) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        QVERIFY(box);
        QCOMPARE(box->text(), QStringLiteral("Some text!  More text."));
        QCOMPARE(box->windowTitle(), QStringLiteral("Some Title"));
        QCOMPARE(int(box->icon()), icon);
        QList<int> shown;
        for (auto* button : box->buttons())
            shown.append(int(box->standardButton(button)));
        // The order of the buttons in a box depends on the platform's layout, so both lists are
        // sorted and only their contents are compared.
        std::sort(shown.begin(), shown.end());
        std::sort(buttons.begin(), buttons.end());
        QCOMPARE(shown, buttons);
        QCOMPARE(int(box->standardButton(box->defaultButton())), defaultButton);
        seen = true;
        if (press == 0)
            QTest::keyClick(box, Qt::Key_Escape);
        else
            QTest::mouseClick(box->button(QMessageBox::StandardButton(press)), Qt::LeftButton);
    });
    QtDialogs dialogs;
    QCOMPARE(dialogs.messageBox(QStringLiteral("Some text!  More text."),
                                QStringLiteral("Some Title"), style),
             answer);
    QVERIFY(seen);
}

void TestPlatform::emptyTitleShowsApplicationTitle()
{
    // Copied out while the box is open, since it is compared only after the call has returned.
    QString title;
    whenModalOpens(this, [&](QWidget* box) {
        title = box->windowTitle();
        QTest::keyClick(box, Qt::Key_Return); // Enter presses the default button
    });
    QtDialogs dialogs;
    // The answer 1 shows that Enter reached the OK button of the style 16 box.
    QCOMPARE(dialogs.messageBox(QStringLiteral("Unable to open main dictionary!"), QString(), 16),
             1);
    QCOMPARE(title, QStringLiteral("Lexorin!"));
}

void TestPlatform::inputBox_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accept");
    QTest::addColumn<QString>("result");
    QTest::newRow("OK") << "zebra" << true << "defaultzebra";
    // Cancelling returns an empty string, neither the default text nor what was typed.
    QTest::newRow("Cancel") << "zebra" << false << "";
}

void TestPlatform::inputBox()
{
    QFETCH(QString, typed);
    QFETCH(bool, accept);
    QFETCH(QString, result);
    whenModalOpens(this, [&](QWidget* widget) {
        auto* box = qobject_cast<QInputDialog*>(widget);
        QVERIFY(box);
        QCOMPARE(box->windowTitle(), QStringLiteral("Add Word"));
        QCOMPARE(box->labelText(), QStringLiteral("Enter the word:"));
        auto* field = box->findChild<QLineEdit*>();
        QVERIFY(field);
        QCOMPARE(field->text(), QStringLiteral("default"));
        // Puts the cursor at the end and drops any selection, so that typing adds to the text:
        // "default" and "zebra" give "defaultzebra". Typing over a selected default would replace
        // it.
        field->end(false);
        QTest::keyClicks(field, typed);
        // Both keys go to the field, as they would from a user who has just typed, and have to
        // take effect on the whole dialog.
        QTest::keyClick(field, accept ? Qt::Key_Return : Qt::Key_Escape);
    });
    QtDialogs dialogs;
    QCOMPARE(dialogs.inputBox(QStringLiteral("Enter the word:"), QStringLiteral("Add Word"),
                              QStringLiteral("default")),
             result);
}

void TestPlatform::inputBoxShowsItsWholeTitle_data()
{
    // The title fonts the usual window managers use by default, and the room
    // their title bars give to buttons and margins, in pixels at 96 dpi: the
    // icon and three buttons for openbox and KDE, a close button for GNOME.
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("pointSize");
    QTest::addColumn<bool>("bold");
    // A width in pixels to add to the title's width, not a number of buttons.
    QTest::addColumn<int>("buttons");
    QTest::newRow("openbox") << "Sans" << 8 << true << 90;
    QTest::newRow("GNOME") << "Cantarell" << 11 << true << 60;
    QTest::newRow("KDE") << "Noto Sans" << 10 << false << 120;
}

void TestPlatform::inputBoxShowsItsWholeTitle()
{
    QFETCH(QString, family);
    QFETCH(int, pointSize);
    QFETCH(bool, bold);
    QFETCH(int, buttons);
    // If the family is not installed, Qt picks a substitute, and the title is then measured in
    // that font.
    QFont titleFont(family, pointSize, bold ? QFont::Bold : QFont::Normal);
    // The program's titles; a box narrower than its title and the buttons has
    // the title cut short in the title bar.
    for (const QString& title : {QStringLiteral("Add A Word To The User Dictionary"),
                                 QStringLiteral("Edit A Word In The User Dictionary"),
                                 QStringLiteral("Add A Word To The Words Found List"),
                                 QStringLiteral("Edit A Word In The Words Found List")}) {
        int width = 0;
        whenModalOpens(this, [&](QWidget* box) {
            // The frame has to be measured before Escape closes the box.
            width = box->frameGeometry().width();
            QTest::keyClick(box, Qt::Key_Escape);
        });
        QtDialogs dialogs;
        dialogs.inputBox(QStringLiteral("Edit Word:"), title, QStringLiteral("CAT"));
        // For a title 250 pixels wide under openbox, the box must be at least 250 + 90 = 340
        // pixels wide.
        const int needed = QFontMetrics(titleFont).horizontalAdvance(title) + buttons;
        QVERIFY2(width >= needed,
                 qPrintable(QStringLiteral("%1: %2 < %3").arg(title).arg(width).arg(needed)));
    }
}

// The fragment is the part of the page's address after the #, which names the topic; the heading
// is text that must occur in the page.
void TestPlatform::helpOpensAtTopic_data()
{
    QTest::addColumn<bool>("contents");
    QTest::addColumn<QString>("fragment");
    QTest::addColumn<QString>("heading");
    QTest::newRow("context 0") << false << "context-0"
                               << "Getting started";
    QTest::newRow("contents") << true << "contents"
                              << "Contents";
}

void TestPlatform::helpOpensAtTopic()
{
    QFETCH(bool, contents);
    QFETCH(QString, fragment);
    QFETCH(QString, heading);
    // Declared before the viewer that is built on it, so that it is destroyed after the viewer.
    ScriptedDialogs dialogs;
    QtHelpViewer viewer(dialogs);
    {
        // Lives only to the end of this block, so the checks and topic changes below run after the
        // directory object is gone.
        TemporaryWorkingDirectory directory;
        QVERIFY(directory.isValid());
        // The help file the build puts beside the program.
        QVERIFY(QFile::copy(QStringLiteral(LEXORIN_RUN_DIR "/Lexorin.hlp"),
                            QStringLiteral("Lexorin.hlp")));
        if (contents)
            viewer.showContents();
        else
            viewer.showContext(0);
    }

    // The viewer reports problems through this object, so an empty list means the file was opened
    // without complaint.
    QVERIFY(dialogs.boxes.isEmpty());
    HelpWindow* window = viewer.window();
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QTextBrowser* browser = window->browser();
    QCOMPARE(browser->source().fragment(), fragment);
    QCOMPARE(browser->source().fileName(), QStringLiteral("Lexorin.hlp"));
    QVERIFY(browser->toPlainText().contains(heading));
    QVERIFY(browser->toPlainText().contains(
        QStringLiteral("Main dictionary compiled from the "
                       "SCOWL word lists in American and British "
                       "spelling (wamerican-huge and wbritish-huge)")));
    QVERIFY(browser->toPlainText().contains(
        QStringLiteral("Copyright (c) J Ross Beresford 1993-1999. All Rights Reserved.")));
    QVERIFY(browser->toPlainText().contains(
        QStringLiteral("WordNet 3.0 Copyright 2006 by Princeton University")));
    // Shown as a page, not as its HTML source.
    QVERIFY(!browser->toPlainText().contains(QStringLiteral("<h2>")));
    // The topic's anchor exists in the file, so the view is at that topic.
    QVERIFY(browser->document()->toHtml().contains(QStringLiteral("name=\"%1\"").arg(fragment)));

    // The window's own buttons move between topics; Escape closes it.
    window->activateWindow();
    // The focus check below has a meaning only once the window is active.
    QVERIFY(QTest::qWaitForWindowActive(window));
    // The page has the focus, so that the keys scroll it at once.
    QCOMPARE(QApplication::focusWidget(), browser);
    auto* back = window->findChild<QPushButton*>(QStringLiteral("Help_Back"));
    // Opening the viewer at a topic must not leave an earlier page to go back to.
    QVERIFY(!back->isEnabled());
    QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("Help_Contents")),
                      Qt::LeftButton);
    QCOMPARE(browser->source().fragment(), QStringLiteral("contents"));
    // Starting from context 0, the click on the contents button was a real move, so Back must
    // return to "context-0". Starting from the contents, it led to the page already shown, and
    // Back is not checked.
    if (!contents) {
        QVERIFY(back->isEnabled());
        QTest::mouseClick(back, Qt::LeftButton);
        QCOMPARE(browser->source().fragment(), fragment);
    }
    // Sent to the page, which has the focus, and must still close the window around it.
    QTest::keyClick(browser, Qt::Key_Escape);
    QVERIFY(!window->isVisible());
}

// Tries both ways into the help, once with no file at all and once with a directory under its
// name; each has to report the same problem.
void TestPlatform::missingHelpFileIsReported()
{
    TemporaryWorkingDirectory directory;
    QVERIFY(directory.isValid());
    ScriptedDialogs dialogs;
    QtHelpViewer viewer(dialogs);
    viewer.showContext(0);
    // A directory of that name is no help file either.
    QVERIFY(QDir().mkdir(QStringLiteral("Lexorin.hlp")));
    viewer.showContents();

    // A failed attempt leaves no empty help window behind.
    QVERIFY(!viewer.window());
    // One box for each of the two attempts, so the second failure is reported as well.
    QCOMPARE(dialogs.boxes.size(), 2);
    for (const auto& box : dialogs.boxes) {
        QCOMPARE(box.text, QStringLiteral("Unable to open the help file Lexorin.hlp!"));
        QCOMPARE(box.title, QStringLiteral("Problem Showing Help"));
        // The style that messageBox_data() ties to the critical icon and a single OK button.
        QCOMPARE(box.style, 16);
    }
}

QTEST_MAIN(TestPlatform)
#include "tst_platform.moc"
