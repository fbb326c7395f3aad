// .xd, the open text format for crosswords (UTF-8, line by line), as read
// and written here.
//
// Sections, either each after a line "## Metadata", "## Grid", "## Clues",
// "## Notes" (any case; other sections are left out), or in that order
// with two or more blank lines between them:
//   metadata  "Key: value" lines: Title, Author, Copyright; "Rebus: 1=ONE
//             2=TWO" names rebus squares; two keys of our own, which other
//             programs ignore: Lexorin-Symmetry (none, rotate-180,
//             left-right, top-bottom, both-mirrors, rotate-90) and
//             Lexorin-Locked (slot names: "1A 3D"). Other keys (Editor,
//             Date...) are kept as they are and written back after these.
//   grid      one line a row (blanks around it ignored), one character a
//             square: A-Z a letter, a-z a letter in a special (circled or
//             shaded) square, taken as a plain one with a warning, '#' a
//             block, '_' a square outside the grid (a block here), '.' an
//             empty square; a rebus square its first letter, with a warning.
//   clues     "A1. clue ~ ANSWER", D for down, sorted, a blank line between
//             the groups; the clue ends at the last " ~ "; a backslash in it
//             is a line break; clues of other groups, and "A1 ^Key: value"
//             lines (a clue's metadata), are left out. The answer is not
//             read: the grid holds the letters.
//   notes     free text, the rest of the file.
//
// Written: with the "## " headers (xd 2.0 on, which other programs read
// best); metadata of the strings that are not empty and our keys when not
// at their defaults; the grid in A-Z, '#' and '.'; every slot's clue ("" when
// it has none) with its answer, '.' for an empty square; the notes when not
// empty. A title, author or copyright of more than one line, and notes with
// a line that starts with "## ", cannot be held.
#pragma once

#include "PuzzleFile.h"

namespace gridfiles {

std::variant<PuzzleRead, Failure> readXd(std::string_view bytes);
std::variant<std::string, Failure> xdBytes(const Puzzle& puzzle);

// Whether an .xd file could hold this as a line of metadata of a key other
// than those the puzzle's fields hold: a key without ':' and a value without
// a line break, neither with blanks around it.
bool isOtherXdMetadata(std::string_view key, std::string_view value);

} // namespace gridfiles
