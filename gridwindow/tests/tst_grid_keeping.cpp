// An unsaved grid kept against a crash and offered back at the next start:
// kept in the user's data folder, offered only when its window is gone,
// recovered unsaved, discarded or left for later as the user answers.
#include "GridFixture.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QWindow>

class GridKeepingTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { GridFixture::isolateSettings(); }
    void keptOnlyWhileUnsaved();
    void aCopyThatCannotBeWrittenIsSaid();
    void recoveredAfterACrash_data();
    void recoveredAfterACrash();
    void aRunningWindowsGridIsNotOffered();
    void quittingUnaskedKeepsTheGrid();
    void theSessionsEnd_data();
    void theSessionsEnd();
};

namespace {

// Leaves the window's kept grid as a crash does: its lock held by a process
// that died.
bool crash(GridFixture& f)
{
    GridKeeper& keeper = f.window->keeper();
    const QString copy = keeper.copyFile();
    if (copy.isEmpty())
        return false;
    keeper.leaveForNextStart();
    const QFileInfo info(copy);
    QProcess holder;
    holder.start(QStringLiteral(LOCK_HOLDER),
                 {info.dir().filePath(info.completeBaseName() + QStringLiteral(".lock"))});
    holder.waitForFinished(10000);
    return holder.exitStatus() == QProcess::CrashExit;
}

// Answers the next message box with the button whose text contains `answer`.
void answerNextBox(QObject* context, const QString& answer, QString* text)
{
    auto* watch = new QTimer(context);
    watch->setInterval(10);
    QObject::connect(watch, &QTimer::timeout, context, [=] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        watch->deleteLater();
        *text = box->text();
        for (QAbstractButton* button : box->buttons())
            if (button->text().remove(QLatin1Char('&')).contains(answer))
                button->click();
    });
    watch->start();
}

} // namespace

