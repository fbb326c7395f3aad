/*
 * Lays a puzzle out on a paged device and then paints it: title, blank grid and clues, further
 * pages of clues if they are needed, and the solution last. layOut() does the measuring and
 * returns rectangles in device units; print() draws into them without moving anything, and
 * pageCount() runs the same layout, so that both agree for the same device settings. drawGrid()
 * serves both grids, with the letters left out or put in. The puzzle is taken at construction and
 * not changed afterwards.
 */
#include "PuzzlePrinter.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// A piece of text and its place on a page. `clue` indexes the puzzle's clues; `across` matters to
// print() only for a heading, where it picks the word.
struct Placed
{
    QRectF rect;
    int clue = -1; // -1 for a heading
    bool across = true;
};

QFont sized(double points, bool bold = false)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// Of the clue type's sizes tried, from the largest down: below 6.5 points
// clues are hard to read, and go on to another page instead.
constexpr double LargestClueType = 10.5, SmallestClueType = 6.5;

} // namespace

// What layOut() hands to print(). The rectangles were measured at cluePoints, so the clues must be
// drawn at that size, or they would wrap differently from their boxes.
struct PuzzlePrinter::Layout
{
    double cluePoints = LargestClueType;
    double titleHeight = 0;
    QRectF gridArea;
    // The clues and headings of the first page, then of each page after it.
    std::vector<std::vector<Placed>> pages;
};

PuzzlePrinter::PuzzlePrinter(PrintedPuzzle puzzle) : m_puzzle(std::move(puzzle)) {}

