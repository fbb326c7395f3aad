// The page layout of a printout, worked out from a surface's measures: the grid,
// its rounding, the page count and the failures.
#include "LayoutArithmetic.h"
#include "WordGridLayout.h"

#include <QtTest>

// Lets a whole WordGridMeasures stand in one test column: addColumn and QFETCH pass values through
// Qt's meta type system.
Q_DECLARE_METATYPE(WordGridMeasures)

class TestPrintLayout : public QObject
{
    Q_OBJECT

private slots:
    void workedExample();
    // Qt Test calls the slot ending in _data to fill a table, then runs its namesake once for each
    // row.
    void pageCount_data();
    void pageCount();
    void roundHalfEven_data();
    void roundHalfEven();
    void failures_data();
    void failures();
};

namespace {

// The values go into the struct by position, so their order here has to match its own.
WordGridMeasures measures(double width, double height, double widest, double tallest,
                          std::int32_t words)
{
    return {width, height, widest, tallest, words};
}

} // namespace

void TestPrintLayout::workedExample()
{
    // Cells are 1.4 times the largest word: 100 x 25 gives 140 x 35. Margins of 5 per cent, 38 and
    // 49 after rounding, leave 694 x 882 of the 770 x 980.
    const auto layout = layOutWordGrid(measures(770, 980, 100, 25, 100));
    QVERIFY(layout);
    QCOMPARE(layout->columnWidth, 140);
    QCOMPARE(layout->rowHeight, 35);
    QCOMPARE(layout->horizontalMargin, 38); // 38.5, to the even neighbour
    QCOMPARE(layout->verticalMargin, 49);
    QCOMPARE(layout->usableWidth, 694);
    QCOMPARE(layout->usableHeight, 882);
    // 694 / 140 is 4.96 and 882 / 35 is 25.2; only whole cells count.
    QCOMPARE(layout->columns, 4);
    QCOMPARE(layout->rows, 25);
    // The grid is centred without the gap after its last column: 4 x 140 - 56 = 504, and (770 -
    // 504) / 2 = 133.
    QCOMPARE(layout->gridLeft, 133);
    QCOMPARE(layout->gridTop, 60); // 59.5, to the even neighbour
    QCOMPARE(layout->wordsPerPage, 100);
    QCOMPARE(layout->pageCount, 1);
}

void TestPrintLayout::pageCount_data()
{
    QTest::addColumn<int>("words");
    QTest::addColumn<int>("pages");
    QTest::newRow("one word") << 1 << 1;
    QTest::newRow("a page less one") << 99 << 1;
    QTest::newRow("a page full") << 100 << 1;
    QTest::newRow("one more") << 101 << 2;
    QTest::newRow("a page and a half") << 150 << 2;
    QTest::newRow("two pages full") << 200 << 2;
    QTest::newRow("two pages and one") << 201 << 3;
    // 32767 / 100 is 327.67, and the part page counts as a whole one.
    QTest::newRow("the longest list") << 32767 << 328;
}

void TestPrintLayout::pageCount()
{
    QFETCH(int, words);
    QFETCH(int, pages);
    const auto layout = layOutWordGrid(measures(770, 980, 100, 25, words));
    QVERIFY(layout);
    QCOMPARE(layout->wordCount, words);
    QCOMPARE(layout->pageCount, pages);
}

void TestPrintLayout::roundHalfEven_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("rounded");
    // Ties on either side of an even number: rounding every half up would fail 0.5 and 2.5,
    // rounding every half down would fail 1.5.
    QTest::newRow("0.5") << 0.5 << 0.0;
    QTest::newRow("1.5") << 1.5 << 2.0;
    QTest::newRow("2.5") << 2.5 << 2.0;
    QTest::newRow("38.5") << 38.5 << 38.0;
    QTest::newRow("59.5") << 59.5 << 60.0;
    QTest::newRow("below a half") << 38.49 << 38.0;
    QTest::newRow("above a half") << 38.51 << 39.0;
    QTest::newRow("-2.5") << -2.5 << -2.0;
    QTest::newRow("-3.5") << -3.5 << -4.0;
}

void TestPrintLayout::roundHalfEven()
{
    QFETCH(double, value);
    QFETCH(double, rounded);
    QCOMPARE(LayoutArithmetic::roundHalfEven(value), rounded);
}

void TestPrintLayout::failures_data()
{
    QTest::addColumn<WordGridMeasures>("given");
    QTest::addColumn<bool>("laidOut");
    // 496 widened is 694.4, rounded 694: just one column.
    QTest::newRow("widest word just fits") << measures(770, 980, 496, 25, 1) << true;
    QTest::newRow("word wider than the usable width") << measures(770, 980, 497, 25, 1) << false;
    // 631 widened is 883.4, rounded 883, one more than the usable 882; 630 would give exactly 882.
    QTest::newRow("word taller than the usable height") << measures(770, 980, 100, 631, 1) << false;
    QTest::newRow("empty printable area") << measures(0, 0, 100, 25, 1) << false;
    // 23405 widened is 32767, the largest 16-bit value; 23406 widened is 32768.
    QTest::newRow("widened width at the 16-bit limit")
        << measures(40000, 980, 23405, 25, 1) << true;
    // The usable width is 36000 here, so 32768 would fit on the page and only the 16-bit limit
    // refuses it.
    QTest::newRow("widened width beyond 16 bits") << measures(40000, 980, 23406, 25, 1) << false;
    QTest::newRow("measured width beyond 16 bits") << measures(80000, 980, 32768, 25, 1) << false;
    // Two columns of 16384 twips: their product needs 17 bits.
    QTest::newRow("column width times columns beyond 16 bits")
        << measures(40000, 980, 11703, 25, 1) << false;
    // 151 columns times 217 rows are 32767 words, the largest 16-bit value; one
    // row more is beyond it.
    QTest::newRow("words per page at the 16-bit limit") << measures(167, 241, 1, 1, 1) << true;
    // The margin stays 12 after rounding, so there are 242 - 24 = 218 rows, and 151 x 218 is
    // 32918.
    QTest::newRow("words per page beyond 16 bits") << measures(167, 242, 1, 1, 1) << false;
}

void TestPrintLayout::failures()
{
    QFETCH(WordGridMeasures, given);
    QFETCH(bool, laidOut);
    // A failed layout is an empty optional, with no reason attached, so only its presence is
    // compared.
    QCOMPARE(layOutWordGrid(given).has_value(), laidOut);
}

// No application object is created; the arithmetic needs neither widgets nor fonts.
QTEST_APPLESS_MAIN(TestPrintLayout)
#include "tst_print_layout.moc"
