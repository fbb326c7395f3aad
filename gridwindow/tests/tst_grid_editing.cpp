// Editing a grid with the real controls: the keys of the grid, the mouse,
// the symmetries, undo and redo, locked entries and the window's title.
#include "GridFixture.h"
#include "ModalBoxes.h"

#include <QAction>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QWindow>

// Sends keys and clicks to a grid window and compares the grid's text, the cursor and the
// direction with what is expected. In that text "/" parts the rows, "." is an empty square and "#"
// a block, and squares are numbered from 0 in reading order, so square 8 of a 5 x 5 grid is row 1,
// column 3. Each test starts from a fresh GridFixture, and most lay out their own grid with
// setGrid, which leaves no step to undo. The _data methods supply the rows that the methods of the
// same name run through, each with a new window.
class GridEditingTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { GridFixture::isolateSettings(); }
    void keys_data();
    void keys();
    void rightClickPlacesBlocksUnderEachSymmetry_data();
    void rightClickPlacesBlocksUnderEachSymmetry();
    void symmetryStaysAsChosen();
    void undoAndRedoEveryStep();
    void lockedEntryKeepsItsLetters();
    void lockedEntryKeepsItsLength_data();
    void lockedEntryKeepsItsLength();
    void shiftArrowsAndDragSelect();
    void ctrlTabGoesThroughTheWindow();
    void cluesFollowTheirEntryWhenBlocksRenumber();
    void titleTellsUnsavedChanges();
    void closingWithUnsavedChangesAsks();
};

namespace {

// Keys as a test names them, one token each: a letter, SPACE, TAB,
// BACKTAB, BS, DEL, ".", LEFT, RIGHT, UP, DOWN, or any other text typed.
void press(QWidget* widget, const QString& keys)
{
    // Blanks only part the tokens, so a blank to be typed has to be written as SPACE.
    for (const QString& token : keys.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // Built once, at the first token. BACKTAB is not in it because it needs Shift as well.
        static const QHash<QString, Qt::Key> named{
            {QStringLiteral("SPACE"), Qt::Key_Space},  {QStringLiteral("TAB"), Qt::Key_Tab},
            {QStringLiteral("BS"), Qt::Key_Backspace}, {QStringLiteral("DEL"), Qt::Key_Delete},
            {QStringLiteral("LEFT"), Qt::Key_Left},    {QStringLiteral("RIGHT"), Qt::Key_Right},
            {QStringLiteral("UP"), Qt::Key_Up},        {QStringLiteral("DOWN"), Qt::Key_Down},
            {QStringLiteral("."), Qt::Key_Period}};
        // Text that is no named key is sent one character at a time. The key code comes from the
        // capital, as Qt's codes for letters do, while the event's text keeps the character as
        // written: "é" arrives as "é", and turning it into E is left to the grid.
        if (token == QLatin1String("BACKTAB"))
            QTest::keyClick(widget, Qt::Key_Backtab, Qt::ShiftModifier);
        else if (named.contains(token))
            QTest::keyClick(widget, named[token]);
        else
            for (const QChar c : token)
                QTest::sendKeyEvent(QTest::Click, widget,
                                    static_cast<Qt::Key>(c.toUpper().unicode()), QString(c),
                                    Qt::NoModifier);
    }
}

// For example, blank(3, 2) is ".../...".
QString blank(int width, int height)
{
    QStringList rows;
    for (int r = 0; r < height; ++r)
        rows << QString(width, QLatin1Char('.'));
    return rows.join(QLatin1Char('/'));
}

} // namespace

