// The pictures compiled into the program: each one the same, pixel for pixel,
// as the PNG it was made from, and found under the names the window asks for.
#include "CompiledPictures.h"
#include "FramePictures.h"

#include <QFileInfo>
#include <QTest>

namespace {

const char* const frameNames[] = {"search-string", "execute-search", "words-found",
                                  "user-dictionary", "info"};

} // namespace

class TestCompiledPictures : public QObject
{
    Q_OBJECT

private slots:
    void samePixelsAsTheFile_data();
    void samePixelsAsTheFile();
    void framePicturesAtBothScales();
};

void TestCompiledPictures::samePixelsAsTheFile_data()
{
    QTest::addColumn<QString>("file");
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        const QString name = QStringLiteral("lexorin-%1").arg(size);
        QTest::newRow(qPrintable(name)) << QStringLiteral(LEXORIN_ICON_DIR "/") + name;
    }
    for (const char* frame : frameNames) {
        for (const char* scale : {"", "@2x"}) {
            const QString name = QString::fromLatin1(frame) + QString::fromLatin1(scale);
            QTest::newRow(qPrintable(name)) << QStringLiteral(LEXORIN_FRAME_PICTURE_DIR "/") + name;
        }
    }
}

void TestCompiledPictures::samePixelsAsTheFile()
{
    QFETCH(QString, file);
    QImage expected =
        QImage(file + QStringLiteral(".png")).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QVERIFY(!expected.isNull());
    // A file named "@2x" reads as a picture of scale 2; the icons choose among
    // their pictures by size in pixels, so only the pixels matter here.
    expected.setDevicePixelRatio(1);
    const QImage compiled = compiledPicture(QFileInfo(file).fileName().toLatin1().constData());
    QCOMPARE(compiled.size(), expected.size());
    QCOMPARE(compiled.format(), expected.format());
    QCOMPARE(compiled, expected);
}

void TestCompiledPictures::framePicturesAtBothScales()
{
    QVERIFY(compiledPicture("no-such-picture").isNull());
    for (const char* frame : frameNames) {
        const QIcon picture = framePicture(QString::fromLatin1(frame));
        QCOMPARE(picture.availableSizes(), (QList<QSize>{QSize(32, 32), QSize(64, 64)}));
    }
}

QTEST_MAIN(TestCompiledPictures)
#include "tst_compiled_pictures.moc"
