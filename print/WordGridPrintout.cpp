/*
 * Turns a list of words into centred grid pages on a printer surface. layOutWords() measures the
 * words and leaves the arithmetic to layOutWordGrid(); printWordGridPages() then takes that layout
 * with the same words and surface. It stops at the first error and neither ends nor aborts the
 * document, which is left to the caller.
 */
#include "WordGridPrintout.h"

#include "LayoutArithmetic.h"
#include "PrinterSurface.h"

#include <algorithm>

namespace {

bool printCentred(PrinterSurface& surface, const QString& text, double y)
{
    // A text wider than the printable area gets a negative left edge, overhanging both sides
    // equally.
    surface.setCurrentX((surface.scaleWidth() - surface.textWidth(text)) / 2);
    surface.setCurrentY(y);
    return surface.printText(text);
}

} // namespace

std::optional<WordGridLayout> layOutWords(const PrinterSurface& surface, const QStringList& words)
{
    WordGridMeasures measures;
    measures.scaleWidth = surface.scaleWidth();
    measures.scaleHeight = surface.scaleHeight();
    for (const QString& word : words) {
        measures.widestWord = std::max(measures.widestWord, surface.textWidth(word));
        measures.tallestWord = std::max(measures.tallestWord, surface.textHeight(word));
    }
    measures.wordCount = static_cast<std::int32_t>(words.size());
    return layOutWordGrid(measures);
}

bool printWordGridPages(PrinterSurface& surface, const WordGridLayout& layout,
                        const QStringList& words, const QString& searchString)
{
    LayoutArithmetic a;
    const double h = surface.scaleHeight();
    const QString header = QStringLiteral("Search String: ") + searchString;
    // Both counters run on across the pages. The words must be the non-empty list the layout was
    // made from, since the position is not checked before at().
    std::int32_t listPosition = 0;
    std::int32_t printedCount = 0;

    for (std::int16_t page = 1; page <= layout.pageCount; ++page) {
        if (!printCentred(surface, header, h / 100 * 2))
            return false;
        const QString footer = QStringLiteral("Page %1 of %2").arg(page).arg(layout.pageCount);
        // The footer's lower edge lies 2 per cent above the bottom: with a height of 10000 and a
        // text height of 200 it starts at 9600.
        if (!printCentred(surface, footer, h - surface.textHeight(footer) - h / 100 * 2))
            return false;

        // Down the first column, then down the next; at least one word a page.
        std::int16_t column = 1;
        std::int16_t row = 1;
        do {
            // The offset from the grid's left edge must fit 16 bits: at a column width of 2000,
            // column 17 starts at 32000, while column 18 would need 34000 and fail the printout.
            const std::int16_t x = a.multiply(a.subtract(column, 1), layout.columnWidth);
            const std::int16_t y = a.multiply(a.subtract(row, 1), layout.rowHeight);
            if (a.failed())
                return false;
            surface.setCurrentX(layout.gridLeft + x);
            surface.setCurrentY(layout.gridTop + y);
            if (!surface.printText(words.at(listPosition)))
                return false;
            ++listPosition;
            ++printedCount;
            row = a.add(row, 1);
            // With 3 rows, the fourth word goes to row 1 of column 2.
            if (row > layout.rows) {
                row = 1;
                column = a.add(column, 1);
            }
        } while (column <= layout.columns && printedCount < layout.wordCount);

        if (!surface.newPage())
            return false;
    }
    return true;
}
