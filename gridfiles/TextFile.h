// The grid text of lexorin-dict: the format lexorin32's GridText.h
// describes (one line a row: # a block, . or ? an empty square, a letter a
// given one). It holds the grid alone: a puzzle read from it has no clues,
// title or notes and the default symmetry; written, it loses them.
#pragma once

#include "PuzzleFile.h"

namespace gridfiles {

std::variant<PuzzleRead, Failure> readTextPuzzle(std::string_view bytes);
std::variant<std::string, Failure> textBytes(const Puzzle& puzzle);

} // namespace gridfiles
