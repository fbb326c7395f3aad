#include "DataFolder.h"
#include "LaunchOptions.h"
#include "LazyPrinter.h"
#include "LibraryEngine.h"
#include "MainDicRestore.h"
#include "MainWindow.h"
#include "ProgramIcon.h"
#include "QtDialogs.h"
#include "QtHelpViewer.h"
#include "QtPrinterDialog.h"
#include "QtPrinterSurface.h"
#include "SessionEnd.h"
#include "SingleInstance.h"
#include "TerminationSignals.h"
#include "UserDataFolder.h"
#include "WordNetMeanings.h"

#include <QApplication>

#include <cstdio>
#include <functional>
#include <utility>

namespace {

// Whether Qt will find a display to show a box on: without one it would
// abort, after the message on stderr.
bool displayExpected()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

// What stops the start, shown where a start from a menu shows anything at all.
void showStartProblem(int& argc, char* argv[], const QString& problem)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lexorin!"));
    QApplication::setWindowIcon(programIcon());
    QtDialogs().messageBox(problem.left(1).toUpper() + problem.mid(1) + QLatin1Char('.'),
                           Dialogs::applicationTitle(), Dialogs::StopOk);
}

} // namespace

int main(int argc, char* argv[])
{
    // Read before Qt starts, so that --help and a wrong language need no display.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const LaunchOptions options =
        parseLaunchOptions(arguments, qEnvironmentVariable("LEXORIN_LANGUAGE"));
    if (!options.error.isEmpty()) {
        std::fprintf(stderr, "lexorin: %s\n", qPrintable(options.error));
        if (!options.errorInEnvironment)
            std::fputs(qPrintable(launchUsageText()), stderr);
        else if (!options.help && displayExpected())
            showStartProblem(argc, argv, options.error);
        return 2;
    }
    if (options.help) {
        std::fputs(qPrintable(launchHelpText(*options.language)), stdout);
        return std::fflush(stdout) == 0 ? 0 : 1;
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lexorin!"));
    QApplication::setApplicationVersion(QStringLiteral("1.0"));
    // Ties the windows to the installed desktop entry (task bar grouping).
    // Another language's window belongs to that language's entry.
    QGuiApplication::setDesktopFileName(options.language->isEnglish()
                                            ? QStringLiteral("org.lexorin.Lexorin")
                                            : QStringLiteral("org.lexorin.Lexorin.") +
                                                  options.language->code);

    // Started from the installation, the launcher names the installed data:
    // the user's data folder is made ready and current first (so the guard
    // below keys on the folder really used), and what stands in the way is
    // shown, not only written where a menu start shows nothing.
    const QString installedData = qEnvironmentVariable("LEXORIN_INSTALLED_DATA");
    qunsetenv("LEXORIN_INSTALLED_DATA");
    if (!installedData.isEmpty()) {
        if (const auto problem = prepareUserDataFolder(installedData, *options.language)) {
            const QString text = problem->text();
            std::fprintf(stderr, "lexorin: %s\n",
                         qPrintable(QString(text).replace(QLatin1Char('\n'), QLatin1Char(' '))));
            QApplication::setWindowIcon(programIcon());
            QtDialogs().messageBox(text, Dialogs::applicationTitle(), Dialogs::StopOk);
            return 1;
        }
    }

    // A second start on the same data folder shows the running window instead.
    SingleInstance instance(dataFolderPath());
    if (!instance.claim())
        return 0;

    LibraryEngine engine;
    QtDialogs dialogs;
    QtHelpViewer help(dialogs);
    MainServices services{&engine, &dialogs, &help};
    services.language = options.language;
    // Opens nothing until the first entry is hovered.
    WordNetMeanings meanings;
    services.meanings = &meanings;
    // The printer dialog sets the printer up, the jobs use it.
    LazyPrinter printer;
    QtPrinterDialog printerDialog(printer);
    QtPrinterSurface printerSurface(printer);
    services.printerDialog = &printerDialog;
    services.printerSurface = &printerSurface;
    MainWindow window(services);
    // A damaged copy of the main dictionary in the user's folder gives way to
    // the installed one, and the user is told before the window opens.
    QString restored;
    std::function<bool(DictEngine&)> repairMain;
    if (!installedData.isEmpty())
        repairMain = [&](DictEngine& mainEngine) {
            const auto notice = restoreMainDictionary(
                mainEngine, installedMainDictionary(installedData, *options.language));
            restored = notice.value_or(QString());
            return notice.has_value();
        };
    // The window's load: both dictionaries read, on this one thread, before it
    // shows; no main dictionary, or no user dictionary could be started: end
    // at once.
    DictionariesRead dictionaries = readDictionaries(engine, repairMain);
    // Boxes show the program's icon. Given to the application before the
    // main window first shows, the icon would go to the display twice, all its
    // sizes, on the way to the window's first pixels: with the window, and
    // once more as the window's own. So it waits for the window, unless a box
    // comes first.
    if (!restored.isEmpty() || !dictionaries.mainLoaded)
        QApplication::setWindowIcon(programIcon());
    if (!restored.isEmpty())
        dialogs.messageBox(restored, QStringLiteral("Main Dictionary File"),
                           Dialogs::InformationOk);
    if (!window.open(std::move(dictionaries)))
        return 1;
    QApplication::setWindowIcon(programIcon());

    QObject::connect(&instance, &SingleInstance::activationRequested, &window,
                     &MainWindow::bringToFront);
    TerminationSignals terminationSignals;
    QObject::connect(&terminationSignals, &TerminationSignals::terminationRequested, &window,
                     qOverload<>(&MainWindow::closeOnRequest));
    closeAtSessionEnd(window, dialogs);
    return QApplication::exec();
}
