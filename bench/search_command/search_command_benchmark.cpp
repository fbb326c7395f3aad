// Times the search command from a click on Go to its final status text, with
// the compiled main dictionary, on the offscreen platform: a search that fills
// the list with 400 words, and searches that stop at too many words. The last
// column adds the window's repaint that follows.
//
// Usage: search_command_benchmark [REPETITIONS]   (run from anywhere)
#include "LibraryEngine.h"
#include "MainWindow.h"

#include "Dialogs.h"
#include "StatusLine.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Boxes that close at once, so that only the search itself is timed.
class SilentDialogs : public Dialogs
{
public:
    int messageBox(const QString&, const QString&, int) override { return Ok; }
    QString inputBox(const QString&, const QString&, const QString&) override { return {}; }
};

struct Case
{
    const char* name;
    int mode;
    const char* searchString;
    const char* expectedStatus;
};

const Case cases[] = {
    {"crosswords N???? (400 words)", 0, "N????", "Search successful!  400 word(s) found!"},
    {"crosswords S???? (too many)", 0, "S????", "Too many words found!  Try another search string"},
    {"in-words ETAOINSHRD (too many)", 2, "ETAOINSHRD",
     "Too many words found!  Try another search string"},
};

double milliseconds(qint64 nanoseconds)
{
    return static_cast<double>(nanoseconds) / 1e6;
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int repetitions = argc > 1 ? std::max(1, std::atoi(argv[1])) : 50;

    LibraryEngine engine;
    QElapsedTimer loading;
    loading.start();
    if (engine.Dict_Load(0, LEXORIN_RUN_DIR "/Main.Dic") == 0 || engine.Dict_Create(1) == 0) {
        std::fputs("cannot open " LEXORIN_RUN_DIR "/Main.Dic\n", stderr);
        return 1;
    }
    std::printf("main dictionary loaded in %.1f ms\n", milliseconds(loading.nsecsElapsed()));

    SilentDialogs dialogs;
    MainWindow window(MainServices{&engine, &dialogs, nullptr});
    window.show();
    QApplication::processEvents();
    MainForm& form = window.form();

    std::printf("%-32s %8s %8s %8s %16s  (ms, %d runs)\n", "search", "min", "median", "max",
                "median+repaint", repetitions);
    for (const Case& c : cases) {
        form.Search_Mode[static_cast<std::size_t>(c.mode)]->click();
        form.Search_String->setText(QString::fromLatin1(c.searchString));
        std::vector<double> times;
        std::vector<double> withRepaint;
        for (int i = 0; i < repetitions; ++i) {
            QElapsedTimer timer;
            timer.start();
            form.Go->click();
            times.push_back(milliseconds(timer.nsecsElapsed()));
            if (form.Status_Bar->text() != QLatin1String(c.expectedStatus)) {
                std::fprintf(stderr, "%s: unexpected status \"%s\"\n", c.name,
                             qPrintable(form.Status_Bar->text()));
                return 1;
            }
            // Until the window has drawn the new list and status text.
            QApplication::processEvents();
            withRepaint.push_back(milliseconds(timer.nsecsElapsed()));
        }
        std::sort(times.begin(), times.end());
        std::sort(withRepaint.begin(), withRepaint.end());
        std::printf("%-32s %8.2f %8.2f %8.2f %16.2f\n", c.name, times.front(),
                    times[times.size() / 2], times.back(), withRepaint[withRepaint.size() / 2]);
    }
    engine.Dict_Delete(0);
    engine.Dict_Delete(1);
    return 0;
}
