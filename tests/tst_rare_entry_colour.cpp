// Rare entries of the words found list drawn in a dimmer colour that keeps at
// least 4.5:1 contrast with the list's background, worked out from the
// palette: checked on the pixels of the real list, under the default palette,
// a dark one and text colours of less contrast; and the contrast ratio itself.
#include "ListWindow.h"

#include "RareEntryColour.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QScopeGuard>
#include <QtTest>

namespace {

// The colour of the text drawn in the entry of `row`: of the pixels of its
// rectangle, the one of most contrast with the background.
QColor inkOf(QListWidget* list, int row)
{
    const QRect rect = list->visualItemRect(list->item(row));
    const QImage image = list->viewport()->grab(rect).toImage();
    const QColor background = list->palette().color(QPalette::Active, QPalette::Base);
    QColor ink = background;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (contrastRatio(pixel, background) > contrastRatio(ink, background))
                ink = pixel;
        }
    return ink;
}

// The desktop's palette, as a theme sets it: the window's style sheet takes
// its colours from there.
QPalette desktopPalette(const QColor& text, const QColor& base)
{
    QPalette palette = QApplication::palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Text, text);
        palette.setColor(group, QPalette::Base, base);
        palette.setColor(group, QPalette::Window, base);
        palette.setColor(group, QPalette::WindowText, text);
    }
    return palette;
}

} // namespace

class TestRareEntryColour : public QObject
{
    Q_OBJECT

private slots:
    void contrastRatios_data();
    void contrastRatios();
    void rareEntriesDrawn_data();
    void rareEntriesDrawn();
    void unscoredDictionaryDimsNothing();
};

void TestRareEntryColour::contrastRatios_data()
{
    QTest::addColumn<QColor>("a");
    QTest::addColumn<QColor>("b");
    QTest::addColumn<double>("ratio");
    QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
    QTest::newRow("white on black") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
    QTest::newRow("same colour") << QColor(0x336699) << QColor(0x336699) << 1.0;
    // The greys either side of 4.5:1 on white.
    QTest::newRow("#767676 on white") << QColor(0x767676) << QColor(Qt::white) << 4.54;
    QTest::newRow("#777777 on white") << QColor(0x777777) << QColor(Qt::white) << 4.48;
    QTest::newRow("red on white") << QColor(Qt::red) << QColor(Qt::white) << 4.0;
}

void TestRareEntryColour::contrastRatios()
{
    QFETCH(QColor, a);
    QFETCH(QColor, b);
    QFETCH(double, ratio);
    QCOMPARE(std::round(contrastRatio(a, b) * 100) / 100, ratio);
}

void TestRareEntryColour::rareEntriesDrawn_data()
{
    QTest::addColumn<bool>("ownPalette"); // false: the default palette
    QTest::addColumn<QColor>("text");
    QTest::addColumn<QColor>("base");
    QTest::addColumn<bool>("dimmer"); // false: no dimmer colour keeps 4.5:1

    QTest::newRow("default palette") << false << QColor() << QColor() << true;
    QTest::newRow("dark palette") << true << QColor(0xe6e6e6) << QColor(0x1e1e1e) << true;
    QTest::newRow("dark blue on cream") << true << QColor(0x102060) << QColor(0xfff8e0) << true;
    QTest::newRow("grey text of 7:1") << true << QColor(0x595959) << QColor(Qt::white) << true;
    QTest::newRow("text of 3.5:1 only") << true << QColor(0x878787) << QColor(Qt::white) << false;
}

void TestRareEntryColour::rareEntriesDrawn()
{
    QFETCH(bool, ownPalette);
    QFETCH(QColor, text);
    QFETCH(QColor, base);
    QFETCH(bool, dimmer);

    // ADOBO rare, AMONG common, ALOOF a main word without a rating (50),
    // ABBOT rare in the main dictionary and in the user dictionary too.
    const QPalette defaultPalette = QApplication::palette();
    if (ownPalette)
        QApplication::setPalette(desktopPalette(text, base));
    const auto restore = qScopeGuard([&] { QApplication::setPalette(defaultPalette); });
    ListWindow w({"ADOBO", "ALOOF", "AMONG"}, {"ABBOT"});
    w.engine.mainScored = true;
    w.engine.mainRatings["ADOBO"] = {5, 0};
    w.engine.mainRatings["AMONG"] = {90, 0};
    w.engine.words[DictEngine::MainDictionary].push_back("ABBOT");
    w.engine.mainRatings["ABBOT"] = {10, 0};
    QListWidget* list = w.list("Words_Found_List");
    w.form().Search_String->setText(QStringLiteral("A????"));
    w.click("Go");
    QCOMPARE(w.entries("Words_Found_List"),
             (QStringList{"ABBOT", "ABBOT", "ADOBO", "ALOOF", "AMONG"}));
    list->clearSelection();
    list->setCurrentItem(nullptr);
    list->viewport()->update();

    const QPalette palette = list->palette();
    const QColor background = palette.color(QPalette::Active, QPalette::Base);
    const QColor normal = palette.color(QPalette::Active, QPalette::Text);
    const QColor rare = rareEntryColour(normal, background);
    // ABBOT is rare, but the user put it in the user dictionary: a user word
    // wherever it is listed.
    const QList<QColor> expected{normal, normal, rare, normal, normal};
    for (int row = 0; row < list->count(); ++row)
        QVERIFY2(inkOf(list, row) == expected[row],
                 qPrintable(QStringLiteral("row %1: %2 drawn, %3 expected")
                                .arg(row)
                                .arg(inkOf(list, row).name(), expected[row].name())));
    if (dimmer) {
        QVERIFY(contrastRatio(rare, background) >= 4.5);
        QVERIFY(contrastRatio(rare, background) < contrastRatio(normal, background));
        QVERIFY2(contrastRatio(rare, background) < 4.8, "dimmed as far as the contrast allows");
    } else {
        QCOMPARE(rare, normal);
    }
}

void TestRareEntryColour::unscoredDictionaryDimsNothing()
{
    ListWindow w({"ADOBO", "AMONG"});
    w.engine.mainRatings["ADOBO"] = {5, 0};
    w.form().Search_String->setText(QStringLiteral("A????"));
    w.click("Go");
    QListWidget* list = w.list("Words_Found_List");
    list->clearSelection();
    list->setCurrentItem(nullptr);
    const QColor normal = list->palette().color(QPalette::Active, QPalette::Text);
    QCOMPARE(w.entries("Words_Found_List"), (QStringList{"ADOBO", "AMONG"}));
    QCOMPARE(inkOf(list, 0), normal);
    QCOMPARE(inkOf(list, 1), normal);
}

QTEST_MAIN(TestRareEntryColour)
#include "tst_rare_entry_colour.moc"
