// A grid file as the commands read and write it: the text format
// (lexorin32's GridText.h) or ipuz, the open JSON format for puzzles, told
// apart by content (ipuz is a JSON object: it starts with '{').
//
// ipuz, read and written here: "dimensions" gives "width" and "height";
// "puzzle" holds a row array per row, where a cell that is the puzzle's
// "block" value (default "#") or null is a block and any other (a number, the
// "empty" value, an object with "cell") a square; "solution", if present,
// gives the given letters (a one-letter string, either case, or an object
// with "value"); anything else there (null, 0, "", "#") gives none. Written
// back, a fill is the input document with its "solution" replaced; from a
// text grid a new crossword document is made (version 2, numbers in
// "puzzle").
#pragma once

#include "grid/Grid.h"
#include "grid/Slots.h"

#include <string>
#include <variant>

namespace cli {

struct GridFile
{
    lexorin32::Grid grid;
    std::vector<lexorin32::Slot> slots;
    bool ipuz = false;
    std::string source; // the file's text, for writing an ipuz fill back
};

// The grid of a file ("-" for standard input) with its slots, or the message
// why it cannot be used (naming the row and column of a malformed grid).
std::variant<GridFile, std::string> readGridFile(const std::string& name);

// The filled grid as text or, from `file`, as ipuz.
std::string gridFileText(const GridFile& file, const lexorin32::Grid& filled, bool ipuz);

} // namespace cli
