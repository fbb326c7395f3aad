#include "DataFolder.h"
#include "FontConfiguration.h"
#include "LazyPrinter.h"
#include "LibraryEngine.h"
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

#include <clocale>
#include <cstdio>
#include <future>
#include <optional>

int main(int argc, char* argv[])
{
    // The user's locale, as QApplication sets it, before any thread starts and
    // for the reasons a data folder problem gives.
    std::setlocale(LC_ALL, "");
    auto fontConfiguration = readFontConfigurationAhead();

    // Started from the installation, the launcher names the installed data:
    // the user's data folder is made ready and current first (so that the
    // dictionaries are read from it and the guard below keys on the folder
    // really used), and what stands in the way is shown once a box can be.
    const QString installedData = qEnvironmentVariable("LEXORIN_INSTALLED_DATA");
    qunsetenv("LEXORIN_INSTALLED_DATA");
    std::optional<DataFolderProblem> folderProblem;
    if (!installedData.isEmpty())
        folderProblem = prepareUserDataFolder(installedData);

    // The dictionaries are read on a thread of their own from the start, while
    // Qt connects to the display and the window is built; nothing else uses
    // the engine until open() has them. Reading changes no file: a copy that
    // is not to run drops what it read.
    LibraryEngine engine;
    std::future<DictionariesRead> dictionaries;
    if (!folderProblem)
        dictionaries =
            std::async(std::launch::async, [&engine] { return readDictionaries(engine); });

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lexorin!"));
    QApplication::setApplicationVersion(QStringLiteral("1.0"));
    QApplication::setWindowIcon(programIcon());
    // Ties the windows to the installed desktop entry (task bar grouping).
    QGuiApplication::setDesktopFileName(QStringLiteral("org.lexorin.Lexorin"));

    // Shown, not only written where a menu start shows nothing.
    if (folderProblem) {
        const QString text = QStringLiteral("Unable to use the data folder %1: %2.")
                                 .arg(folderProblem->folder, folderProblem->reason);
        std::fprintf(stderr, "lexorin: %s\n", qPrintable(text));
        QtDialogs().messageBox(text, Dialogs::applicationTitle(), Dialogs::StopOk);
        return 1;
    }

    // A second start on the same data folder shows the running window instead.
    SingleInstance instance(dataFolderPath());
    if (!instance.claim())
        return 0;

    QtDialogs dialogs;
    QtHelpViewer help(dialogs);
    MainServices services{&engine, &dialogs, &help};
    // Opens nothing until the first entry is hovered.
    WordNetMeanings meanings;
    services.meanings = &meanings;
    // The printer dialog sets the printer up, the jobs use it.
    LazyPrinter printer;
    QtPrinterDialog printerDialog(printer);
    QtPrinterSurface printerSurface(printer);
    services.printerDialog = &printerDialog;
    services.printerSurface = &printerSurface;
    fontConfiguration.wait();
    MainWindow window(services);
    // No main dictionary, or no user dictionary could be started: end at once.
    if (!window.open(dictionaries.get()))
        return 1;

    QObject::connect(&instance, &SingleInstance::activationRequested, &window,
                     &MainWindow::bringToFront);
    TerminationSignals terminationSignals;
    QObject::connect(&terminationSignals, &TerminationSignals::terminationRequested, &window,
                     &MainWindow::closeOnRequest);
    closeAtSessionEnd(window);
    return QApplication::exec();
}
