#include "PicturePane.h"

#include <QAccessibleWidget>
#include <QPainter>

#include <cmath>

namespace {

// Screen readers are told that the pane is a picture (its description says
// what it shows), not a plain area of the window.
QAccessibleInterface* accessiblePicture(const QString& className, QObject* object)
{
    if (className == QLatin1String("PicturePane") && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
    return nullptr;
}

// The picture in device pixels at a fractional ratio: every pixel made a square
// of the next whole number of pixels, then the whole scaled down smoothly, so
// that each pixel covers the same area and only edges are blended.
QImage evenlyScaled(const QImage& picture, qreal ratio)
{
    const int whole = static_cast<int>(std::ceil(ratio));
    const QImage enlarged =
        picture.scaled(picture.size() * whole, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    const QSize target(qRound(picture.width() * ratio), qRound(picture.height() * ratio));
    QImage result = enlarged.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    result.setDevicePixelRatio(ratio);
    return result;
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
    scaled = QImage();
    scaledFor = 0;
    update();
}

void PicturePane::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Active, QPalette::Window));
    if (image.isNull())
        return;
    const qreal ratio = devicePixelRatioF();
    if (ratio == std::floor(ratio)) {
        painter.drawImage(QPoint(0, 0), image);
        return;
    }
    if (scaledFor != ratio) {
        scaled = evenlyScaled(image, ratio);
        scaledFor = ratio;
    }
    painter.drawImage(QPoint(0, 0), scaled);
}
