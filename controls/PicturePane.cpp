#include "PicturePane.h"

#include <QAccessibleWidget>
#include <QPainter>

namespace {

// Screen readers are told that the pane is a picture (its description says
// what it shows), not a plain area of the window.
QAccessibleInterface* accessiblePicture(const QString& className, QObject* object)
{
    if (className == QLatin1String("PicturePane") && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
    return nullptr;
}

} // namespace

PicturePane::PicturePane(QWidget* parent) : QWidget(parent)
{
    static const bool installed = [] {
        QAccessible::installFactory(accessiblePicture);
        return true;
    }();
    Q_UNUSED(installed);
    setFocusPolicy(Qt::NoFocus);
}

void PicturePane::setPicture(const QImage& picture)
{
    image = picture;
    update();
}

void PicturePane::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Active, QPalette::Window));
    if (!image.isNull())
        painter.drawImage(QPoint(0, 0), image);
}
