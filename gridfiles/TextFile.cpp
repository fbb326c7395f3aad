/*
 * Passes the grid between Puzzle and lexorin32's grid text functions: reading fills the grid and
 * leaves the other fields at their defaults, and a GridError becomes a Failure with its message.
 */
#include "TextFile.h"

#include "FileText.h"

#include "grid/GridText.h"

namespace gridfiles {

std::variant<PuzzleRead, Failure> readTextPuzzle(std::string_view bytes)
{
    auto grid = lexorin32::readGridText(bytes);
    if (const auto* error = std::get_if<lexorin32::GridError>(&grid))
        return malformed(error->message());
    PuzzleRead read;
    read.format = Format::Text;
    read.puzzle.grid = std::move(std::get<lexorin32::Grid>(grid));
    return read;
}

std::variant<std::string, Failure> textBytes(const Puzzle& puzzle)
{
    return lexorin32::gridText(puzzle.grid);
}

} // namespace gridfiles
