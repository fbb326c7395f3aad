// Fill and Fill Selection from the window: the same fill as `lexorin-dict
// fill` for the same seed, one undo step, the letters outside a selection
// kept, a grid with no fill left as it was with the slot named, and Cancel.
#include "GridFixture.h"
#include "ModalBoxes.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QListView>
#include <QMessageBox>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTimer>

// Starts fills by their shortcuts and checks the grid, the undo stack, the status bar and the
// boxes once the window reports the end. A fill runs on while the event loop turns, so a test can
// type or cancel in between, and its result arrives through fillFinished. Boxes that tell an
// outcome are modal and are closed by a timer set up before the fill starts. The expected letters
// come from a run of the command line tool with the same rows and seed.
class GridFillTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { GridFixture::isolateSettings(); }
    void sameFillAsTheCommandLine_data();
    void sameFillAsTheCommandLine();
    void fillIsOneUndoStep();
    void fillSelectionKeepsTheRest();
    void aSelectionWithNoEmptySquareSaysSo();
    void noFillNamesTheSlotAndChangesNothing();
    void cancelLeavesTheGridAsItWas();
    void anEditDuringTheFillIsKept_data();
    void anEditDuringTheFillIsKept();
    void noProgressOutlivesItsFill_data();
    void noProgressOutlivesItsFill();

private:
    // Starts the fill by its shortcut and waits for its end.
    static bool fillByKeys(GridFixture& f, Qt::KeyboardModifiers modifiers);
};

namespace {

// Turns the tool's output, one row to a line, into the form gridText() uses. Trimming comes first:
// "CAB\nO#I\n" becomes "CAB/O#I", where replacing first would leave a slash at the end.
QString commandLineFill(const QString& rows, int seed)
{
    return GridFixture::commandLine(QStringLiteral("fill"), rows,
                                    {QStringLiteral("--seed"), QString::number(seed)})
        .trimmed()
        .replace(QLatin1Char('\n'), QLatin1Char('/'));
}

// Changes a copy of the current settings and hands it back whole, so the settings not named here
// stay as they are. It has to be called before the fill starts.
void setSeed(GridFixture& f, int seed, int seconds = 60)
{
    GridSettings settings = f.workspace->settings();
    settings.seed = static_cast<std::uint64_t>(seed);
    settings.fillSeconds = seconds;
    f.workspace->setSettings(settings);
}

} // namespace

bool GridFillTest::fillByKeys(GridFixture& f, Qt::KeyboardModifiers modifiers)
{
    QSignalSpy finished(f.window, &GridWindow::fillFinished);
    QTest::keyClick(f.view(), Qt::Key_F, modifiers);
    // QSignalSpy::wait counts signals that arrive after it is called. The window must therefore
    // report the end later, from the event loop, and not within the key click, even when there is
    // nothing to fill. False means that 60 seconds passed without a report.
    return finished.wait(60000);
}

void GridFillTest::sameFillAsTheCommandLine_data()
{
    QTest::addColumn<QString>("grid");
    QTest::addColumn<int>("seed");
    QTest::newRow("small") << "C../.#./..." << 1;
    QTest::newRow("themed 15 x 15")
        << GridFixture::benchGrid(QStringLiteral("american15.txt")) << 0;
    QTest::newRow("open 5 x 5, letter by letter")
        << GridFixture::benchGrid(QStringLiteral("open5.txt")) << 3;
}

void GridFillTest::sameFillAsTheCommandLine()
{
    QFETCH(QString, grid);
    QFETCH(int, seed);
    GridFixture f;
    QVERIFY(f.ready);
    setSeed(f, seed);
    f.setGrid(grid);
    QVERIFY(fillByKeys(f, Qt::ControlModifier | Qt::ShiftModifier));
    const QString expected = commandLineFill(grid, seed);
    // An empty result means that the tool gave no output; checking it here keeps that apart from a
    // real difference between the two fills.
    QVERIFY(!expected.isEmpty());
    QCOMPARE(f.gridText(), expected);
}

