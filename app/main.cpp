#include "LibraryEngine.h"
#include "MainWindow.h"
#include "QtDialogs.h"
#include "QtHelpViewer.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lexorin!"));
    QApplication::setApplicationVersion(QStringLiteral("1.0"));
    LibraryEngine engine;
    QtDialogs dialogs;
    QtHelpViewer help(dialogs);
    MainServices services{&engine, &dialogs, &help};
    MainWindow window(services);
    // No main dictionary, or no user dictionary could be started: end at once.
    if (!window.open())
        return 1;
    return QApplication::exec();
}
