#include "WordGridLayout.h"

#include "LayoutArithmetic.h"

#include <cmath>

std::optional<WordGridLayout> layOutWordGrid(const WordGridMeasures& m)
{
    LayoutArithmetic a;
    WordGridLayout g;
    const double w = m.scaleWidth;
    const double h = m.scaleHeight;

    // The widest and tallest word as measured, stored into the column width and
    // row height, then widened so that neighbouring words keep apart.
    g.columnWidth = a.toInt16(m.widestWord);
    g.rowHeight = a.toInt16(m.tallestWord);
    g.columnWidth = a.toInt16(g.columnWidth * 1.4);
    g.rowHeight = a.toInt16(g.rowHeight * 1.4);
    g.wordCount = m.wordCount;

    g.verticalMargin = a.toInt32(h / 100 * 5);
    g.horizontalMargin = a.toInt32(w / 100 * 5);
    g.usableWidth = a.toInt32(w - a.multiply(g.horizontalMargin, std::int32_t{2}));
    g.usableHeight = a.toInt32(h - a.multiply(g.verticalMargin, std::int32_t{2}));

    // The grid is centred without the widening of its last column and row.
    g.columns = a.wholeToInt16(a.divide(g.usableWidth, g.columnWidth));
    g.gridLeft = a.toInt32((w - (a.multiply(g.columnWidth, g.columns) - g.columnWidth * 0.4)) / 2);
    g.rows = a.wholeToInt16(a.divide(g.usableHeight, g.rowHeight));
    g.gridTop = a.toInt32((h - (a.multiply(g.rowHeight, g.rows) - g.rowHeight * 0.4)) / 2);

    g.wordsPerPage = a.multiply(g.columns, g.rows);
    const double fullPages = std::floor(a.divide(g.wordCount, g.wordsPerPage));
    const bool partPage =
        g.wordCount > g.wordsPerPage && g.wordsPerPage != 0 && g.wordCount % g.wordsPerPage != 0;
    g.pageCount = a.toInt16(fullPages + (partPage ? 1 : 0));
    if (g.pageCount == 0)
        g.pageCount = 1;

    if (a.failed())
        return std::nullopt;
    return g;
}
