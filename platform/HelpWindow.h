// The window in which the help file is read: a browser with Contents, Back and
// Forward buttons. It does not keep the program running once the main window
// has closed.
#pragma once

#include <QWidget>

class QTextBrowser;
class QUrl;

class HelpWindow : public QWidget
{
    Q_OBJECT

public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // Loads the page (an HTML file) at its fragment and brings the window up.
    void showPage(const QUrl& page);
    QTextBrowser* browser() const { return view; }

private:
    QTextBrowser* view;
};
