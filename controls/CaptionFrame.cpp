/*
 * Draws a group box with an optional picture on top, and hands key events to QWidget, past
 * QGroupBox, unless the frame is checkable.
 */
#include "CaptionFrame.h"

#include <QEvent>
#include <QPainter>

void CaptionFrame::setPicture(const QIcon& picture, const QRect& place)
{
    decoration = picture;
    decorationPlace = place;
    update();
}

bool CaptionFrame::event(QEvent* event)
{
    // A frame with a check box keeps QGroupBox's own key handling.
    if (!isCheckable() &&
        (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease))
        return QWidget::event(event);
    return QGroupBox::event(event);
}

void CaptionFrame::paintEvent(QPaintEvent* event)
{
    // The base class paints first, so the picture lies over the frame.
    QGroupBox::paintEvent(event);
    if (decoration.isNull())
        return;
    QPainter painter(this);
    decoration.paint(&painter, decorationPlace, Qt::AlignCenter,
                     isEnabled() ? QIcon::Normal : QIcon::Disabled);
}
