#include "StatusLine.h"

#include <QAccessible>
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
    // The label tells screen readers of a new text itself; a sentence the same
    // as the last one (two searches with the same count) is news as well.
    if (text == label->text()) {
        QAccessibleEvent event(label, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
    label->setText(text);
}

QString StatusLine::text() const
{
    return label->text();
}
