// The example pictures at a fractional scale factor (the test runs at 125 % and
// at 150 %), as the picture box paints them on the screen: every pixel of the
// picture covers the same share of the screen's pixels, so that no line or
// stroke of a letter comes out twice as thick as its neighbour.
#include "ExamplePictures.h"
#include "PicturePane.h"

#include <QtTest>

#include <cmath>

class TestPictureScaling : public QObject
{
    Q_OBJECT

private slots:
    void picture_data();
    void picture();
};

namespace {

// The darkness of a pixel, 0 (white) to 1 (black), from its grey level.
double darkness(QRgb pixel)
{
    return 1.0 - qGray(pixel) / 255.0;
}

} // namespace

void TestPictureScaling::picture_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("crosswords") << 0;
    QTest::newRow("anagrams") << 1;
    QTest::newRow("in-words") << 2;
}

void TestPictureScaling::picture()
{
    QFETCH(int, mode);
    const QImage picture = ExamplePictures::forMode(mode);
    PicturePane pane;
    pane.resize(picture.size());
    pane.setPicture(picture);
    pane.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pane));
    // The scale factor as a fraction screen / picture in lowest terms: each
    // block of `source` x `source` pixels of the picture fills exactly
    // `screen` x `screen` pixels of the screen.
    const qreal ratio = pane.devicePixelRatioF();
    int source = 0;
    int screen = 0;
    for (int d = 1; d <= 8 && source == 0; ++d)
        if (std::abs(ratio * d - std::round(ratio * d)) < 1e-9) {
            source = d;
            screen = static_cast<int>(std::round(ratio * d));
        }
    QVERIFY2(source > 1, "the test runs at a fractional scale factor");
    const QImage shown = pane.grab().toImage();
    QCOMPARE(shown.size(),
             QSize(qRound(picture.width() * ratio), qRound(picture.height() * ratio)));

    // Each block's ink must come out (screen / source)² times as large.
    // Nearest-pixel scaling doubles a row and a column in each block and is off
    // by whole lines.
    const double area = double(screen * screen) / (source * source);
    double worst = 0;
    QString where;
    for (int by = 0; by + source <= picture.height(); by += source)
        for (int bx = 0; bx + source <= picture.width(); bx += source) {
            double drawn = 0;
            for (int y = by; y < by + source; ++y)
                for (int x = bx; x < bx + source; ++x)
                    drawn += darkness(picture.pixel(x, y));
            double painted = 0;
            const int top = by / source * screen;
            const int left = bx / source * screen;
            for (int y = top; y < top + screen; ++y)
                for (int x = left; x < left + screen; ++x)
                    painted += darkness(shown.pixel(x, y));
            const double error = std::abs(painted - drawn * area);
            if (error > worst) {
                worst = error;
                where = QStringLiteral("block at %1,%2: %3 pixels of ink, %4 expected")
                            .arg(bx)
                            .arg(by)
                            .arg(painted)
                            .arg(drawn * area);
            }
        }
    // Half a line of one block.
    QVERIFY2(worst <= screen / 2.0, qPrintable(where));
}

QTEST_MAIN(TestPictureScaling)
#include "tst_picture_scaling.moc"