void GridKeepingTest::keptOnlyWhileUnsaved()
{
    GridFixture f;
    QVERIFY(f.ready);
    GridKeeper& keeper = f.window->keeper();
    QVERIFY(keeper.keepNow());
    QVERIFY(keeper.copyFile().isEmpty()); // nothing unsaved, nothing kept
    QTest::keyClicks(f.view(), QStringLiteral("AB"));
    QVERIFY(keeper.keepNow());
    const QString copy = keeper.copyFile();
    QVERIFY(copy.startsWith(f.dataFolder() + QStringLiteral("/Unsaved grids/")));
    // ipuz, which holds every part of a puzzle.
    QVERIFY(copy.endsWith(QLatin1String(".ipuz")));
    auto read = PuzzleFiles::read(copy);
    QVERIFY(std::holds_alternative<PuzzleRead>(read));
    QCOMPARE(std::get<PuzzleRead>(read).puzzle.grid.squares, f.document().grid().squares);
    // Undone back to what was opened: the copy goes.
    QTest::keyClick(f.view(), Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(f.view(), Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(!f.document().isModified());
    QVERIFY(!QFile::exists(copy));
    QCOMPARE(GridKeeper::IntervalSeconds, 30);
}

// The folder for the copies cannot be made (a file holds its name): the
// window says that a crash would lose the changes, until a copy is kept.
void GridKeepingTest::aCopyThatCannotBeWrittenIsSaid()
{
    GridFixture f;
    QVERIFY(f.ready);
    const QString folder = GridKeeper::keptFolder(f.dataFolder());
    {
        QFile blocker(folder);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
    }
    GridKeeper& keeper = f.window->keeper();
    QTest::keyClicks(f.view(), QStringLiteral("AB"));
    QVERIFY(!keeper.keepNow());
    const QString said = f.window->statusBar()->currentMessage();
    QVERIFY2(said.startsWith(QStringLiteral("Unsaved changes cannot be kept against a crash: ")),
             qPrintable(said));
    QVERIFY2(said.contains(QDir::toNativeSeparators(folder)), qPrintable(said));
    QVERIFY(keeper.copyFile().isEmpty());

    QVERIFY(QFile::remove(folder));
    QVERIFY(keeper.keepNow());
    QVERIFY(!keeper.copyFile().isEmpty());
    QVERIFY(f.window->statusBar()->currentMessage().isEmpty());
}

void GridKeepingTest::recoveredAfterACrash_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("recovered");
    QTest::addColumn<bool>("stillKept");
    QTest::newRow("recover") << "Recover" << true << true;
    QTest::newRow("discard") << "Discard" << false << false;
    QTest::newRow("later") << "Later" << false << true;
}

void GridKeepingTest::recoveredAfterACrash()
{
    QFETCH(QString, answer);
    QFETCH(bool, recovered);
    QFETCH(bool, stillKept);
    QTemporaryDir folder;
    {
        GridFixture before(folder.path());
        QVERIFY(before.ready);
        QTest::keyClicks(before.view(), QStringLiteral("CRASH"));
        QVERIFY(before.window->keeper().keepNow());
        QVERIFY(crash(before));
    }
    QCOMPARE(GridKeeper::leftBehind(folder.path()).size(), std::size_t{1});

    GridFixture after(folder.path());
    QVERIFY(after.ready);
    QString asked;
    answerNextBox(after.window, answer, &asked);
    after.workspace->offerKeptGrids(after.window);
    QVERIFY2(asked.contains(QStringLiteral("an untitled grid")), qPrintable(asked));
    QCOMPARE(after.workspace->windows().size(), 1);
    if (recovered) {
        QVERIFY(after.gridText().startsWith(QLatin1String("CRASH")));
        QVERIFY(after.document().isModified());
        QCOMPARE(after.window->windowHandle()->title(),
                 QStringLiteral("Untitled* - Lexorin! Grid"));
    } else {
        QVERIFY(!after.gridText().startsWith(QLatin1String("CRASH")));
    }
    // A recovered grid is kept by its new window until saved or discarded.
    const auto left = GridKeeper::leftBehind(folder.path());
    QCOMPARE(QDir(folder.filePath(QStringLiteral("Unsaved grids")))
                     .entryList({QStringLiteral("*.note")}, QDir::Files)
                     .size() == 1,
             stillKept);
    QCOMPARE(left.size(), std::size_t{recovered || !stillKept ? 0u : 1u});
}

void GridKeepingTest::aRunningWindowsGridIsNotOffered()
{
    QTemporaryDir folder;
    GridFixture running(folder.path());
    QVERIFY(running.ready);
    QTest::keyClicks(running.view(), QStringLiteral("OPEN"));
    QVERIFY(running.window->keeper().keepNow());
    QVERIFY(GridKeeper::leftBehind(folder.path()).empty());
}

void GridKeepingTest::quittingUnaskedKeepsTheGrid()
{
    QTemporaryDir folder;
    {
        GridFixture f(folder.path());
        QVERIFY(f.ready);
        QTest::keyClicks(f.view(), QStringLiteral("LATE"));
        // The program goes without its windows' close (the session ended).
    }
    const auto left = GridKeeper::leftBehind(folder.path());
    QCOMPARE(left.size(), std::size_t{1});
    auto read = PuzzleFiles::read(left.front().copy);
    QVERIFY(std::holds_alternative<PuzzleRead>(read));
    QCOMPARE(std::string(std::get<PuzzleRead>(read).puzzle.grid.squares.data(), 4), "LATE");
}

void GridKeepingTest::theSessionsEnd_data()
{
    QTest::addColumn<bool>("mayAsk");
    QTest::addColumn<QString>("answer"); // to the window's question
    QTest::addColumn<bool>("ended");
    QTest::addColumn<bool>("kept"); // the grid, for the next start
    QTest::newRow("no question allowed") << false << "" << true << true;
    QTest::newRow("asked, discarded") << true << "Discard" << true << false;
    QTest::newRow("asked, cancelled") << true << "Cancel" << false << false;
}

void GridKeepingTest::theSessionsEnd()
{
    QFETCH(bool, mayAsk);
    QFETCH(QString, answer);
    QFETCH(bool, ended);
    QFETCH(bool, kept);
    QTemporaryDir folder;
    GridFixture f(folder.path());
    QVERIFY(f.ready);
    QTest::keyClicks(f.view(), QStringLiteral("BYE"));
    QString asked;
    if (mayAsk)
        answerNextBox(f.window, answer, &asked);
    QPointer<GridWindow> window = f.window;
    QCOMPARE(f.workspace->endSession(mayAsk), ended);
    QCOMPARE(asked.isEmpty(), !mayAsk);
    if (ended)
        QTRY_VERIFY(!window);
    else
        QVERIFY(window && window->isVisible());
    QCOMPARE(GridKeeper::leftBehind(folder.path()).size(), std::size_t{kept ? 1u : 0u});
}

QTEST_MAIN(GridKeepingTest)
#include "tst_grid_keeping.moc"
