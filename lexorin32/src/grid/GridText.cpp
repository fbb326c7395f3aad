#include "grid/GridText.h"

#include "matching/Word.h"

namespace lexorin32 {

namespace {

bool isBlank(std::string_view line)
{
    return line.find_first_not_of(" \t\r") == std::string_view::npos;
}

} // namespace

std::variant<Grid, GridError> readGridText(std::string_view text)
{
    Grid grid;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (isBlank(line))
            continue;
        if (line.back() == '\r')
            line.remove_suffix(1);
        const int row = grid.height + 1;
        if (row > MaxGridSide)
            return GridError{row, 1, "more than " + std::to_string(MaxGridSide) + " rows"};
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
            const char c = toCapital(line[static_cast<std::size_t>(column)]);
            if (c == '.' || c == '?')
                grid.squares.push_back(Empty);
            else if (c == Block || isCapital(c))
                grid.squares.push_back(c);
            else
                return GridError{row, column + 1,
                                 "'" + std::string(1, line[static_cast<std::size_t>(column)]) +
                                     "' is no square: use # . ? or a letter"};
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
    text.reserve(grid.squares.size() + static_cast<std::size_t>(grid.height));
    for (int row = 0; row < grid.height; ++row) {
        for (int column = 0; column < grid.width; ++column)
            text.push_back(grid.at(row, column));
        text.push_back('\n');
    }
    return text;
}

} // namespace lexorin32
