// Times a change of the example picture at 125 % (offscreen, QT_SCALE_FACTOR
// 1.25), from setting the picture to its pixels on the screen: the picture
// box, which scales each new picture evenly once, against a box that paints
// the picture as it is and leaves the scaling to the painter (nearest pixel),
// in the same run. Prints the medians and their ratio.
//
// Usage: picture_pane_benchmark [REPETITIONS]
#include "ExamplePictures.h"
#include "Median.h"
#include "PicturePane.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// The floor: the picture drawn as it is, scaled by the painter.
class PlainPane : public QWidget
{
public:
    void setPicture(const QImage& picture)
    {
        image = picture;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), palette().color(QPalette::Window));
        painter.drawImage(QPoint(0, 0), image);
    }

private:
    QImage image;
};

// The median time, in microseconds, of a change of picture and a repaint,
// going through the three modes' pictures in turn.
template <typename Pane>
double medianChange(Pane& pane, const QImage (&pictures)[3], int repetitions)
{
    std::vector<double> times;
    for (int i = 0; i < repetitions; ++i) {
        QElapsedTimer timer;
        timer.start();
        pane.setPicture(pictures[i % 3]);
        pane.repaint();
        times.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e3);
    }
    return median(times);
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR"))
        qputenv("QT_SCALE_FACTOR", "1.25");
    QApplication app(argc, argv);
    const int repetitions = argc > 1 ? std::max(3, std::atoi(argv[1])) : 2001;

    const QImage pictures[3] = {ExamplePictures::forMode(0), ExamplePictures::forMode(1),
                                ExamplePictures::forMode(2)};
    PicturePane even;
    PlainPane plain;
    for (QWidget* pane : {static_cast<QWidget*>(&even), static_cast<QWidget*>(&plain)}) {
        pane->resize(pictures[0].size());
        pane->show();
    }
    QApplication::processEvents();

    // Alternated, so that both see the same state of the machine.
    double evenTime = 0;
    double plainTime = 0;
    for (int round = 0; round < 3; ++round) {
        evenTime += medianChange(even, pictures, repetitions);
        plainTime += medianChange(plain, pictures, repetitions);
    }
    std::printf("scale factor %.2f, %d changes of picture x 3 rounds\n", even.devicePixelRatioF(),
                repetitions);
    std::printf("picture box, evenly scaled: %8.1f us (median)\n", evenTime / 3);
    std::printf("plain paint, nearest pixel: %8.1f us (median)\n", plainTime / 3);
    std::printf("ratio: %.2f\n", evenTime / plainTime);
    return 0;
}
