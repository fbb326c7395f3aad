// How the grid is drawn: squares as large as the view has room for, the grid
// centred in it, a grid too large for them scrolled; zoomed in, out and back
// to the fit from the View menu and with Ctrl and the wheel, the choice kept
// for the next start; numbers and letters growing with their squares and
// never running into each other; forced letters readable.
#include "GridFixture.h"
#include "SquareDelegate.h"

#include <QAction>
#include <QImage>
#include <QScrollBar>
#include <QSettings>
#include <QWheelEvent>

class GridViewTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { GridFixture::isolateSettings(); }
    void init() { QSettings(QStringLiteral("lexorin"), QStringLiteral("lexorin-grid")).clear(); }
    void squaresFillTheRoom_data();
    void squaresFillTheRoom();
    void aLargeGridScrolls();
    void zoomFromTheMenuAndTheWheel();
    void theZoomIsKeptForTheNextStart();
    void numbersAndLettersKeepApart_data();
    void numbersAndLettersKeepApart();
    void forcedLettersRead();
};

namespace {

QString blank(int width, int height)
{
    QStringList rows;
    for (int r = 0; r < height; ++r)
        rows << QString(width, QLatin1Char('.'));
    return rows.join(QLatin1Char('/'));
}

// The grid's squares as the view draws them, in the view's coordinates.
QRect drawnGrid(GridView* view)
{
    const auto* model = view->model();
    const QRect first = view->visualRect(model->index(0, 0));
    const QRect last =
        view->visualRect(model->index(model->rowCount() - 1, model->columnCount() - 1));
    return first.united(last).translated(view->viewport()->pos());
}

// WCAG's contrast of two colours: 1 (none) to 21 (black on white).
double contrast(QColor a, QColor b)
{
    const auto luminance = [](QColor c) {
        const auto channel = [](double v) {
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) +
               0.0722 * channel(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace

void GridViewTest::squaresFillTheRoom_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<QSize>("window");

    QTest::newRow("15 x 15, a wide window") << 15 << 15 << QSize(1100, 700);
    QTest::newRow("15 x 15, a tall window") << 15 << 15 << QSize(700, 900);
    QTest::newRow("21 x 21") << 21 << 21 << QSize(1000, 720);
    QTest::newRow("a 9 x 5 strip") << 9 << 5 << QSize(1000, 720);
    QTest::newRow("3 x 3") << 3 << 3 << QSize(1000, 720);
}

void GridViewTest::squaresFillTheRoom()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(QSize, window);
    GridFixture f;
    QVERIFY(f.ready);
    f.setGrid(blank(width, height));
    f.window->resize(window);
    GridView* view = f.view();
    QTRY_COMPARE(view->width() > 0, true);
    QCoreApplication::processEvents();

    const QRect room = view->contentsRect();
    const int size = view->squareSize();
    const int fit = std::min(room.width() / width, room.height() / height);
    QCOMPARE(size, std::min(fit, int(GridView::LargestSquare)));
    // Every square drawn at that size, the grid centred, no scroll bar.
    const QRect grid = drawnGrid(view);
    QCOMPARE(grid.size(), QSize(width * size, height * size));
    QVERIFY2(std::abs((grid.left() - room.left()) - (room.right() - grid.right())) <= 1,
             qPrintable(QStringLiteral("%1 .. %2 in %3 .. %4")
                            .arg(grid.left())
                            .arg(grid.right())
                            .arg(room.left())
                            .arg(room.right())));
    QVERIFY(std::abs((grid.top() - room.top()) - (room.bottom() - grid.bottom())) <= 1);
    QVERIFY(!view->horizontalScrollBar()->isVisible());
    QVERIFY(!view->verticalScrollBar()->isVisible());

    // A larger window, larger squares (until the largest).
    f.window->resize(window + QSize(300, 300));
    QCoreApplication::processEvents();
    if (size < GridView::LargestSquare)
        QVERIFY2(view->squareSize() > size, qPrintable(QString::number(view->squareSize())));
    // And back: the margins that centred the larger grid hold nothing up.
    f.window->resize(window);
    QCoreApplication::processEvents();
    QCOMPARE(view->squareSize(), size);
}

void GridViewTest::aLargeGridScrolls()
{
    GridFixture f;
    QVERIFY(f.ready);
    f.window->resize(1000, 720);
    f.setGrid(blank(64, 64));
    QCoreApplication::processEvents();
    GridView* view = f.view();
    // The squares stay large enough to read; the grid scrolls, and the
    // cursor brings its square into sight.
    QVERIFY(view->squareSize() >= 18);
    QVERIFY(view->squareSize() >= view->fontMetrics().height());
    QTRY_VERIFY(view->horizontalScrollBar()->isVisible());
    QVERIFY(view->verticalScrollBar()->isVisible());
    view->setCursor(64 * 64 - 1, true);
    QCoreApplication::processEvents();
    const QRect last = view->visualRect(view->model()->index(63, 63));
    QVERIFY(view->viewport()->rect().contains(last));
}

void GridViewTest::zoomFromTheMenuAndTheWheel()
{
    GridFixture f;
    QVERIFY(f.ready);
    f.window->resize(1000, 720);
    QCoreApplication::processEvents();
    GridView* view = f.view();
    const int fitted = view->squareSize();
    QVERIFY(view->fitsSquares());

    f.window->action(QStringLiteral("zoomIn"))->trigger();
    QVERIFY(view->squareSize() > fitted);
    QVERIFY(!view->fitsSquares());
    // Zoomed in past the room: the grid scrolls.
    for (int i = 0; i < 4; ++i)
        f.window->action(QStringLiteral("zoomIn"))->trigger();
    QTRY_VERIFY(view->verticalScrollBar()->isVisible());
    // A zoomed size stays as the window changes size.
    const int zoomed = view->squareSize();
    f.window->resize(1200, 900);
    QCoreApplication::processEvents();
    QCOMPARE(view->squareSize(), zoomed);

    f.window->action(QStringLiteral("zoomFit"))->trigger();
    QVERIFY(view->fitsSquares());
    QVERIFY(view->squareSize() > fitted); // the larger window's fit

    // Ctrl with the wheel, down then up.
    const int before = view->squareSize();
    const QPointF at = view->viewport()->rect().center();
    const auto wheel = [&](int delta) {
        QWheelEvent event(at, view->viewport()->mapToGlobal(at), QPoint(), QPoint(0, delta),
                          Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(view->viewport(), &event);
    };
    wheel(-120);
    QVERIFY(view->squareSize() < before);
    wheel(120);
    wheel(120);
    QVERIFY(view->squareSize() > before);

    // Zooming out stops at the smallest squares, in at the largest.
    for (int i = 0; i < 40; ++i)
        f.window->action(QStringLiteral("zoomOut"))->trigger();
    QCOMPARE(view->squareSize(), int(GridView::SmallestSquare));
    for (int i = 0; i < 40; ++i)
        f.window->action(QStringLiteral("zoomIn"))->trigger();
    QCOMPARE(view->squareSize(), int(GridView::LargestSquare));
    // The zoom's keys: the shifted and the plain key of +, - and 0.
    QCOMPARE(f.window->action(QStringLiteral("zoomIn"))->shortcuts().size(), 2);
    QCOMPARE(f.window->action(QStringLiteral("zoomFit"))->shortcut(),
             QKeySequence(Qt::CTRL | Qt::Key_0));
}

void GridViewTest::theZoomIsKeptForTheNextStart()
{
    int zoomed = 0;
    {
        GridFixture f;
        QVERIFY(f.ready);
        f.window->action(QStringLiteral("zoomOut"))->trigger();
        f.window->action(QStringLiteral("zoomOut"))->trigger();
        zoomed = f.view()->squareSize();
    }
    {
        GridFixture f;
        QVERIFY(f.ready);
        QVERIFY(!f.view()->fitsSquares());
        QCOMPARE(f.view()->squareSize(), zoomed);
        f.window->action(QStringLiteral("zoomFit"))->trigger();
    }
    GridFixture f;
    QVERIFY(f.ready);
    QVERIFY(f.view()->fitsSquares());
}

void GridViewTest::numbersAndLettersKeepApart_data()
{
    QTest::addColumn<int>("side");
    for (const int side : {12, 14, 18, 20, 24, 30, 40, 64, 100, 160})
        QTest::addRow("%d pixels", side) << side;
}

void GridViewTest::numbersAndLettersKeepApart()
{
    QFETCH(int, side);
    const QRectF square(10, 20, side, side);
    for (const int number : {1, 9, 42, 388, 1234}) {
        const SquareLayout l = SquareDelegate::layout(square, QFont(), number);
        for (const QString& letter :
             {QStringLiteral("W"), QStringLiteral("M"), QStringLiteral("I"), QStringLiteral("Q")}) {
            const QRectF ink = l.letterInk(square, letter);
            const QString where =
                QStringLiteral("%1 in %2: number %3, letter %4")
                    .arg(number)
                    .arg(side)
                    .arg(QString::number(l.numberInk.bottom()), QString::number(ink.top()));
            QVERIFY2(!ink.intersects(l.numberInk), qPrintable(where));
            QVERIFY2(square.contains(ink), qPrintable(where));
            QVERIFY2(square.contains(l.numberInk), qPrintable(where));
        }
        // Letters grow with the square: at least a third of its height.
        if (side >= 24)
            QVERIFY2(l.capHeight >= side / 3.0, qPrintable(QString::number(l.capHeight)));
    }
}

void GridViewTest::forcedLettersRead()
{
    GridFixture f;
    QVERIFY(f.ready);
    f.window->resize(1000, 720);
    // One word fits 1A: its last letter is forced.
    f.setGrid(QStringLiteral("XYLOPHON./#########/........."));
    QVERIFY(f.waitForCandidates());
    const QModelIndex forced = f.view()->model()->index(0, 8);
    const QString letter = forced.data(GridModel::ForcedLetterRole).toString();
    QVERIFY2(!letter.isEmpty(), "no forced letter in the fixture");
    // Away from the cursor's slot, so that the square is white.
    f.view()->setCursor(2 * 9, true);
    QCoreApplication::processEvents();
    const QRect square = f.view()->visualRect(forced);
    const QImage image = f.view()->viewport()->grab(square).toImage();
    QColor darkest = Qt::white;
    for (int y = 0; y < image.height(); ++y)
        for (int x = image.width() / 4; x < image.width() * 3 / 4; ++x)
            if (const QColor c = image.pixelColor(x, y);
                c.lightness() < darkest.lightness() && y > image.height() / 3)
                darkest = c;
    QVERIFY2(contrast(darkest, Qt::white) >= 4.5,
             qPrintable(QStringLiteral("%1: %2").arg(letter, darkest.name())));
    // And plainly not black, as a letter typed is.
    QVERIFY(contrast(SquareDelegate::forcedInk(), Qt::black) >= 3);
}

QTEST_MAIN(GridViewTest)
#include "tst_grid_view.moc"
