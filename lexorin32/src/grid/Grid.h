// A crossword grid: squares in rows, each a block, an empty square or a given
// letter. Readers of the file formats (GridText.h here, ipuz in the command
// line) produce it and check it with findSlots (Slots.h).
#pragma once

#include <string>
#include <vector>

namespace lexorin32 {

inline constexpr int MaxGridSide = 64;
inline constexpr char Block = '#';
inline constexpr char Empty = '.';

struct Grid
{
    int width = 0;
    int height = 0;
    // Row after row: Block, Empty or a capital A-Z.
    std::vector<char> squares;

    char at(int row, int column) const
    {
        return squares[static_cast<std::size_t>(row * width + column)];
    }
};

// Why a grid is refused, at a square counted from 1 (row 1 is the top).
struct GridError
{
    int row = 1;
    int column = 1;
    std::string reason;

    std::string message() const
    {
        return "row " + std::to_string(row) + ", column " + std::to_string(column) + ": " + reason;
    }
};

} // namespace lexorin32
