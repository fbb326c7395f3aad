// Clues and what a screen reader gets: the list "Clues", Across then Down,
// the current clue's line, the WordNet meanings of a complete entry, and the
// grid as a table of named cells.
#include "GridFixture.h"
#include "WordNetMeanings.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>

// Drives a grid window through key presses, mouse clicks and the clipboard, then compares the clue
// list, the clue editor, the labels and the accessibility interfaces with the document behind
// them. Each test builds its own GridFixture and checks f.ready first, because a failed QVERIFY
// returns from the test and so nothing below it runs on an unready window. Slots count from 0 with
// the across entries first, while rows of the clue list count the headings too: across slot n is
// row n + 1, down slot n is row n + 2.
class GridCluesTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this once, ahead of the tests, so it is done before the first window is built.
    void initTestCase() { GridFixture::isolateSettings(); }
    void clueListAcrossThenDown();
    void clueLineEditsTheCurrentClue();
    void aPastedLineBreakBecomesABlank();
    void aPastedControlCharacterIsLeftOut();
    void aClueClickedGoesToItsSlot();
    void meaningsOfACompleteEntry();
    void screenReadersGetNamedCellsAndLists();
    void screenReadersHearTheStatusAndMeanings();
    void aSmallerGridAfterALargeOne();
};

namespace {

QStringList clueLines(GridWindow* window)
{
    return GridFixture::rowsOf(window->clueList());
}

} // namespace

void GridCluesTest::clueListAcrossThenDown()
{
    GridFixture f;
    QVERIFY(f.ready);
    // The top row starts 1, 2 and 3. Row two starts 4 across at its left and, under the block, 5
    // down at its right; 6 and 7 open the last two rows.
    f.setGrid(QStringLiteral("...#/..../..../#..."));
    f.document().setClue(0, QStringLiteral("Feline"));
    // Slots 0 to 3 are 1A, 4A, 6A and 7A, and slot 4 is 1D, so slot 5 is 2D.
    f.document().setClue(5, QStringLiteral("Rodent"));
    // An entry without a clue still has its row, with the number and the length only.
    QCOMPARE(clueLines(f.window),
             (QStringList{"Across", "1. Feline (3)", "4. (4)", "6. (4)", "7. (3)", "Down", "1. (3)",
                          "2. Rodent (4)", "3. (4)", "5. (3)"}));
    QCOMPARE(f.window->clueList()->accessibleName(), QStringLiteral("Clues"));
}

void GridCluesTest::clueLineEditsTheCurrentClue()
{
    GridFixture f;
    QVERIFY(f.ready);
    f.setGrid(QStringLiteral("...#/..../..../#..."));
    QTest::keyClick(f.view(), Qt::Key_Tab); // 4A
    QTest::keyClick(f.view(), Qt::Key_E, Qt::ControlModifier);
    QVERIFY(f.window->clueEditor()->hasFocus());
    // The blank and the full stop matter here: in the grid they would turn the direction and place
    // a block. The unchanged grid text below proves that the editor kept both.
    QTest::keyClicks(f.window->clueEditor(), QStringLiteral("Space. Not a block"));
    QTest::keyClick(f.window->clueEditor(), Qt::Key_Return);
    QCOMPARE(f.document().clue(1), QStringLiteral("Space. Not a block"));
    QCOMPARE(clueLines(f.window).at(2), QStringLiteral("4. Space. Not a block (4)"));
    QCOMPARE(f.gridText(), QStringLiteral("...#/..../..../#..."));
    // Enter went back to the grid, on to the next slot.
    QVERIFY(f.view()->hasFocus());
    QCOMPARE(f.view()->currentSlot(), 2);
    // The editor now stands for slot 2, 6A, which has no clue yet.
    QVERIFY(f.window->clueEditor()->text().isEmpty());
    // The clue was one step.
    QTest::keyClick(f.view(), Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(f.document().clue(1).isEmpty());
}

void GridCluesTest::aPastedLineBreakBecomesABlank()
{
    GridFixture f;
    QVERIFY(f.ready);
    // The block in the centre leaves four entries of three squares, and slot 0 is 1A.
    f.setGrid(QStringLiteral("C../.#./..."));
    // Text copied from a page or a document often ends a line, or holds two.
    QGuiApplication::clipboard()->setText(QStringLiteral("Feline\r\n  friend\n"));
    QTest::keyClick(f.window, Qt::Key_E, Qt::ControlModifier);
    QCOMPARE(QApplication::focusWidget(), f.window->clueEditor());
    QTest::keyClick(f.window->clueEditor(), Qt::Key_V, Qt::ControlModifier);
    // The line break and the two blanks after it shrink to one blank, and the break at the end
    // leaves nothing behind. The document has the clue without Enter being pressed.
    QCOMPARE(f.document().clue(0), QStringLiteral("Feline friend"));
    QCOMPARE(f.window->clueEditor()->text(), QStringLiteral("Feline friend"));
    QCOMPARE(clueLines(f.window).at(1), QStringLiteral("1. Feline friend (3)"));

    // The puzzle's one-line properties too; the notes keep their lines.
    QGuiApplication::clipboard()->setText(QStringLiteral("Pets\n"));
    // Set before the action is triggered, because trigger() does not come back until the dialog is
    // closed; the timer then fires inside the dialog's own event loop.
    QTimer::singleShot(0, f.window, [] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        // This counts on the title being the first line edit found in the dialog. value(0) gives
        // null rather than failing when there is none.
        auto* title = dialog->findChildren<QLineEdit*>().value(0);
        if (title) {
            title->setFocus();
            title->paste();
        }
        // Accepted even when no line edit was found, or the test would hang in trigger().
        dialog->accept();
    });
    f.window->action(QStringLiteral("properties"))->trigger();
    QCOMPARE(f.document().title(), QStringLiteral("Pets"));
    f.document().setInfo(QStringLiteral("Pets"), QString(), QString(),
                         QStringLiteral("Line one\nline two"));
    QCOMPARE(f.document().notes(), QStringLiteral("Line one\nline two"));
}

