// The floor of the start-up benchmark: a bare Qt window of the main window's
// size (441 x 394 logical pixels), shown and left to the event loop. With
// --text it shows one line of text as well, so that it loads and draws fonts
// as any window with words in it must.
#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(441, 394);
    if (argc > 1 && QByteArray(argv[1]) == "--text")
        (new QLabel(QStringLiteral("Welcome to Lexorin! - Hit F1 for help"), &window))
            ->move(8, 372);
    window.show();
    return QApplication::exec();
}
