// The example pictures at 125 %, as the picture box paints them on the screen
// (the test runs at that scale factor): every pixel of the picture covers the
// same share of the screen's pixels, so that no line or stroke of a letter
// comes out twice as thick as its neighbour.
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
    QCOMPARE(pane.devicePixelRatioF(), 1.25);
    const QImage shown = pane.grab().toImage();
    QCOMPARE(shown.size(), QSize(115, 56));

    // At 5/4 each block of 4 x 4 pixels of the picture fills exactly 5 x 5 of
    // the screen: its ink must come out 25/16 times as large. Nearest-pixel
    // scaling doubles one row and one column of each block and is off by whole
    // lines.
    double worst = 0;
    QString where;
    for (int by = 0; by + 4 <= picture.height(); by += 4)
        for (int bx = 0; bx + 4 <= picture.width(); bx += 4) {
            double source = 0;
            for (int y = by; y < by + 4; ++y)
                for (int x = bx; x < bx + 4; ++x)
                    source += darkness(picture.pixel(x, y));
            double screen = 0;
            for (int y = by * 5 / 4; y < by * 5 / 4 + 5; ++y)
                for (int x = bx * 5 / 4; x < bx * 5 / 4 + 5; ++x)
                    screen += darkness(shown.pixel(x, y));
            const double error = std::abs(screen - source * 25 / 16);
            if (error > worst) {
                worst = error;
                where = QStringLiteral("block at %1,%2: %3 pixels of ink, %4 expected")
                            .arg(bx)
                            .arg(by)
                            .arg(screen)
                            .arg(source * 25 / 16);
            }
        }
    // Half a line of one block's five pixels.
    QVERIFY2(worst <= 2.5, qPrintable(where));
}

QTEST_MAIN(TestPictureScaling)
#include "tst_picture_scaling.moc"