void GridEditingTest::keys_data()
{
    QTest::addColumn<QString>("grid");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("cursor"); // the square, in reading order
    QTest::addColumn<bool>("across");

    const QString open5 = blank(5, 5);
    QTest::newRow("a letter fills and moves on") << open5 << "C A T"
                                                 << "CAT../...../...../...../....." << 3 << true;
    // Both letters are stored as plain capitals, and the accented one moves the cursor on like the
    // other.
    QTest::newRow("lower case and accents as capitals")
        << open5 << "c é"
        << "CE.../...../...../...../....." << 2 << true;
    // C lands on square 2 and the cursor cannot go further, so D replaces C there.
    QTest::newRow("the last square of a row keeps the cursor") << blank(3, 3) << "A B C D"
                                                               << "ABD/.../..." << 2 << true;
    // Only the direction turns; the cursor stays on square 0. The letters then go to 0, 5 and 10,
    // and the cursor ends on 15.
    QTest::newRow("space turns down") << open5 << "SPACE C A T"
                                      << "C..../A..../T..../...../....." << 15 << false;
    QTest::newRow("tab goes to the next entry") << open5 << "TAB X"
                                                << "...../X..../...../...../....." << 6 << true;
    // The last entry is the down one in the right-hand column, so X lands on square 4 and the
    // cursor moves down to 9.
    QTest::newRow("shift tab from the first entry goes to the last")
        << open5 << "BACKTAB X"
        << "....X/...../...../...../....." << 9 << false;
    // The top row holds two entries, squares 0 to 1 and 3 to 4. Tab goes to the second of them,
    // not to the next row.
    QTest::newRow("tab skips a block's squares") << "..#../...../...../...../..#.."
                                                 << "TAB Y"
                                                 << "..#Y./...../...../...../..#.." << 4 << true;
    // After T the cursor is on the empty square 3, so backspace steps back to 2 and clears it.
    QTest::newRow("backspace on an empty square clears the one before")
        << open5 << "C A T BS"
        << "CA.../...../...../...../....." << 2 << true;
    // LEFT puts the cursor on the T at square 2. That letter goes, and the cursor moves on to 1,
    // whose A stays.
    QTest::newRow("backspace on a letter clears it and moves back")
        << open5 << "C A T LEFT BS"
        << "CA.../...../...../...../....." << 1 << true;
    QTest::newRow("backspace at the start of an entry stays")
        << open5 << "BS BS" << open5 << 0 << true;
    // With no symmetry chosen the half turn applies: square 0 has its mate at 24. The cursor stays
    // where it is, now on a block.
    QTest::newRow("a full stop places a block and its mate")
        << open5 << "."
        << "#..../...../...../...../....#" << 0 << true;
    // Arrow keys can stand on a block, which is what lets a second full stop take it away.
    QTest::newRow("a full stop on a block takes both away") << "#..../...../...../...../....#"
                                                            << "LEFT ." << open5 << 0 << true;
    QTest::newRow("a letter on a block is refused") << "#..../...../...../...../....#"
                                                    << "LEFT Q"
                                                    << "#..../...../...../...../....#" << 0 << true;
    // The block at square 3 ends the entry as the edge does: D replaces C on square 2 and does not
    // jump to square 4.
    QTest::newRow("typing stops before a block") << "...#./...../...../...../.#..."
                                                 << "A B C D"
                                                 << "ABD#./...../...../...../.#..." << 2 << true;
    // An arrow moves and turns in one press: 5, 10, then 11 with the direction across. X fills 11
    // and the cursor goes to 12.
    QTest::newRow("arrows move and turn the direction their way")
        << open5 << "DOWN DOWN RIGHT X"
        << "...../...../.X.../...../....." << 12 << true;
    // The cursor goes 1, 6 and back to 1. UP leaves the direction down, not up, so after X the
    // cursor is on 6.
    QTest::newRow("an up arrow turns down") << open5 << "RIGHT DOWN UP X"
                                            << ".X.../...../...../...../....." << 6 << false;
    // Unlike backspace, delete leaves the cursor in place.
    QTest::newRow("delete clears the cursor's square")
        << "AB.../...../...../...../....."
        << "RIGHT DEL"
        << "A..../...../...../...../....." << 1 << true;
}

void GridEditingTest::keys()
{
    QFETCH(QString, grid);
    QFETCH(QString, keys);
    QFETCH(QString, expected);
    QFETCH(int, cursor);
    QFETCH(bool, across);
    GridFixture f;
    QVERIFY(f.ready);
    f.setGrid(grid);
    // The shown cursor and direction are part of the result, so a row can fail even where the
    // letters are right.
    f.view()->setFocus();
    press(f.view(), keys);
    QCOMPARE(f.gridText(), expected);
    QCOMPARE(f.view()->cursorSquare(), cursor);
    QCOMPARE(f.view()->across(), across);
}

