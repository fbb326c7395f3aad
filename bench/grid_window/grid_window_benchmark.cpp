// The construction window measured as a user meets it, with the shipped main
// dictionary, in one run:
//
// 1. After a typed letter, how long until the current slot's candidates, the
//    red slots and the grey letters are those of the new grid (the window's
//    list and marks set and painted), beside the floor: the engine's
//    candidates of the same grid, called directly on one thread. Wall and
//    processor time, median and 95th percentile, over random letters of
//    candidate words typed on the benchmark grids, 15 x 15 and 21 x 21. Then
//    how long a keypress holds the window's thread, over bursts of letters
//    typed without waiting: typing must never wait for the candidates.
// 2. A fill of each 15 x 15 grid from the window (Grid > Fill) beside
//    `lexorin-dict fill` on the same grid and seed: wall and processor time,
//    and whether the fills are the same.
//
// Usage: grid_window_benchmark MAIN.DIC LEXORIN-DICT GRID-FOLDER [SAMPLES]
//        (QT_QPA_PLATFORM=offscreen, or a display; taskset -c 0,1 to bound it)
#include "GridView.h"
#include "GridWindow.h"
#include "GridWorkspace.h"
#include "Median.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QListView>
#include <QProcess>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <vector>

namespace {

double cpuSeconds(int who)
{
    rusage usage{};
    getrusage(who, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

double percentile(std::vector<double> values, double share)
{
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1,
                           static_cast<std::size_t>(share * static_cast<double>(values.size())))];
}

gridfiles::Puzzle readGrid(const QString& file)
{
    auto read = PuzzleFiles::read(file);
    return std::get<PuzzleRead>(read).puzzle;
}

void pressLetter(GridView* view, char letter)
{
    const QString text{QLatin1Char(letter)};
    QKeyEvent press(QEvent::KeyPress, Qt::Key_A + (letter - 'A'), Qt::NoModifier, text);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_A + (letter - 'A'), Qt::NoModifier, text);
    QCoreApplication::sendEvent(view, &press);
    QCoreApplication::sendEvent(view, &release);
}

