// The layout of the words on the pages: a grid of equal columns and rows,
// centred on the printable area, the same on every page.
#pragma once

#include <cstdint>
#include <optional>

// What the layout is worked out from, measured on the printer surface in twips.
struct WordGridMeasures
{
    double scaleWidth = 0;  // printable width
    double scaleHeight = 0; // printable height
    double widestWord = 0;  // widest text width among the words to print
    double tallestWord = 0; // tallest text height among them
    std::int32_t wordCount = 0;
};

// Each quantity has the integer width the printing arithmetic gives it.
struct WordGridLayout
{
    std::int16_t columnWidth = 0; // widest word, widened by 1.4
    std::int16_t rowHeight = 0;   // tallest word, widened by 1.4
    std::int32_t wordCount = 0;
    std::int32_t horizontalMargin = 0; // 5 per cent of the printable width
    std::int32_t verticalMargin = 0;   // 5 per cent of the printable height
    std::int32_t usableWidth = 0;      // printable width less both margins
    std::int32_t usableHeight = 0;
    std::int16_t columns = 0;
    std::int16_t rows = 0;
    std::int32_t gridLeft = 0; // left edge of the first column
    std::int32_t gridTop = 0;  // top edge of the first row
    std::int32_t wordsPerPage = 0;
    std::int16_t pageCount = 0;
};

// The layout, or nothing when it cannot be made: a word wider or taller than the
// usable area (no word fits on a page), or a quantity leaving its integer's range.
std::optional<WordGridLayout> layOutWordGrid(const WordGridMeasures& measures);