void GridEditingTest::rightClickPlacesBlocksUnderEachSymmetry_data()
{
    QTest::addColumn<QString>("symmetry"); // the action's name
    QTest::addColumn<QString>("grid");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("expected");

    // The mirrors use a grid that is wider than it is high, so a mix-up of rows and columns would
    // show in the result.
    const QString open5 = blank(5, 5), wide = blank(6, 4);
    QTest::newRow("none") << "symmetryNone" << open5 << 0 << 1 << ".#.../...../...../...../.....";
    // In a 5 x 5 grid the half turn takes (r, c) to (4 - r, 4 - c), so (0, 1) goes with (4, 3).
    QTest::newRow("half turn") << "symmetryRotate180" << open5 << 0 << 1
                               << ".#.../...../...../...../...#.";
    // The centre is its own mate, so one block is placed, and it must not be taken away again as
    // its own second half.
    QTest::newRow("half turn, the centre alone")
        << "symmetryRotate180" << open5 << 2 << 2 << "...../...../..#../...../.....";
    // The column is mirrored and the row kept: (1, 0) goes with (1, 5).
    QTest::newRow("left-right") << "symmetryLeftRight" << wide << 1 << 0
                                << "....../#....#/....../......";
    QTest::newRow("top-bottom") << "symmetryTopBottom" << wide << 0 << 1
                                << ".#..../....../....../.#....";
    // Each mirror doubles the block: columns 1 and 4, in rows 0 and 3.
    QTest::newRow("both mirrors") << "symmetryBothMirrors" << wide << 0 << 1
                                  << ".#..#./....../....../.#..#.";
    // Each turn takes (r, c) to (c, 4 - r): (0, 1), (1, 4), (4, 3), (3, 0), and then back to the
    // start.
    QTest::newRow("quarter turn") << "symmetryRotate90" << open5 << 0 << 1
                                  << ".#.../....#/...../#..../...#.";
}

void GridEditingTest::rightClickPlacesBlocksUnderEachSymmetry()
{
    QFETCH(QString, symmetry);
    QFETCH(QString, grid);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, expected);
    GridFixture f;
    QVERIFY(f.ready);
    f.setGrid(grid);
    QAction* choice = f.window->action(symmetry);
    // Checked before the trigger, since a disabled action would leave the old symmetry in force
    // and the failure would then show up as a wrong grid.
    QVERIFY(choice && choice->isEnabled());
    choice->trigger();
    const QRect square = f.view()->visualRect(f.view()->gridModel()->index(row, column));
    QTest::mouseClick(f.view()->viewport(), Qt::RightButton, {}, square.center());
    QCOMPARE(f.gridText(), expected);
    // A second right click takes them all away again.
    QTest::mouseClick(f.view()->viewport(), Qt::RightButton, {}, square.center());
    QCOMPARE(f.gridText(), grid);
}

void GridEditingTest::symmetryStaysAsChosen()
{
    GridFixture f;
    QVERIFY(f.ready);
    // Four squares wide and six high, so a turn by a quarter would not fit onto itself.
    f.setGrid(blank(4, 6));
    // A quarter turn needs a square grid.
    QVERIFY(!f.window->action(QStringLiteral("symmetryRotate90"))->isEnabled());
    f.window->action(QStringLiteral("symmetryNone"))->trigger();
    QCOMPARE(f.document().symmetry(), gridfiles::Symmetry::None);
    QVERIFY(f.window->action(QStringLiteral("symmetryNone"))->isChecked());
    // Two blocks side by side at squares 0 and 1. Under the half turn, two more would stand in the
    // last row.
    press(f.view(), QStringLiteral(". RIGHT ."));
    QCOMPARE(f.gridText(), QStringLiteral("##../..../..../..../..../...."));
    // The choice is an undoable change of the puzzle, saved with it.
    QCOMPARE(f.document().puzzle().symmetry, gridfiles::Symmetry::None);
}

