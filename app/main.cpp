#include "LibraryEngine.h"
#include "MainWindow.h"
#include "QtPrinterDialog.h"
#include "QtPrinterSurface.h"

#include <QApplication>
#include <QPrinter>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    LibraryEngine engine;
    MainServices services{&engine, nullptr, nullptr};
    // The program's one printer: the printer dialog sets it up, the jobs use it.
    QPrinter printer(QPrinter::HighResolution);
    QtPrinterDialog printerDialog(printer);
    QtPrinterSurface printerSurface(printer);
    services.printerDialog = &printerDialog;
    services.printerSurface = &printerSurface;
    MainWindow window(services);
    window.show();
    return QApplication::exec();
}