PuzzlePrinter::Layout PuzzlePrinter::layOut(QPaintDevice& device) const
{
    // Device units in a point, 1/72 inch: about 16.7 at 1200 dpi. Lengths meant in points are
    // multiplied by it.
    const double pt = device.logicalDpiY() / 72.0;
    const double width = device.width(), height = device.height();
    const double gap = 10 * pt;
    Layout layout;
    layout.titleHeight =
        QFontMetricsF(sized(15, true), &device).height() +
        (m_puzzle.byline.isEmpty() ? 0 : QFontMetricsF(sized(9), &device).height()) + gap / 2;
    // At least 1 each, so that an empty grid does not divide by zero below.
    const int rows = std::max(1, m_puzzle.grid.height), columns = std::max(1, m_puzzle.grid.width);
    // A page with 523 points of printable width gets three columns of (523 - 2 * 10) / 3, about
    // 168 points each.
    const int clueColumns = width > 420 * pt ? 3 : 2;
    const double columnWidth = (width - (clueColumns - 1) * gap) / clueColumns;

    // Flows the clues from `first` into columns of `top` to `bottom`; the
    // next clue that finds no room, or -1 when all did. With `cutShort`, a
    // clue taller than a whole column fills one, the rest of it cut off:
    // a page of clues then always holds one, and none is left out.
    const auto flow = [&](double points, int first, double top, double bottom,
                          std::vector<Placed>& placed, bool cutShort) {
        const QFontMetricsF plain(sized(points), &device), bold(sized(points, true), &device);
        int column = 0;
        double y = top;
        const int count = static_cast<int>(m_puzzle.clues.size());
        for (int i = first; i < count; ++i) {
            const PrintedClue& clue = m_puzzle.clues[static_cast<std::size_t>(i)];
            // A heading goes before the first clue and wherever the direction changes. The test
            // looks at the clue before, not at `first`, so a page that begins in the middle of the
            // Down clues does not repeat the heading.
            const bool heading =
                i == 0 || m_puzzle.clues[static_cast<std::size_t>(i - 1)].across != clue.across;
            QRectF box =
                plain.boundingRect(QRectF(0, 0, columnWidth, 1e9), Qt::TextWordWrap, clue.text);
            const double headingHeight = heading ? bold.height() * 1.3 : 0;
            // The heading is counted together with its clue, so that it never stands alone at the
            // foot of a column. The last term is the space after the clue.
            const double needed = headingHeight + box.height() + points * pt * 0.25;
            // Only a clue that is not at the top of its column moves on: the next column is no
            // taller, so moving would gain nothing.
            if (y + needed > bottom && y > top) {
                if (++column == clueColumns)
                    return i;
                y = top;
            }
            const bool tooTall = y + needed > bottom; // for even an empty column
            if (tooTall && !cutShort)
                return i;
            if (tooTall)
                box.setHeight(bottom - y - headingHeight);
            const double x = column * (columnWidth + gap);
            if (heading) {
                placed.push_back({QRectF(x, y, columnWidth, bold.height()), -1, clue.across});
                y += headingHeight;
            }
            placed.push_back({QRectF(x, y, columnWidth, box.height()), i, clue.across});
            // `needed` includes the heading, which y has already passed, so it is taken off again.
            // From y = 100, a heading of 18 and a clue of 30 with 4 after it give 118, then 118 +
            // 52 - 18 = 152. After a clue cut short, y is at the bottom and the next clue starts a
            // new column.
            y = tooTall ? bottom : y + needed - headingHeight;
        }
        return -1;
    };

    const double gridTop = layout.titleHeight;
    // Large type goes before a large grid: at each size the grid shrinks through all four shares
    // before the type loses half a point. That makes nine sizes with four shares, 36 attempts at
    // most, and the first that holds every clue wins.
    for (double points = LargestClueType; points >= SmallestClueType; points -= 0.5) {
        for (const double share : {0.55, 0.5, 0.45, 0.4}) {
            // Squares are bounded by the width as well as by the share of the height. For 15 x 15
            // on 523 x 770 points with 30 for the title, that is min(34.9, 740 * 0.55 / 15 =
            // 27.1), so the height decides and the grid is centred across the page.
            const double side = std::min(width / columns, (height - gridTop) * share / rows);
            const QRectF grid((width - side * columns) / 2, gridTop, side * columns, side * rows);
            std::vector<Placed> placed;
            if (flow(points, 0, grid.bottom() + gap, height, placed, false) < 0) {
                layout.cluePoints = points;
                layout.gridArea = grid;
                layout.pages.push_back(std::move(placed));
                return layout;
            }
        }
    }
    // Too many clues for one page: the grid at its smaller size, and the
    // rest of the clues on pages of their own.
    layout.cluePoints = SmallestClueType + 1;
    const double side = std::min(width / columns, (height - gridTop) * 0.45 / rows);
    layout.gridArea = QRectF((width - side * columns) / 2, gridTop, side * columns, side * rows);
    // The first page may hold no clue under the grid; every page after it
    // holds one at least.
    int next = 0;
    double top = layout.gridArea.bottom() + gap;
    // Each round fills one page and the next takes up at the clue that found no room. `top` is 0
    // only after the first page, so clues are cut short only where they have the full height;
    // there each page takes at least one clue, which is what ends the loop.
    while (next >= 0) {
        std::vector<Placed> placed;
        next = flow(layout.cluePoints, next, top, height, placed, top == 0);
        layout.pages.push_back(std::move(placed));
        top = 0;
    }
    return layout;
}

int PuzzlePrinter::pageCount(QPagedPaintDevice& device) const
{
    // The one added is the solution's page, which the layout does not hold.
    return static_cast<int>(std::max<std::size_t>(layOut(device).pages.size(), 1)) + 1;
}

