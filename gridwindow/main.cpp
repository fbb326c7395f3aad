// lexorin-grid: the crossword construction window.
#include "DictionaryWords.h"
#include "GridKeeper.h"
#include "GridWindow.h"
#include "GridWorkspace.h"
#include "LaunchArguments.h"
#include "TerminationSignals.h"
#include "UserFolder.h"
#include "WordNetMeanings.h"

#include <QApplication>
#include <QIcon>
#include <QMessageBox>
#include <QSessionManager>
#include <QThread>

#include <cstdio>

int main(int argc, char* argv[])
{
    // Read before Qt starts, so that --help and a wrong option need no display.
    QStringList raw;
    for (int i = 0; i < argc; ++i)
        raw << QString::fromLocal8Bit(argv[i]);
    const QString environmentLanguage = qEnvironmentVariable("LEXORIN_LANGUAGE");
    const LaunchArguments early = parseLaunchArguments(raw, environmentLanguage);
    if (!early.error.isEmpty()) {
        std::fprintf(stderr, "lexorin-grid: %s\n", qPrintable(early.error));
        return 2;
    }
    if (early.help || early.version) {
        std::fputs(early.help ? qPrintable(launchUsage()) : "lexorin-grid 1.0\n", stdout);
        return std::fflush(stdout) == 0 ? 0 : 1;
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lexorin! Grid"));
    QApplication::setApplicationVersion(QStringLiteral("1.0"));
    QApplication::setOrganizationName(QStringLiteral("lexorin"));
    QIcon icon;
    icon.addFile(QStringLiteral(":/icons/lexorin-grid-48.png"));
    icon.addFile(QStringLiteral(":/icons/lexorin-grid-256.png"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("org.lexorin.LexorinGrid"), icon));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.lexorin.LexorinGrid"));
    // Qt's own options are gone from these.
    const LaunchArguments arguments =
        parseLaunchArguments(QApplication::arguments(), environmentLanguage);

    DictionaryFiles files;
    files.language = arguments.language.toStdString();
    if (arguments.mainFile)
        files.mainFile = arguments.mainFile->toStdString();
    if (arguments.userFile)
        files.userFile = arguments.userFile->toStdString();
    auto dictionaries = DictionaryWords::load(files);
    if (const auto* refused = std::get_if<std::string>(&dictionaries)) {
        const QString text = QString::fromStdString(*refused);
        std::fprintf(stderr, "lexorin-grid: %s\n", qPrintable(text));
        QMessageBox::critical(nullptr, QStringLiteral("Lexorin! Grid"),
                              QStringLiteral("Lexorin! Grid cannot start: %1.").arg(text));
        return 1;
    }

    // Meanings are English.
    std::unique_ptr<WordNetMeanings> meanings;
    if (files.language == "en")
        meanings = std::make_unique<WordNetMeanings>();
    auto workspace = std::make_unique<GridWorkspace>(
        std::get<std::shared_ptr<const DictionaryWords>>(std::move(dictionaries)),
        userDataFolder(files.language), meanings.get());

    GridWindow* first = workspace->newWindow();
    for (const QString& file : arguments.files)
        workspace->openOrStart(file, first);
    if (workspace->windows().isEmpty())
        return 1;
    workspace->offerKeptGrids(first);
    workspace->tellWhatWasLeftOut(first);

    // The end of the desktop session: each window asks where it may, else its
    // grid is kept for the next start.
    QObject::connect(&app, &QGuiApplication::commitDataRequest, workspace.get(),
                     [&workspace](QSessionManager& manager) {
                         const bool mayAsk = manager.allowsInteraction();
                         if (!workspace->endSession(mayAsk))
                             manager.cancel();
                         if (mayAsk)
                             manager.release();
                     });
    // A termination signal ends the program without asking (quit() would
    // close the windows, and a window with changes asks): every unsaved grid
    // is kept for the next start as its window goes (GridKeeper.h).
    TerminationSignals terminationSignals;
    QObject::connect(&terminationSignals, &TerminationSignals::terminationRequested, &app,
                     [] { QCoreApplication::exit(0); });
    const int status = QApplication::exec();
    // The windows go, cancelling their fills, whose threads then end within
    // milliseconds: none may meet the program's end.
    workspace.reset();
    for (int waited = 0; FillJob::running() > 0 && waited < 200; ++waited)
        QThread::msleep(10);
    return status;
}
