#include "StatusLine.h"

#include <QLabel>

StatusLine::StatusLine(QWidget* parent) : QStatusBar(parent), label(new QLabel(this))
{
    setSizeGripEnabled(false);
    label->setObjectName(QStringLiteral("Status_Bar_Text"));
    label->setTextFormat(Qt::PlainText);
    // Keep the sentence on one line; the bar's width is fixed with the window.
    label->setWordWrap(false);
    addWidget(label, 1);
}

void StatusLine::setText(const QString& text)
{
    label->setText(text);
}

QString StatusLine::text() const
{
    return label->text();
}