void PuzzlePrinter::drawGrid(QPainter& painter, const QRectF& area, bool solution) const
{
    const lexorin32::Grid& grid = m_puzzle.grid;
    if (grid.width <= 0 || grid.height <= 0)
        return;
    const double side = area.width() / grid.width;
    const double pt = painter.device()->logicalDpiY() / 72.0;
    // A number belongs to the first square of its slot; squares that start no slot stay 0 and get
    // none. Each slot must have at least one square, as front() needs one.
    std::vector<int> numbers(grid.squares.size(), 0);
    for (const auto& slot : m_puzzle.slotList)
        numbers[static_cast<std::size_t>(slot.squares.front())] = slot.number;
    // side / pt is the square's side in points: a side of 27 gives a number of about 7.6 points
    // and a letter of about 14.9. The lower bounds keep large grids from asking for type of next
    // to no size.
    QFont numberFont = sized(std::max(4.0, side / pt * 0.28));
    QFont letterFont = sized(std::max(6.0, side / pt * 0.55), false);
    painter.setPen(QPen(Qt::black, std::max(1.0, 0.6 * pt)));
    for (int row = 0; row < grid.height; ++row) {
        for (int column = 0; column < grid.width; ++column) {
            const QRectF square(area.left() + column * side, area.top() + row * side, side, side);
            const std::size_t q = static_cast<std::size_t>(row * grid.width + column);
            const char c = grid.squares[q];
            if (c == lexorin32::Block) {
                painter.fillRect(square, Qt::black);
                continue;
            }
            painter.drawRect(square);
            if (numbers[q] > 0) {
                painter.setFont(numberFont);
                painter.drawText(square.adjusted(side * 0.06, side * 0.02, 0, 0),
                                 Qt::AlignLeft | Qt::AlignTop, QString::number(numbers[q]));
            }
            if (solution && c != lexorin32::Empty) {
                painter.setFont(letterFont);
                painter.drawText(square.adjusted(0, side * 0.15, 0, 0), Qt::AlignCenter,
                                 QString(QLatin1Char(c)));
            }
        }
    }
    // The frame comes last, so that its thicker line lies over the squares' own edges.
    painter.setPen(QPen(Qt::black, std::max(1.5, 1.5 * pt)));
    painter.drawRect(area);
}

bool PuzzlePrinter::print(QPagedPaintDevice& device) const
{
    const Layout layout = layOut(device);
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const double width = device.width(), height = device.height();
    const auto title = [&](const QString& text) {
        painter.setPen(Qt::black);
        painter.setFont(sized(15, true));
        const QFontMetricsF big(sized(15, true), &device);
        painter.drawText(QRectF(0, 0, width, big.height()), Qt::AlignLeft | Qt::AlignTop, text);
        if (!m_puzzle.byline.isEmpty()) {
            painter.setFont(sized(9));
            painter.drawText(QRectF(0, big.height(), width, layout.titleHeight - big.height()),
                             Qt::AlignLeft | Qt::AlignTop, m_puzzle.byline);
        }
    };

    // Only this page and the solution's have a title, which is why layOut() starts the pages of
    // clues between them at 0.
    title(m_puzzle.title);
    drawGrid(painter, layout.gridArea, false);
    // begin() has already opened the first page, so a new one is asked for only from the second
    // on.
    for (std::size_t page = 0; page < layout.pages.size(); ++page) {
        if (page > 0)
            device.newPage();
        for (const Placed& placed : layout.pages[page]) {
            painter.setPen(Qt::black);
            if (placed.clue < 0) {
                painter.setFont(sized(layout.cluePoints, true));
                painter.drawText(placed.rect, Qt::AlignLeft | Qt::AlignTop,
                                 placed.across
                                     ? QCoreApplication::translate("PuzzlePrinter", "Across")
                                     : QCoreApplication::translate("PuzzlePrinter", "Down"));
            } else {
                painter.setFont(sized(layout.cluePoints));
                painter.drawText(placed.rect, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                                 m_puzzle.clues[static_cast<std::size_t>(placed.clue)].text);
            }
        }
    }

    device.newPage();
    title(QCoreApplication::translate("PuzzlePrinter", "%1: solution").arg(m_puzzle.title));
    const lexorin32::Grid& grid = m_puzzle.grid;
    const double top = layout.titleHeight;
    // No clues share this page, so the grid may take all the height under the title: in the
    // example above min(34.9, 740 / 15 = 49.3), and here the width decides.
    const double side =
        std::min(width / std::max(1, grid.width), (height - top) / std::max(1, grid.height));
    drawGrid(painter,
             QRectF((width - side * grid.width) / 2, top, side * grid.width, side * grid.height),
             true);
    return painter.end();
}
