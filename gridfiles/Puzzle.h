// A crossword as its files hold it: the grid, the clues and what is said of
// the puzzle. The readers and writers of each file format (text, ipuz, .puz,
// .xd) take and give this; the command line and the construction window both
// use them, so that a file means the same to each.
#pragma once

#include "grid/Grid.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace gridfiles {

// Which squares a block placed on one square brings with it.
enum class Symmetry
{
    None,
    Rotate180, // the usual crossword symmetry, the default
    LeftRight, // mirrored about the vertical axis
    TopBottom, // mirrored about the horizontal axis
    BothMirrors,
    Rotate90 // four-fold: square grids only
};

struct Puzzle
{
    // Blocks, empty squares and letters (the solution as far as it is known).
    lexorin32::Grid grid;
    std::string title, author, copyright, notes;
    // By slot name ("1A", "12D"), as lexorin32's findSlots names them. The
    // enumeration ("(5)", "(3,4)") is not stored: it follows from the slot.
    std::map<std::string, std::string> clues;
    Symmetry symmetry = Symmetry::Rotate180;
    // The slots whose letters every fill keeps, by name.
    std::vector<std::string> locked;
    // The lines of an .xd file's metadata of other keys than the fields
    // above hold (Editor, Date...), key and value as read, in their order:
    // an .xd write writes them back, an ipuz write keeps them in a key of
    // its own.
    std::vector<std::pair<std::string, std::string>> otherMetadata;
    // The ipuz document the puzzle was read from, as read; empty when it came
    // from another format. An ipuz write starts from it, so that what this
    // model does not hold (styles of cells, clue objects, keys of other
    // programs) is kept; what the model holds replaces its part.
    std::string ipuzSource;
};

} // namespace gridfiles
