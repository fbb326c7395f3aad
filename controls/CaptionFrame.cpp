#include "CaptionFrame.h"

#include <QEvent>

bool CaptionFrame::event(QEvent* event)
{
    // A frame with a check box keeps QGroupBox's own key handling.
    if (!isCheckable() &&
        (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease))
        return QWidget::event(event);
    return QGroupBox::event(event);
}