void GridFillTest::fillIsOneUndoStep()
{
    GridFixture f;
    QVERIFY(f.ready);
    setSeed(f, 0);
    f.setGrid(QStringLiteral("C..../...../...../...../....."));
    QTest::keyClick(f.view(), Qt::Key_Right);
    // The typed letter puts a step on the undo stack before the fill. Undoing the fill must bring
    // back "CA..." in the first row, not the "C...." the test began with.
    QTest::keyClicks(f.view(), QStringLiteral("A"));
    const QString before = f.gridText();
    const int steps = f.document().undoStack()->count();
    QVERIFY(fillByKeys(f, Qt::ControlModifier | Qt::ShiftModifier));
    const QString filled = f.gridText();
    QVERIFY(!filled.contains(QLatin1Char('.')));
    QVERIFY(filled.startsWith(QLatin1String("CA")));
    QCOMPARE(f.document().undoStack()->count(), steps + 1);
    QTest::keyClick(f.view(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(f.gridText(), before);
    QTest::keyClick(f.view(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(f.gridText(), filled);
}

void GridFillTest::fillSelectionKeepsTheRest()
{
    GridFixture f;
    QVERIFY(f.ready);
    setSeed(f, 0);
    const QString grid = GridFixture::benchGrid(QStringLiteral("themeless15.txt"));
    f.setGrid(grid);
    // The top left corner, by Shift and the arrows.
    f.view()->setCursor(1, true);
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(f.view(), Qt::Key_Right, Qt::ShiftModifier);
    for (int i = 0; i < 2; ++i)
        QTest::keyClick(f.view(), Qt::Key_Down, Qt::ShiftModifier);
    const std::vector<int> selected = f.view()->selectedSquares();
    // The start square and five to its right make six columns, and two rows more make three: 6 x 3
    // = 18.
    QCOMPARE(selected.size(), std::size_t{18});
    QVERIFY(fillByKeys(f, Qt::ControlModifier | Qt::AltModifier));
    const QString after = f.gridText();
    // Without the slashes, a character's place in the text is the number of its square, counted
    // row by row as in selected. In a grid 15 wide, place 16 is the second square of the second
    // row. A copy is made because remove() changes the string in place.
    const QString rowsBefore = QString(grid).remove(QLatin1Char('/'));
    const QString rowsAfter = QString(after).remove(QLatin1Char('/'));
    for (int q = 0; q < rowsAfter.size(); ++q) {
        const bool chosen = std::find(selected.begin(), selected.end(), q) != selected.end();
        if (chosen)
            QVERIFY2(rowsAfter[q].isLetter(), qPrintable(after));
        else
            QCOMPARE(rowsAfter[q], rowsBefore[q]);
    }
    // The entry wholly in the selection is a word of the dictionary.
    QVERIFY(f.waitForCandidates());
    f.view()->goToSlot(0);
    // With its letters all in place, the slot has a single candidate, the word itself. The valid
    // score checked next is what shows that the dictionary has it.
    QCOMPARE(f.window->candidateList()->model()->rowCount(), 1);
    QVERIFY(
        f.window->candidateList()->model()->index(0, 0).data(CandidateModel::ScoreRole).isValid());
}

void GridFillTest::aSelectionWithNoEmptySquareSaysSo()
{
    GridFixture f;
    QVERIFY(f.ready);
    f.setGrid(QStringLiteral("CAT/.../..."));
    f.view()->setCursor(1, true);
    const int steps = f.document().undoStack()->count();
    // Even a fill with nothing to do has to report its end; otherwise this would wait for the full
    // minute and fail.
    QVERIFY(fillByKeys(f, Qt::ControlModifier | Qt::AltModifier));
    QCOMPARE(f.gridText(), QStringLiteral("CAT/.../..."));
    QCOMPARE(f.document().undoStack()->count(), steps);
    const QString said = f.window->statusBar()->currentMessage();
    QVERIFY2(said.contains(QLatin1String("no empty square")), qPrintable(said));
}

void GridFillTest::noFillNamesTheSlotAndChangesNothing()
{
    GridFixture f;
    QVERIFY(f.ready);
    const QString grid = QStringLiteral("QZX../...../...../...../.....");
    f.setGrid(grid);
    // The box comes once the fill has ended, from the window's own loop.
    QString said;
    QTimer watch;
    watch.setInterval(20);
    // The box blocks the code that opened it, so it is read and closed from a timer, which goes on
    // firing in the box's own event loop. The locals captured by reference outlive the timer,
    // which is declared after the text.
    connect(&watch, &QTimer::timeout, this, [&] {
        if (auto* message = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            said = message->text();
            watch.stop();
            message->accept();
        }
    });
    watch.start();
    QVERIFY(fillByKeys(f, Qt::ControlModifier | Qt::ShiftModifier));
    QCOMPARE(said, QStringLiteral("No fill: 1A has no word that fits its crossings. Nothing was "
                                  "changed."));
    QCOMPARE(f.gridText(), grid);
    QVERIFY(!f.document().isModified());
}

void GridFillTest::noProgressOutlivesItsFill_data()
{
    QTest::addColumn<QString>("grid");
    QTest::addColumn<bool>("box"); // the outcome is told in a box
    QTest::newRow("no fill") << "QZX../...../...../...../....." << true;
    QTest::newRow("filled") << "C../.#./..." << false;
}

void GridFillTest::noProgressOutlivesItsFill()
{
    QFETCH(QString, grid);
    QFETCH(bool, box);
    GridFixture f;
    QVERIFY(f.ready);
    f.setGrid(grid);
    // A fill that ends at once shows no progress, then or later: none over
    // the box that tells its outcome, none after it.
    const auto progressShown = [&f] {
        // A progress dialog may exist without being on screen, so visibility is what counts, not
        // whether one is found.
        for (auto* progress : f.window->findChildren<QProgressDialog*>())
            if (progress->isVisible())
                return true;
        return false;
    };
    bool shownWithBox = false, told = false;
    QTimer watch;
    watch.setInterval(20);
    connect(&watch, &QTimer::timeout, this, [&] {
        if (auto* message = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            // Stopped before the wait below, which runs the event loop: another tick would find
            // the same box still open and enter this function a second time.
            watch.stop();
            told = true;
            // Longer than a progress dialog waits before it shows.
            QTest::qWait(700);
            // Looked up while the box is still open, since closing it first would hide a progress
            // dialog that had appeared over it.
            shownWithBox = progressShown();
            message->accept();
        }
    });
    watch.start();
    QVERIFY(fillByKeys(f, Qt::ControlModifier | Qt::ShiftModifier));
    // When no box comes, this is the wait in which a late progress dialog would show itself. With
    // a box, the 700 ms have already passed inside the timer's function, and 50 are enough for
    // what follows its closing.
    QTest::qWait(box ? 50 : 700);
    QCOMPARE(told, box);
    QVERIFY(!shownWithBox);
    QVERIFY(!progressShown());
}

void GridFillTest::cancelLeavesTheGridAsItWas()
{
    GridFixture f;
    QVERIFY(f.ready);
    // The short limit matters after the cancel: the engine's threads may run on until their
    // deadline, and three seconds lie well within the ten allowed for them at the end.
    setSeed(f, 0, 3);
    // An open 11 x 11 has no fill the filler finds soon.
    QStringList rows;
    for (int r = 0; r < 11; ++r)
        rows << QString(11, QLatin1Char('.'));
    const QString grid = rows.join(QLatin1Char('/'));
    f.setGrid(grid);
    QTest::keyClick(f.view(), Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(f.window->filling());
    QProgressDialog* progress = nullptr;
    // The dialog is looked up again at each try, because it may not exist yet, or exist unseen,
    // just after the fill starts. The pointer kept is the one found visible.
    QTRY_VERIFY((progress = f.window->findChild<QProgressDialog*>()) && progress->isVisible());
    QSignalSpy finished(f.window, &GridWindow::fillFinished);
    QPushButton* cancel = progress->findChild<QPushButton*>();
    QVERIFY(cancel);
    cancel->click();
    // No wait comes before this check: the click itself has to end the fill for the window and
    // send the signal, without staying for the engine's threads.
    QCOMPARE(finished.count(), 1);
    QVERIFY(!f.window->filling());
    QCOMPARE(f.gridText(), grid);
    QVERIFY(!f.document().isModified());
    // The window takes keys again at once.
    QTest::keyClicks(f.view(), QStringLiteral("A"));
    QVERIFY(f.gridText().startsWith(QLatin1Char('A')));
    // The engine's threads end by their deadline.
    QTRY_VERIFY_WITH_TIMEOUT(FillJob::running() == 0, 10000);
}

void GridFillTest::anEditDuringTheFillIsKept_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("edited"); // the grid after the keys
    QTest::newRow("a letter typed") << "Q"
                                    << "Q..../...../...../...../.....";
    // Placing a block also places its partner under a half turn: square 0 of a 5 x 5 grid goes
    // with square 24 - 0 = 24, the last one.
    QTest::newRow("a block placed") << "."
                                    << "#..../...../...../...../....#";
}

void GridFillTest::anEditDuringTheFillIsKept()
{
    QFETCH(QString, keys);
    QFETCH(QString, edited);
    GridFixture f;
    QVERIFY(f.ready);
    setSeed(f, 0);
    f.setGrid(QStringLiteral("...../...../...../...../....."));
    f.view()->setCursor(0, true);
    QSignalSpy finished(f.window, &GridWindow::fillFinished);
    QTest::keyClick(f.view(), Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
    // The keys have to arrive while the fill is running; had it ended already, the test would only
    // show typing into a filled grid.
    QVERIFY(f.window->filling());
    // Before the progress shows, the grid still takes keys; the fill, made
    // for the grid as it was, must not then overwrite what they did.
    QTest::keyClicks(f.view(), keys);
    QCOMPARE(f.gridText(), edited);
    // Typing does not end the fill: its end is still to come here, and the check after it shows
    // that the late result was dropped.
    QVERIFY(finished.wait(60000));
    QCOMPARE(f.gridText(), edited);
    QVERIFY(f.window->statusBar()->currentMessage().contains(QLatin1String("changed")));
}

QTEST_MAIN(GridFillTest)
#include "tst_grid_fill.moc"
