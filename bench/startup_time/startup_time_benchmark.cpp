// Times start-up from the creation of the main window to the window shown and
// painted, with the compiled main dictionary and the real engine, on the
// offscreen platform: without a user dictionary, and with one of 32,767 words
// (the most its list can hold). Shut-down after an unchanged session is timed
// as well.
//
// Usage: startup_time_benchmark [REPETITIONS]   (run from anywhere)
#include "BigUserDictionary.h"
#include "LibraryEngine.h"
#include "MainWindow.h"
#include "Median.h"

#include "Dialogs.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

class SilentDialogs : public Dialogs
{
public:
    int messageBox(const QString&, const QString&, int) override { return Ok; }
    QString inputBox(const QString&, const QString&, const QString&) override { return {}; }
};

struct Times
{
    double startUp;
    double shutDown;
    int userWords;
};

Times runOnce()
{
    LibraryEngine engine;
    SilentDialogs dialogs;
    MainServices services{&engine, &dialogs, nullptr};
    QElapsedTimer clock;
    clock.start();
    MainWindow window(services);
    if (!window.open()) {
        std::fprintf(stderr, "start-up failed\n");
        std::exit(1);
    }
    if (!QTest::qWaitForWindowExposed(&window)) {
        std::fprintf(stderr, "the window was not shown\n");
        std::exit(1);
    }
    QApplication::processEvents();
    const double startUp = clock.nsecsElapsed() / 1e6;
    const int words = window.form().UD_Words_List->count();
    clock.restart();
    window.close();
    return {startUp, clock.nsecsElapsed() / 1e6, words};
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    const int repetitions = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;

    QTemporaryDir directory;
    if (!directory.isValid() ||
        !QFile::copy(QStringLiteral(LEXORIN_RUN_DIR "/Main.Dic"),
                     directory.filePath(QStringLiteral("Main.Dic"))) ||
        !QDir::setCurrent(directory.path())) {
        std::fprintf(stderr, "cannot prepare %s\n", qPrintable(directory.path()));
        return 1;
    }

    for (const bool withUserDictionary : {false, true}) {
        QFile::remove(QStringLiteral("User.dic"));
        if (withUserDictionary) {
            QFile file(QStringLiteral("User.dic"));
            if (!file.open(QIODevice::WriteOnly) || file.write(bigUserDictionary()) < 0)
                return 1;
        }
        std::vector<double> startUps, shutDowns;
        int words = 0;
        runOnce(); // warm the file cache
        for (int i = 0; i < repetitions; ++i) {
            const Times times = runOnce();
            startUps.push_back(times.startUp);
            shutDowns.push_back(times.shutDown);
            words = times.userWords;
        }
        std::printf("%-28s user words %5d   start-up median %7.1f ms (min %7.1f)   "
                    "shut-down median %6.1f ms\n",
                    withUserDictionary ? "big user dictionary" : "no user dictionary", words,
                    median(startUps), *std::min_element(startUps.begin(), startUps.end()),
                    median(shutDowns));
    }
    return 0;
}
