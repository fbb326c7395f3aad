/*
 * Builds the whole dialog in the constructor: a banner flush with the edges, above a padded column
 * with the credits and the button. The credits text is put together first, from the language
 * passed in, because the label's size decides the dialog's. Widgets are made without a parent and
 * get one when their layout is attached to the dialog. Sizing and centring come last, once the
 * contents are complete.
 */
#include "AboutBox.h"

#include "ProgramIcon.h"
#include "ScreenCentre.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The banner comes back without a parent; the caller's layout takes ownership of it.
QWidget* makeBanner()
{
    auto* banner = new QWidget;
    banner->setObjectName(QStringLiteral("About_Banner"));
    // A plain child widget does not paint its own Window colour unless this is set.
    banner->setAutoFillBackground(true);
    QPalette colours = banner->palette();
    colours.setColor(QPalette::Window, QColor(0x1f, 0x3a, 0x68));
    colours.setColor(QPalette::WindowText, Qt::white);
    banner->setPalette(colours);

    auto* icon = new QLabel;
    icon->setPixmap(programIcon().pixmap(48, 48));
    auto* title = new QLabel(QStringLiteral("Lexorin! 1.0"));
    title->setObjectName(QStringLiteral("About_Title"));
    QFont big = title->font();
    // Relative to the user's font: 10 points become 18.
    big.setPointSizeF(big.pointSizeF() * 1.8);
    big.setBold(true);
    title->setFont(big);

    auto* layout = new QHBoxLayout(banner);
    layout->setContentsMargins(16, 12, 24, 12);
    layout->setSpacing(14);
    layout->addWidget(icon);
    layout->addWidget(title, 1);
    return banner;
}

} // namespace

AboutBox::AboutBox(QWidget* parent, const DictionaryLanguage& language)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint)
{
    setObjectName(QStringLiteral("About_Box"));
    setWindowTitle(QStringLiteral("About"));
    setModal(true);

    QString credits =
        QStringLiteral(
            "A solver for word puzzles: crosswords, anagrams and words within words.\n\n") +
        language.credits;
    if (language.hasMeanings)
        credits +=
            QStringLiteral("\n\nMeanings of words from WordNet 3.0,\n"
                           "Copyright 2006 by Princeton University, used under its licence:\n"
                           "see the help.");
    auto* text = new QLabel(credits);
    text->setObjectName(QStringLiteral("About_Text"));
    // Keeps the line breaks as written and stops Qt from reading the credits as rich text.
    text->setTextFormat(Qt::PlainText);

    auto* okay = new QPushButton(QStringLiteral("&Okay"));
    okay->setObjectName(QStringLiteral("Okay"));
    okay->setDefault(true);
    // Multiplied before the integer division: a hint of 75 gives 112, where 3 / 2 first would give
    // 75.
    okay->setMinimumWidth(okay->sizeHint().width() * 3 / 2);
    connect(okay, &QPushButton::clicked, this, &QDialog::accept);

    auto* body = new QVBoxLayout;
    body->setContentsMargins(20, 16, 20, 16);
    body->setSpacing(16);
    body->addWidget(text);
    body->addWidget(okay, 0, Qt::AlignHCenter);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(makeBanner());
    layout->addLayout(body);

    // The size has to be computed from the layouts before it can be fixed, and fixed before the
    // box is centred.
    adjustSize();
    setFixedSize(size());
    okay->setFocus();
    centreOnScreen(*this);
}
