#include "LibraryEngine.h"
#include "MainWindow.h"
#include "QtDialogs.h"
#include "QtHelpViewer.h"
#include "QtPrinterDialog.h"
#include "QtPrinterSurface.h"

#include <QApplication>
#include <QPrinter>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lexorin!"));
    QApplication::setApplicationVersion(QStringLiteral("1.0"));
    LibraryEngine engine;
    QtDialogs dialogs;
    QtHelpViewer help(dialogs);
    MainServices services{&engine, &dialogs, &help};
    // The program's one printer: the printer dialog sets it up, the jobs use it.
    QPrinter printer(QPrinter::HighResolution);
    QtPrinterDialog printerDialog(printer);
    QtPrinterSurface printerSurface(printer);
    services.printerDialog = &printerDialog;
    services.printerSurface = &printerSurface;
    MainWindow window(services);
    // No main dictionary, or no user dictionary could be started: end at once.
    if (!window.open())
        return 1;
    return QApplication::exec();
}
