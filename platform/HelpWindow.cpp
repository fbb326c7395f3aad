/*
 * Builds the help browser once, in the constructor, and lets showPage load a page and bring the
 * window to the front. The buttons act on the browser's own history, and its signals switch Back
 * and Forward on and off, so the window keeps no record of visited pages.
 */
#include "HelpWindow.h"

#include "ScreenCentre.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window), view(new QTextBrowser)
{
    setObjectName(QStringLiteral("Help_Window"));
    setWindowTitle(QStringLiteral("Lexorin! Help"));
    setAttribute(Qt::WA_QuitOnClose, false);

    view->setObjectName(QStringLiteral("Help_Browser"));
    // Links are followed inside this browser; none is passed on to the desktop's web browser.
    view->setOpenLinks(true);
    view->setOpenExternalLinks(false);

    auto* contents = new QPushButton(QStringLiteral("&Contents"));
    contents->setObjectName(QStringLiteral("Help_Contents"));
    auto* back = new QPushButton(QStringLiteral("&Back"));
    back->setObjectName(QStringLiteral("Help_Back"));
    // The history is empty at first; the browser's signals enable the two buttons later.
    back->setEnabled(false);
    auto* forward = new QPushButton(QStringLiteral("&Forward"));
    forward->setObjectName(QStringLiteral("Help_Forward"));
    forward->setEnabled(false);
    // Only the fragment changes, so the button jumps within whichever file is loaded.
    connect(contents, &QPushButton::clicked, view, [this] {
        QUrl page = view->source();
        page.setFragment(QStringLiteral("contents"));
        view->setSource(page, QTextDocument::HtmlResource);
    });
    connect(back, &QPushButton::clicked, view, &QTextBrowser::backward);
    connect(forward, &QPushButton::clicked, view, &QTextBrowser::forward);
    connect(view, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
    connect(view, &QTextBrowser::forwardAvailable, forward, &QPushButton::setEnabled);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(contents);
    buttons->addWidget(back);
    buttons->addWidget(forward);
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(view, 1);
    // Closing only hides the window, as it is not set to delete itself, so showPage can bring it
    // up again.
    auto* closeKey = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(closeKey, &QShortcut::activated, this, &QWidget::close);

    resize(640, 560);
    centreOnScreen(*this);
}

void HelpWindow::showPage(const QUrl& page)
{
    // Read the file afresh: the user may have replaced it since the last look.
    if (view->source().matches(page, QUrl::RemoveFragment))
        view->reload();
    // The type is given because the browser would otherwise judge by the file's suffix, and .hlp
    // does not tell it that this is HTML.
    view->setSource(page, QTextDocument::HtmlResource);
    show();
    raise();
    activateWindow();
    // The page takes the keys, so that they scroll it at once.
    view->setFocus(Qt::OtherFocusReason);
}
