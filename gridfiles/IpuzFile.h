// ipuz, the open JSON format for puzzles (a crossword is of the kind
// "http://ipuz.org/crossword#1"), as read and written here.
//
// Read: one JSON object in UTF-8, nested at most 64 deep (Json.h), of no
// other kind than a crossword when "kind" is given. "dimensions" gives
// "width" and "height", each a whole number from 1 to 64. "puzzle" holds a
// row array per row, each of "width" cells: a cell that is the puzzle's
// "block" value (default "#") or null is a block; any other (a number, the
// "empty" value, an object whose "cell" is one of these) a square.
// "solution", if present, gives the letters: a one-letter string, either
// case, or an object with "value"; anything else there (null, 0, "", the
// block value) gives none; a square of more than one letter (a rebus) is
// refused. "clues" maps a direction ("Across", "Down", or "Across:label")
// to a list of clues, each [NUMBER, "text"] or {"number": N, "clue":
// "text"}; clues of other directions, or numbered by no single whole number
// ("1-2"), are left out with a warning. "title", "author", "copyright" and
// "notes" are strings. Three keys of our own, which other programs ignore:
// "org.lexorin:symmetry" (none, rotate-180, left-right, top-bottom,
// both-mirrors, rotate-90), "org.lexorin:locked" (an array of slot names,
// "1A") and "org.lexorin:xd-metadata" (the metadata of other keys of an .xd
// file the puzzle came from, pairs [KEY, VALUE] such as ["Editor", "A.
// Name"]; a pair an .xd file could not hold is left out with a warning).
//
// Written: from the document the puzzle was read from (Puzzle::ipuzSource),
// else a new one (version 2, crossword kind); "dimensions", "puzzle" (the
// numbers, the block value, the "empty" value; a styled cell keeps its
// style), "solution" (letters, null for an empty square; left out when the
// grid has no letter), "clues" (every slot, across then down, "" when it
// has no clue; a clue object keeps its other keys), the four strings (left
// out when empty) and our keys (left out at their defaults) replace
// theirs; every other key stays as it was.
#pragma once

#include "PuzzleFile.h"

namespace gridfiles {

std::variant<PuzzleRead, Failure> readIpuz(std::string_view bytes);
std::variant<std::string, Failure> ipuzBytes(const Puzzle& puzzle);

} // namespace gridfiles