void GridCluesTest::aPastedControlCharacterIsLeftOut()
{
    GridFixture f;
    QVERIFY(f.ready);
    f.setGrid(QStringLiteral("C../.#./..."));
    // Text from a terminal: colours and a bell, which no file keeps.
    QGuiApplication::clipboard()->setText(QStringLiteral("Feline\x1b[1m\a\tfriend\u0085"));
    // Ctrl+E has to come first: it moves the focus to the clue editor and leaves 1A as the entry
    // whose clue is edited.
    QTest::keyClick(f.window, Qt::Key_E, Qt::ControlModifier);
    QTest::keyClick(f.window->clueEditor(), Qt::Key_V, Qt::ControlModifier);
    // The escape, the bell and U+0085 are gone. The tab stays, and so does "[1m", which is plain
    // text once its escape is taken out.
    const QString shown = QStringLiteral("Feline[1m\tfriend");
    QCOMPARE(f.document().clue(0), shown);
    // setInfo is given the text directly, without a line edit between, so here it is the document
    // that drops the characters. The notes lose \x7f but keep their line break.
    f.document().setInfo(QStringLiteral("Pets\x1b"), QString(), QString(),
                         QStringLiteral("Line one\x7f\nline two"));
    QCOMPARE(f.document().title(), QStringLiteral("Pets"));
    QCOMPARE(f.document().notes(), QStringLiteral("Line one\nline two"));
    // Saved and read again, it is what the window showed, without a remark.
    const auto bytes = gridfiles::puzzleBytes(f.document().puzzle(), gridfiles::Format::Ipuz);
    // std::get throws if puzzleBytes gave the other alternative of its result, so a failed write
    // ends the test here.
    const auto read = gridfiles::parsePuzzle(std::get<std::string>(bytes));
    const auto& again = std::get<gridfiles::PuzzleRead>(read);
    QVERIFY(again.warnings.empty());
    // Clues are keyed by the entry's name, not by its slot; at() throws if "1A" was not read back.
    QCOMPARE(QString::fromStdString(again.puzzle.clues.at("1A")), shown);
}

void GridCluesTest::aClueClickedGoesToItsSlot()
{
    GridFixture f;
    QVERIFY(f.ready);
    f.setGrid(QStringLiteral("...#/..../..../#..."));
    QListView* list = f.window->clueList();
    // Row 7 comes after "Across", its four clues, "Down" and 1D.
    const QRect down2 = list->visualRect(list->model()->index(7, 0)); // "2. (4)", down
    // visualRect is in the viewport's coordinates, so the click goes to the viewport and not to
    // the list itself.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, down2.center());
    QCOMPARE(f.view()->cursorSquare(), 1);
    QVERIFY(!f.view()->across());
    QCOMPARE(f.window->clueEditor()->accessibleName(), QStringLiteral("Clue 2D"));
}

void GridCluesTest::meaningsOfACompleteEntry()
{
    // Declared before the fixture, which is given its address: locals are destroyed in reverse
    // order, so it outlives the window.
    WordNetMeanings wordNet;
    GridFixture f(QString(), &wordNet);
    QVERIFY(f.ready);
    f.setGrid(QStringLiteral("ABLE/..../..../...."));
    // As lexorin-dict define ABLE gives its first sense.
    QTRY_VERIFY(f.window->meaningsLabel()->text().contains(
        QStringLiteral("having the necessary means or skill")));
    QTest::keyClick(f.view(), Qt::Key_Tab);
    // The second row is empty, so the entry Tab goes to has no meaning to show and the old one
    // must not stay. The label may change later than the key press, hence the waiting check.
    QTRY_VERIFY(f.window->meaningsLabel()->text().isEmpty());
}

