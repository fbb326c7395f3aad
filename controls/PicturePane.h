// A picture box for display only: paints its picture at the top-left whatever
// its enabled state (a disabled QLabel would draw the picture greyed out).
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
};
