#include "PicturePane.h"

#include <QPainter>

PicturePane::PicturePane(QWidget* parent) : QWidget(parent)
{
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
