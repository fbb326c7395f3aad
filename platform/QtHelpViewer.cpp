/*
 * Turns each request into an anchor name, checks that the help file can be read, and shows it at
 * that anchor in one window that later requests reuse.
 */
#include "QtHelpViewer.h"

#include "Dialogs.h"
#include "HelpWindow.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace {
const char* const helpFileName = "Lexorin.hlp";
}

QtHelpViewer::QtHelpViewer(Dialogs& dialogs_) : dialogs(dialogs_) {}

// Defined here because the unique_ptr needs the complete HelpWindow to delete it.
QtHelpViewer::~QtHelpViewer() = default;

void QtHelpViewer::showContext(int contextNumber)
{
    // Context number 12 gives the anchor "context-12".
    showTopic(QStringLiteral("context-%1").arg(contextNumber));
}

void QtHelpViewer::showContents()
{
    showTopic(QStringLiteral("contents"));
}

void QtHelpViewer::showTopic(const QString& anchor)
{
    // Found by bare name in the current directory, looked up on every request.
    const QFileInfo file(QDir::current(), QString::fromLatin1(helpFileName));
    if (!file.isFile() || !file.isReadable()) {
        dialogs.messageBox(QStringLiteral("Unable to open the help file %1!")
                               .arg(QString::fromLatin1(helpFileName)),
                           QStringLiteral("Problem Showing Help"), Dialogs::StopOk);
        // A window already open stays as it was.
        return;
    }
    if (!helpWindow)
        helpWindow = std::make_unique<HelpWindow>();
    QUrl page = QUrl::fromLocalFile(file.absoluteFilePath());
    page.setFragment(anchor);
    helpWindow->showPage(page);
}
