// The floor of the first-paint benchmark: a bare Qt window of the main window's
// size (441 x 394 logical pixels), shown and left to the event loop.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(441, 394);
    window.show();
    return QApplication::exec();
}
