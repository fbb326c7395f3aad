#include "LibraryEngine.h"
#include "MainWindow.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    LibraryEngine engine;
    MainServices services{&engine, nullptr, nullptr};
    MainWindow window(services);
    window.show();
    return QApplication::exec();
}
