// A picture box for display only: paints its picture at the top-left whatever
// its enabled state (a disabled QLabel would draw the picture greyed out).
// The pictures are small pixel drawings: at a whole scale factor each pixel
// becomes a square of pixels; at a fractional one (125 %) plain scaling would
// make some rows and columns one pixel wider than others and the letters
// uneven, so the picture is enlarged to the next whole factor and then scaled
// down smoothly to the screen's pixels.
#pragma once

#include <QImage>
#include <QWidget>

class PicturePane : public QWidget
{
    Q_OBJECT

public:
    explicit PicturePane(QWidget* parent = nullptr);

    void setPicture(const QImage& picture);
    // An empty image leaves the box blank.
    QImage picture() const { return image; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage image;
    // The picture in the screen's pixels for a fractional scale factor.
    QImage scaled;
    qreal scaledFor = 0;
};
