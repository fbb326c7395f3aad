// The example pictures: the files written at build time hold the same drawings
// as the program carries, each 92 x 45 pixels in black, yellow and white.
#include "ExamplePictures.h"

#include <QSet>
#include <QtTest>

class TestExamplePictures : public QObject
{
    Q_OBJECT

private slots:
    void picture_data();
    void picture();
};

void TestExamplePictures::picture_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("file");
    QTest::newRow("crosswords") << 0 << "Crosswords.bmp";
    QTest::newRow("anagrams") << 1 << "Anagrams.bmp";
    QTest::newRow("in-words") << 2 << "InWords.bmp";
}

void TestExamplePictures::picture()
{
    QFETCH(int, mode);
    QFETCH(QString, file);
    const QImage drawn = ExamplePictures::forMode(mode);
    QCOMPARE(drawn.size(), QSize(92, 45));

    QSet<QRgb> colours;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            colours.insert(drawn.pixel(x, y));
    QCOMPARE(colours, (QSet<QRgb>{qRgb(0, 0, 0), qRgb(255, 255, 0), qRgb(255, 255, 255)}));

    const QImage written(QStringLiteral(LEXORIN_RUN_DIR "/") + file);
    QVERIFY2(!written.isNull(), qPrintable(file));
    QCOMPARE(written.convertToFormat(drawn.format()), drawn);
}

QTEST_MAIN(TestExamplePictures)
#include "tst_example_pictures.moc"
