// Times whole processes from their start to the first paint of their window,
// side by side in one run: the program (without a user dictionary, and with
// one of 32,767 words) against a bare Qt window of the same size, the floor.
// The first paint is the first flush of a backing store to the window, which
// first_paint_probe (preloaded into either process) reports together with the
// process's resident memory at that moment; the process is then asked to end,
// and its shut-down is not timed. An earlier build of the
// program, if given, runs in the same turns, so that a change is measured
// against what it changed under the same load of the machine.
//
// Usage: first_paint_benchmark PROGRAM BARE_WINDOW PROBE MAIN_DIC [REPETITIONS [EARLIER]]
#include "BigUserDictionary.h"
#include "Median.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

struct FirstPaint
{
    double ms = -1; // from the start of the process; negative when it never painted
    double residentMB = 0;
};

// One start of `program` in `folder`, up to its first paint.
FirstPaint runToFirstPaint(const QString& program, const QString& folder,
                           const QProcessEnvironment& environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(folder);
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setReadChannel(QProcess::StandardError);
    QElapsedTimer clock;
    clock.start();
    process.start(program, {});
    FirstPaint result;
    QByteArray seen;
    // The resident size follows the first paint's line, on a line of its own.
    static const QRegularExpression resident(QStringLiteral("resident (\\d+)\n"));
    QRegularExpressionMatch match;
    while (process.waitForReadyRead(10000)) {
        seen += process.readAllStandardError();
        if (result.ms < 0 && seen.contains("first paint"))
            result.ms = clock.nsecsElapsed() / 1e6;
        match = resident.match(QString::fromLatin1(seen));
        if (match.hasMatch())
            break;
    }
    if (match.hasMatch())
        result.residentMB = match.captured(1).toDouble() / (1024.0 * 1024.0);
    else
        result.ms = -1;
    process.terminate();
    if (!process.waitForFinished(10000))
        process.kill();
    return result;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 5) {
        std::fputs("usage: first_paint_benchmark PROGRAM BARE_WINDOW PROBE MAIN_DIC [REPETITIONS "
                   "[EARLIER]]\n",
                   stderr);
        return 2;
    }
    // The processes start in folders of their own: absolute paths.
    const QString program = QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath();
    const QString bare = QFileInfo(QString::fromLocal8Bit(argv[2])).absoluteFilePath();
    const QString probe = QFileInfo(QString::fromLocal8Bit(argv[3])).absoluteFilePath();
    const QString mainDic = QString::fromLocal8Bit(argv[4]);
    const int repetitions = argc > 5 ? std::max(1, std::atoi(argv[5])) : 21;

    QTemporaryDir directory;
    const QString plain = directory.filePath(QStringLiteral("plain"));
    const QString big = directory.filePath(QStringLiteral("big"));
    const QString runtime = directory.filePath(QStringLiteral("runtime"));
    bool ready = directory.isValid() && QDir().mkpath(plain) && QDir().mkpath(big) &&
                 QDir().mkpath(runtime) &&
                 QFile::copy(mainDic, plain + QStringLiteral("/Main.Dic")) &&
                 QFile::copy(mainDic, big + QStringLiteral("/Main.Dic"));
    QFile user(big + QStringLiteral("/User.dic"));
    ready = ready && user.open(QIODevice::WriteOnly) && user.write(bigUserDictionary()) > 0;
    user.close();
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (!ready) {
        std::fprintf(stderr, "cannot prepare %s\n", qPrintable(directory.path()));
        return 1;
    }

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!environment.contains(QStringLiteral("QT_QPA_PLATFORM")))
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("LD_PRELOAD"), probe);
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);

    struct Run
    {
        const char* label;
        QString program;
        QString folder;
        std::vector<double> times;
        std::vector<double> residentMBs;
    };
    std::vector<Run> runs = {{"bare Qt window (floor)", bare, plain, {}, {}},
                             {"no user dictionary", program, plain, {}, {}},
                             {"32,767-word user dictionary", program, big, {}, {}}};
    if (argc > 6) {
        const QString earlier = QFileInfo(QString::fromLocal8Bit(argv[6])).absoluteFilePath();
        runs.push_back({"earlier, no user dictionary", earlier, plain, {}, {}});
        runs.push_back({"earlier, 32,767-word dictionary", earlier, big, {}, {}});
    }
    // One warm-up each, then the three in turn, so that drifts of the machine
    // fall on all of them alike.
    for (int i = -1; i < repetitions; ++i) {
        for (Run& run : runs) {
            const FirstPaint paint = runToFirstPaint(run.program, run.folder, environment);
            if (paint.ms < 0) {
                std::fprintf(stderr, "%s: no first paint\n", run.label);
                return 1;
            }
            if (i >= 0) {
                run.times.push_back(paint.ms);
                run.residentMBs.push_back(paint.residentMB);
            }
        }
    }
    const double floor = median(runs[0].times);
    const double floorMB = median(runs[0].residentMBs);
    for (const Run& run : runs)
        std::printf(
            "%-32s median %7.1f ms (min %7.1f)   %.2fx the floor   "
            "resident %5.1f MB   %.2fx the floor\n",
            run.label, median(run.times), *std::min_element(run.times.begin(), run.times.end()),
            median(run.times) / floor, median(run.residentMBs), median(run.residentMBs) / floorMB);
    return 0;
}
