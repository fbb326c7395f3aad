/*
 * Turns grid text into a Grid one line at a time, and a Grid back into text. Reading stops at the
 * first fault and returns its row and column, counted from 1, in place of the grid. The first row
 * that is not blank sets the width that each later row must match. Squares are appended row after
 * row, so a row has to be complete before the height grows.
 */
#include "grid/GridText.h"

#include "matching/Word.h"

namespace lexorin32 {

namespace {

bool isBlank(std::string_view line)
{
    return line.find_first_not_of(" \t\r") == std::string_view::npos;
}

// The character that starts at `at`, whole: a byte of UTF-8 alone is not
// one a terminal can show.
std::string characterAt(std::string_view line, std::size_t at)
{
    // The lead byte gives the length, and the bounds test comes before any following byte is read.
    // The bytes C3 A9 come back quoted as one character, while a lone E9 at the end of a line
    // would need three bytes and is reported as "byte 0xE9".
    const auto lead = static_cast<unsigned char>(line[at]);
    const std::size_t size = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    bool whole = lead < 0x80 || (lead >= 0xC2 && lead <= 0xF4 && at + size <= line.size());
    for (std::size_t i = 1; whole && i < size; ++i)
        whole = (static_cast<unsigned char>(line[at + i]) & 0xC0) == 0x80;
    if (whole)
        return "'" + std::string(line.substr(at, size)) + "'";
    constexpr char hex[] = "0123456789ABCDEF";
    return std::string("byte 0x") + hex[lead >> 4] + hex[lead & 0xF];
}

} // namespace

std::variant<Grid, GridError> readGridText(std::string_view text)
{
    // Editors on other systems may start a file with a byte-order mark.
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    Grid grid;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (isBlank(line))
            continue;
        // Blanks an editor left at the end of a row, and a CR line end.
        line = line.substr(0, line.find_last_not_of(" \t\r") + 1);
        // Skipped blank lines are not counted, so an error names the row of the grid, which may
        // differ from the line of the text.
        const int row = grid.height + 1;
        if (row > MaxGridSide)
            return GridError{row, 1, "more than " + std::to_string(MaxGridSide) + " rows"};
        // Capping at one past the limit keeps the cast to int in range however long the line is,
        // and still lets the loop reach the column that reports the excess. A first row that is
        // too long sets a width over the limit for a moment, but the loop returns before that grid
        // can be used.
        const int columns = static_cast<int>(std::min<std::size_t>(line.size(), MaxGridSide + 1));
        if (grid.height == 0)
            grid.width = columns;
        for (int column = 0; column < columns; ++column) {
            if (column == MaxGridSide)
                return GridError{row, column + 1,
                                 "more than " + std::to_string(MaxGridSide) + " squares in a row"};
            if (column == grid.width)
                return GridError{row, column + 1,
                                 "a row longer than the first (" + std::to_string(grid.width) +
                                     " squares)"};
            // Only trailing blanks were cut, so a space before or between squares ends up here and
            // is refused as no square.
            const char c = toCapital(line[static_cast<std::size_t>(column)]);
            if (c == '.' || c == '?')
                grid.squares.push_back(Empty);
            else if (c == Block || isCapital(c))
                grid.squares.push_back(c);
            else
                return GridError{row, column + 1,
                                 characterAt(line, static_cast<std::size_t>(column)) +
                                     " is no square: use # . ? or a letter"};
        }
        if (columns < grid.width)
            return GridError{row, columns + 1,
                             "a row shorter than the first (" + std::to_string(grid.width) +
                                 " squares)"};
        ++grid.height;
    }
    if (grid.height == 0)
        return GridError{1, 1, "no rows: the grid is empty"};
    return grid;
}

std::string gridText(const Grid& grid)
{
    std::string text;
    // One character for each square and one newline for each row, the last row included.
    text.reserve(grid.squares.size() + static_cast<std::size_t>(grid.height));
    for (int row = 0; row < grid.height; ++row) {
        for (int column = 0; column < grid.width; ++column)
            text.push_back(grid.at(row, column));
        text.push_back('\n');
    }
    return text;
}

} // namespace lexorin32