void GridCluesTest::screenReadersGetNamedCellsAndLists()
{
    GridFixture f;
    QVERIFY(f.ready);
    f.setGrid(QStringLiteral("C..#/..../..../#..."));
    QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(f.view());
    QVERIFY(grid);
    QCOMPARE(grid->role(), QAccessible::Table);
    QCOMPARE(grid->text(QAccessible::Name), QStringLiteral("Grid"));
    QAccessibleTableInterface* table = grid->tableInterface();
    QVERIFY(table);
    QCOMPARE(table->rowCount(), 4);
    QCOMPARE(table->columnCount(), 4);
    const auto name = [table](int row, int column) {
        return table->cellAt(row, column)->text(QAccessible::Name);
    };
    // A cell's name is its number, if an entry starts there, then its letter, "blank" or "block".
    // Square (1, 1) starts no entry, so it has no number.
    QCOMPARE(name(0, 0), QStringLiteral("1 C"));
    QCOMPARE(name(0, 1), QStringLiteral("2 blank"));
    QCOMPARE(name(0, 3), QStringLiteral("block"));
    QCOMPARE(name(1, 1), QStringLiteral("blank"));
    QCOMPARE(f.window->candidateList()->accessibleName(), QStringLiteral("Candidates"));
    // The list must be filled before its children are counted.
    QVERIFY(f.waitForCandidates());
    QAccessibleInterface* candidates =
        QAccessible::queryAccessibleInterface(f.window->candidateList());
    QVERIFY(candidates->childCount() > 0);
    QVERIFY(candidates->child(0)->text(QAccessible::Name).contains(QStringLiteral(", score ")));
    // Every action is in a menu with a shortcut.
    for (QAction* action : f.window->findChildren<QAction*>()) {
        // Menus' own actions and separators are QActions too and have no shortcut; only actions
        // with an object name are held to the rule.
        if (action->objectName().isEmpty())
            continue;
        QVERIFY2(!action->shortcut().isEmpty(), qPrintable(action->objectName()));
        bool inMenu = false;
        // An action can be on several widgets, such as a tool bar and a menu; one menu among them
        // is enough.
        for (QObject* widget : action->associatedObjects())
            inMenu = inMenu || qobject_cast<QMenu*>(widget);
        QVERIFY2(inMenu, qPrintable(action->objectName()));
    }
}

void GridCluesTest::screenReadersHearTheStatusAndMeanings()
{
    WordNetMeanings wordNet;
    GridFixture f(QString(), &wordNet);
    QVERIFY(f.ready);
    f.setGrid(QStringLiteral("ABLE/..../..../...."));
    QVERIFY(f.waitForCandidates());
    QTRY_VERIFY(!f.window->meaningsLabel()->text().isEmpty());
    // What a reader reads of each label is its text, not what it is for.
    const auto heard = [](QWidget* label) {
        return QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name);
    };
    // The entry is already complete, which leaves one candidate, and the word is in the singular.
    QCOMPARE(heard(f.window->candidateStatus()), QStringLiteral("1A: 1 candidate"));
    QVERIFY(heard(f.window->stuckStatus()).contains(QStringLiteral("candidates")));
    QVERIFY(
        heard(f.window->meaningsLabel()).contains(QStringLiteral("having the necessary means")));
    QVERIFY(!QAccessible::queryAccessibleInterface(f.window->meaningsLabel())
                 ->text(QAccessible::Description)
                 .isEmpty());
}

void GridCluesTest::aSmallerGridAfterALargeOne()
{
    GridFixture f;
    QVERIFY(f.ready);
    // The last clue of a 15 x 15 current, then a grid of a few slots: the
    // lists follow the new grid, the old rows are asked for nothing.
    f.view()->goToSlot(static_cast<int>(f.document().slotList().size()) - 1);
    // Down comes last in the list, so the last slot is also the last row.
    QCOMPARE(f.window->clueList()->currentIndex().row(),
             f.window->clueList()->model()->rowCount() - 1);
    f.setGrid(QStringLiteral("C../.#./..."));
    QCOMPARE(clueLines(f.window),
             (QStringList{"Across", "1. (3)", "3. (3)", "Down", "1. (3)", "2. (3)"}));
    QCOMPARE(f.view()->currentSlot(), 0);
    // Row 0 is the heading "Across", so slot 0 is row 1.
    QCOMPARE(f.window->clueList()->currentIndex().row(), 1);
}

QTEST_MAIN(GridCluesTest)
#include "tst_grid_clues.moc"