// Until the window shows the candidates of its grid as it is now.
void waitForCandidates(GridWindow& window)
{
    while (window.candidateWorker().pending() || !window.gridView()->gridModel()->candidatesFit())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

struct Sample
{
    double wall = 0, cpu = 0;
};

void latencies(GridWorkspace& workspace, GridWindow& window, const QString& file, int samples,
               std::mt19937& random, std::vector<double>& holds)
{
    window.showPuzzle({readGrid(file), PuzzleFormat::Text, {}, {}}, file);
    waitForCandidates(window);
    GridDocument& document = window.document();
    GridView* view = window.gridView();
    std::vector<Sample> typed, floor;
    for (int i = 0; i < samples; ++i) {
        // An empty square of a slot, and a letter a candidate puts there.
        std::vector<int> empty;
        for (std::size_t q = 0; q < document.grid().squares.size(); ++q)
            if (document.grid().squares[q] == lexorin32::Empty &&
                (document.slotAt(static_cast<int>(q), true) >= 0 ||
                 document.slotAt(static_cast<int>(q), false) >= 0))
                empty.push_back(static_cast<int>(q));
        if (empty.empty())
            break;
        const int square = empty[random() % empty.size()];
        view->setCursor(square, random() % 2 == 0);
        const int slot = view->currentSlot();
        const auto& candidates = window.gridView()->gridModel()->candidates();
        const auto words = candidates->words(static_cast<std::size_t>(slot), 20);
        char letter = static_cast<char>('A' + random() % 26);
        if (!words.empty()) {
            const auto& s = document.slotList()[static_cast<std::size_t>(slot)];
            const auto at =
                std::find(s.squares.begin(), s.squares.end(), square) - s.squares.begin();
            letter = words[random() % words.size()].word[static_cast<std::size_t>(at)];
        }

        const double cpu = cpuSeconds(RUSAGE_SELF);
        QElapsedTimer clock;
        clock.start();
        pressLetter(view, letter);
        holds.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
        waitForCandidates(window);
        view->viewport()->repaint();
        window.candidateList()->viewport()->repaint();
        typed.push_back({static_cast<double>(clock.nsecsElapsed()) / 1e6,
                         (cpuSeconds(RUSAGE_SELF) - cpu) * 1e3});

        // The floor: the engine alone on the same grid.
        const std::atomic<bool> never{false};
        const double floorCpu = cpuSeconds(RUSAGE_SELF);
        clock.restart();
        const auto found = findCandidates(workspace.words().words(), document.grid(), never);
        floor.push_back({static_cast<double>(clock.nsecsElapsed()) / 1e6,
                         (cpuSeconds(RUSAGE_SELF) - floorCpu) * 1e3});
        Q_UNUSED(found);

        document.undoStack()->undo();
        waitForCandidates(window);
    }
    const auto column = [](const std::vector<Sample>& s, bool cpu) {
        std::vector<double> v;
        for (const Sample& x : s)
            v.push_back(cpu ? x.cpu : x.wall);
        return v;
    };
    const std::vector<double> wall = column(typed, false), floorWall = column(floor, false);
    std::printf("%-18s %3dx%-3d %5zu  %7.1f %7.1f %7.1f   %7.1f %7.1f   %5.2f\n",
                qPrintable(QFileInfo(file).fileName()), document.width(), document.height(),
                typed.size(), median(wall), percentile(wall, 0.95), median(column(typed, true)),
                median(floorWall), percentile(floorWall, 0.95),
                percentile(wall, 0.95) / percentile(floorWall, 0.95));
}

// Letters typed one after another without waiting, as fast typing sends them.
void bursts(GridWindow& window, const QString& file, std::mt19937& random,
            std::vector<double>& holds)
{
    window.showPuzzle({readGrid(file), PuzzleFormat::Text, {}, {}}, file);
    waitForCandidates(window);
    for (int burst = 0; burst < 20; ++burst) {
        window.gridView()->goToSlot(
            static_cast<int>(random() % window.document().slotList().size()));
        for (int i = 0; i < 8; ++i) {
            QElapsedTimer clock;
            clock.start();
            pressLetter(window.gridView(), static_cast<char>('A' + random() % 26));
            holds.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
            QCoreApplication::processEvents(); // what the window does between two keys
        }
        waitForCandidates(window);
        while (window.document().undoStack()->canUndo())
            window.document().undoStack()->undo();
    }
}

void fills(GridWindow& window, const QString& file, const QString& mainDic, const QString& tool)
{
    window.showPuzzle({readGrid(file), PuzzleFormat::Text, {}, {}}, file);
    waitForCandidates(window);
    double cpu = cpuSeconds(RUSAGE_SELF);
    const double gui = cpuSeconds(RUSAGE_THREAD);
    QElapsedTimer clock;
    clock.start();
    bool done = false;
    const auto connection =
        QObject::connect(&window, &GridWindow::fillFinished, [&done] { done = true; });
    window.fill();
    while (!done)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QObject::disconnect(connection);
    const double windowWall = static_cast<double>(clock.nsecsElapsed()) / 1e9;
    const double windowCpu = cpuSeconds(RUSAGE_SELF) - cpu;
    const double guiCpu = cpuSeconds(RUSAGE_THREAD) - gui;
    QString filled;
    for (int row = 0; row < window.document().height(); ++row) {
        for (int column = 0; column < window.document().width(); ++column)
            filled += QLatin1Char(window.document().grid().at(row, column));
        filled += QLatin1Char('\n');
    }
    window.document().undoStack()->undo();

    cpu = cpuSeconds(RUSAGE_CHILDREN);
    clock.restart();
    QProcess process;
    process.start(tool, {QStringLiteral("fill"), file, QStringLiteral("--main"), mainDic,
                         QStringLiteral("--user"), QStringLiteral("/nonexistent"),
                         QStringLiteral("--seed"), QStringLiteral("0")});
    process.waitForFinished(-1);
    const double toolWall = static_cast<double>(clock.nsecsElapsed()) / 1e9;
    const double toolCpu = cpuSeconds(RUSAGE_CHILDREN) - cpu;
    const bool same = QString::fromLatin1(process.readAllStandardOutput()) == filled;
    std::printf("%-18s  %7.3f %7.3f %7.3f   %7.3f %7.3f   %5.2f %5.2f   %s\n",
                qPrintable(QFileInfo(file).fileName()), windowWall, windowCpu, guiCpu, toolWall,
                toolCpu, windowWall / toolWall, windowCpu / toolCpu,
                same ? "same fill" : "DIFFERENT");
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc < 4) {
        std::fprintf(stderr, "usage: grid_window_benchmark MAIN.DIC LEXORIN-DICT GRID-FOLDER "
                             "[SAMPLES]\n");
        return 2;
    }
    const QString mainDic = QString::fromLocal8Bit(argv[1]);
    const QString tool = QString::fromLocal8Bit(argv[2]);
    const QDir grids(QString::fromLocal8Bit(argv[3]));
    const int samples = argc > 4 ? std::atoi(argv[4]) : 200;
    // Settings and kept grids of the benchmark's own: the seed is 0.
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());

    DictionaryFiles files;
    files.mainFile = mainDic.toStdString();
    files.userFile = "/nonexistent";
    auto loaded = DictionaryWords::load(files);
    if (auto* refused = std::get_if<std::string>(&loaded)) {
        std::fprintf(stderr, "grid_window_benchmark: %s\n", refused->c_str());
        return 1;
    }
    GridWorkspace workspace(std::get<std::shared_ptr<const DictionaryWords>>(std::move(loaded)),
                            home.path(), nullptr);
    workspace.words().waitUntilReady();
    GridWindow* window = workspace.newWindow();
    std::mt19937 random(20270104);

    const QStringList fifteen = {
        QStringLiteral("american15.txt"),   QStringLiteral("themeless15.txt"),
        QStringLiteral("british15.txt"),    QStringLiteral("american15b.txt"),
        QStringLiteral("themeless15b.txt"), QStringLiteral("british15b.txt")};
    const QStringList larger = {QStringLiteral("blocked21.txt"), QStringLiteral("blocked21b.txt")};
    std::printf("After a typed letter, until the candidates and marks are shown (ms)\n");
    std::printf("%-18s %7s %5s  %7s %7s %7s   %7s %7s   %5s\n", "grid", "size", "n", "median",
                "p95", "cpu", "floor", "f.p95", "p95/f");
    std::vector<double> holds;
    for (const QString& name : fifteen + larger)
        latencies(workspace, *window, grids.filePath(name), samples, random, holds);
    for (const QString& name : fifteen)
        bursts(*window, grids.filePath(name), random, holds);
    std::printf("\nA keypress holds the window's thread (ms, %zu keys): median %.2f, p95 %.2f, "
                "max %.2f\n",
                holds.size(), median(holds), percentile(holds, 0.95),
                *std::max_element(holds.begin(), holds.end()));

    std::printf("\nFill, seed 0 (s): the window beside lexorin-dict fill\n");
    std::printf("%-18s  %7s %7s %7s   %7s %7s   %5s %5s\n", "grid", "window", "cpu", "its gui",
                "tool", "cpu", "wall", "cpu");
    for (const QString& name : fifteen)
        fills(*window, grids.filePath(name), mainDic, tool);
    return 0;
}