void GridEditingTest::undoAndRedoEveryStep()
{
    GridFixture f;
    QVERIFY(f.ready);
    f.setGrid(blank(5, 5));
    // The letters leave the cursor on square 3 and DOWN takes it to 8. The block there has its
    // mate at 16, in row 3, column 1.
    press(f.view(), QStringLiteral("C A T DOWN ."));
    const QString edited = f.gridText();
    QCOMPARE(edited, QStringLiteral("CAT../...#./...../.#.../....."));
    QAction* undo = f.window->action(QStringLiteral("undo"));
    QAction* redo = f.window->action(QStringLiteral("redo"));
    QCOMPARE(undo->shortcut(), QKeySequence(QKeySequence::Undo));
    QCOMPARE(redo->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+Z")));
    // One undo takes away both blocks, since a block and its mate are one step.
    QTest::keyClick(f.view(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(f.gridText(), QStringLiteral("CAT../...../...../...../....."));
    // Three letters, three steps. The cursor's move between them is none, or undo would still be
    // enabled below.
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(f.view(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(f.gridText(), blank(5, 5));
    QVERIFY(!undo->isEnabled());
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(f.view(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(f.gridText(), edited);
}

void GridEditingTest::lockedEntryKeepsItsLetters()
{
    GridFixture f;
    QVERIFY(f.ready);
    f.setGrid(QStringLiteral("CAT../...../...../...../....."));
    f.view()->goToSlot(0);
    QTest::keyClick(f.view(), Qt::Key_L, Qt::ControlModifier);
    QVERIFY(f.document().isLocked(0));
    // The action's check mark follows the current entry's lock.
    QVERIFY(f.window->action(QStringLiteral("lock"))->isChecked());
    // Its letters stay, its empty squares take letters, no block goes in.
    press(f.view(), QStringLiteral("X"));
    QCOMPARE(f.gridText(), QStringLiteral("CAT../...../...../...../....."));
    // Square 3 belongs to the locked 1A but was empty when the lock was set.
    f.view()->setCursor(3, true);
    press(f.view(), QStringLiteral("S"));
    QCOMPARE(f.gridText(), QStringLiteral("CATS./...../...../...../....."));
    f.view()->setCursor(1, true);
    // Both keys meet the A at square 1: the full stop would cut the entry, and delete would empty
    // a locked square.
    press(f.view(), QStringLiteral(". DEL"));
    QCOMPARE(f.gridText(), QStringLiteral("CATS./...../...../...../....."));
    // Clearing the unlocked letters keeps the locked entry's.
    f.view()->setCursor(5, true);
    press(f.view(), QStringLiteral("O W L"));
    f.window->action(QStringLiteral("clearUnlocked"))->trigger();
    // OWL in the second row is gone. The S stays although it was typed after locking, because the
    // lock covers the entry and not a set of letters.
    QCOMPARE(f.gridText(), QStringLiteral("CATS./...../...../...../....."));
    QCOMPARE(f.document().puzzle().locked, std::vector<std::string>{"1A"});
}

void GridEditingTest::lockedEntryKeepsItsLength_data()
{
    QTest::addColumn<int>("block"); // the square of the block taken away
    QTest::newRow("before it") << 0;
    QTest::newRow("after it") << 4;
    // Under the half turn 4 and 20 are mates, so taking 20 away would also take 4, the block right
    // after the locked entry.
    QTest::newRow("the mate of one after it") << 20;
}

void GridEditingTest::lockedEntryKeepsItsLength()
{
    QFETCH(int, block);
    GridFixture f;
    QVERIFY(f.ready);
    // Slot 0 is CAT on squares 1 to 3. Without block 0 it would start one square earlier; without
    // block 4 it would be four or more squares long.
    const QString grid = QStringLiteral("#CAT#/...../...../...../#...#");
    f.setGrid(grid);
    f.view()->goToSlot(0);
    QTest::keyClick(f.view(), Qt::Key_L, Qt::ControlModifier);
    QVERIFY(f.document().isLocked(0));
    // A block beside it taken away would make it longer, or move its start
    // and so lose its lock: refused, as a block in it is.
    f.view()->setCursor(block, true);
    press(f.view(), QStringLiteral("."));
    // The whole grid is compared, so a refusal that still took the far mate away would fail too.
    QCOMPARE(f.gridText(), grid);
    QCOMPARE(f.document().puzzle().locked, std::vector<std::string>{"1A"});
    QVERIFY(f.window->statusBar()->currentMessage().contains(QLatin1String("locked")));
}

void GridEditingTest::ctrlTabGoesThroughTheWindow()
{
    GridFixture f;
    QVERIFY(f.ready);
    f.setGrid(blank(5, 5));
    f.view()->setFocus();
    const int cursor = f.view()->cursorSquare();
    // Tab is the grid's (the next entry); Ctrl+Tab leaves it, and the
    // other controls' Tab comes back round to it, each stop one that shows.
    QTest::keyClick(f.view(), Qt::Key_Tab, Qt::ControlModifier);
    QWidget* first = QApplication::focusWidget();
    QVERIFY(first != f.view());
    QCOMPARE(first, f.window->clueEditor());
    QCOMPARE(f.view()->cursorSquare(), cursor);
    QList<QWidget*> stops{first};
    // At most ten presses, so a Tab order that never comes back to the grid fails the next check
    // instead of looping for ever.
    for (int i = 0; i < 10 && QApplication::focusWidget() != f.view(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        stops << QApplication::focusWidget();
    }
    QCOMPARE(stops.back(), f.view());
    for (QWidget* stop : stops)
        QVERIFY2(
            !stop->accessibleName().isEmpty(),
            qPrintable(QStringLiteral("an unnamed stop: %1").arg(stop->metaObject()->className())));
    // The casts are needed because the list holds QWidget pointers and the accessors return
    // derived types.
    QVERIFY(stops.contains(static_cast<QWidget*>(f.window->candidateList())));
    QVERIFY(stops.contains(static_cast<QWidget*>(f.window->clueList())));
    // Back the other way.
    QTest::keyClick(f.view(), Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier);
    // The last stop is the grid itself, so the one before it is where going backwards must land.
    QCOMPARE(QApplication::focusWidget(), stops[stops.size() - 2]);
    QCOMPARE(f.view()->cursorSquare(), cursor);
}

void GridEditingTest::shiftArrowsAndDragSelect()
{
    GridFixture f;
    QVERIFY(f.ready);
    f.setGrid(QStringLiteral("ABCDE/FGHIJ/...../...../....."));
    f.view()->setCursor(1, true);
    QTest::keyClick(f.view(), Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(f.view(), Qt::Key_Down, Qt::ShiftModifier);
    // The selection is the rectangle between the square where Shift was first used, 1, and the
    // cursor, now 7.
    QCOMPARE(f.view()->selectedSquares(), (std::vector<int>{1, 2, 6, 7}));
    QTest::keyClick(f.view(), Qt::Key_Delete);
    QCOMPARE(f.gridText(), QStringLiteral("A..DE/F..IJ/...../...../....."));
    // A plain arrow starts afresh from where it lands.
    QTest::keyClick(f.view(), Qt::Key_Right);
    // The plain arrow took the cursor from 7 to 8, and that is the new anchor.
    QTest::keyClick(f.view(), Qt::Key_Right, Qt::ShiftModifier);
    QCOMPARE(f.view()->selectedSquares(), (std::vector<int>{8, 9}));
    const auto centre = [&](int row, int column) {
        return f.view()->visualRect(f.view()->gridModel()->index(row, column)).center();
    };
    QTest::mousePress(f.view()->viewport(), Qt::LeftButton, {}, centre(2, 0));
    QTest::mouseMove(f.view()->viewport(), centre(3, 1));
    QTest::mouseRelease(f.view()->viewport(), Qt::LeftButton, {}, centre(3, 1));
    // The drag runs from square 10 to square 16, and those are two opposite corners.
    QCOMPARE(f.view()->selectedSquares(), (std::vector<int>{10, 11, 15, 16}));
}

void GridEditingTest::cluesFollowTheirEntryWhenBlocksRenumber()
{
    GridFixture f;
    QVERIFY(f.ready);
    f.setGrid(blank(5, 5));
    // Without this, the block at the top right would bring a mate at the bottom left.
    f.window->action(QStringLiteral("symmetryNone"))->trigger();
    f.view()->goToSlot(1); // 6A, the second row
    QCOMPARE(QString::fromStdString(f.document().slotList()[1].name()), QStringLiteral("6A"));
    f.window->clueEditor()->setFocus();
    QTest::keyClicks(f.window->clueEditor(), QStringLiteral("Second row"));
    // The clue reaches the puzzle as it is typed, before Enter.
    QCOMPARE(f.document().puzzle().clues.at("6A"), "Second row");
    // A block at the top right renumbers the row below: its clue goes with it.
    f.view()->setFocus();
    f.view()->setCursor(4, true);
    press(f.view(), QStringLiteral("."));
    const auto clues = f.document().puzzle().clues;
    QCOMPARE(clues.size(), std::size_t{1});
    // With square 4 a block, the top row uses only the numbers 1 to 4, so the second row becomes
    // 5A. The size of 1 shows that no copy stays under "6A".
    QCOMPARE(clues.begin()->first, "5A");
    QCOMPARE(clues.begin()->second, "Second row");
    // Typing the clue was one step of the undo.
    QTest::keyClick(f.view(), Qt::Key_Z, Qt::ControlModifier);
    // The first undo took back the block, this one the whole clue, though it was typed in ten key
    // presses.
    QTest::keyClick(f.view(), Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(f.document().puzzle().clues.empty());
}

void GridEditingTest::titleTellsUnsavedChanges()
{
    GridFixture f;
    QVERIFY(f.ready);
    // Read from the QWindow, which has the title as the window system gets it; QWidget's
    // windowTitle() would keep a "[*]" placeholder as written.
    QCOMPARE(f.window->windowHandle()->title(), QStringLiteral("Untitled - Lexorin! Grid"));
    press(f.view(), QStringLiteral("A"));
    QCOMPARE(f.window->windowHandle()->title(), QStringLiteral("Untitled* - Lexorin! Grid"));
    QTest::keyClick(f.view(), Qt::Key_Z, Qt::ControlModifier);
    // Undoing back to the starting state takes the star away again, so the mark follows the undo
    // history and not merely the fact that something was typed.
    QCOMPARE(f.window->windowHandle()->title(), QStringLiteral("Untitled - Lexorin! Grid"));
}

void GridEditingTest::closingWithUnsavedChangesAsks()
{
    GridFixture f;
    QVERIFY(f.ready);
    press(f.view(), QStringLiteral("A"));
    QString asked;
    const auto answer = [&](QMessageBox::StandardButton button) {
        // Has to be set up before close(), which does not return until the box is answered. The
        // button is captured by value because it is a parameter that is gone by then, while asked
        // lives as long as the test.
        whenModalOpens(f.window, [&asked, button](QWidget* box) {
            auto* message = qobject_cast<QMessageBox*>(box);
            // A failure here returns from this lambda only, not from the test.
            QVERIFY(message);
            asked = message->text();
            message->button(button)->click();
        });
    };
    answer(QMessageBox::Cancel);
    QVERIFY(!f.window->close());
    QVERIFY(asked.contains(QStringLiteral("Untitled")));
    QVERIFY(f.window->isVisible());
    QCOMPARE(f.gridText().left(1), QStringLiteral("A"));

    // Emptied so that the check further down proves a second question and does not pass on the
    // first one's text.
    asked.clear();
    answer(QMessageBox::Discard);
    // A QPointer turns null when its object is deleted, which a plain pointer could not show.
    QPointer<GridWindow> window = f.window;
    QVERIFY(window->close());
    QVERIFY(!asked.isEmpty());
    // The deletion can come on a later turn of the event loop than close(), hence the waiting
    // check.
    QTRY_VERIFY(!window); // closed, and gone
    // Nothing was kept for a next start: the user chose to discard.
    QVERIFY(GridKeeper::leftBehind(f.dataFolder()).empty());
}

QTEST_MAIN(GridEditingTest)
#include "tst_grid_editing.moc"
