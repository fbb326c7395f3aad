// .puz, the binary format of Across Lite that most crossword software
// exchanges, as its public descriptions give it, read and written here.
//
// A header of 0x34 bytes, little-endian numbers:
//   0x00  2  the file's checksum (below)
//   0x02 12  "ACROSS&DOWN" and a NUL
//   0x0E  2  the CIB checksum: of the 8 bytes at 0x2C
//   0x10  4  the masked low checksums    } the CIB, solution, grid and text
//   0x14  4  the masked high checksums   } checksums XOR "ICHEATED"
//   0x18  4  the version, "1.3" and a NUL
//   0x1C  2  reserved;  0x1E 2 the scrambled checksum;  0x20 12 reserved
//   0x2C  1  the width   0x2D 1 the height   0x2E 2 the number of clues
//   0x30  2  the puzzle type (1 normal)   0x32 2 scrambled (0 no, 4 yes)
// Then the solution (width x height bytes, row after row: a letter, '.' a
// block), the grid as a solver sees it ('-' an empty square, '.' a block),
// and strings each ending in a NUL: the title, the author, the copyright,
// one clue per slot in number order (of one number the across clue before
// the down one), the notes. Sections named by four letters may follow
// (circles, rebus squares, a timer); they are left out, circled squares
// and rebus squares with a warning.
//
// Checksums: the checksum of bytes, starting from a value, rotates the
// 16-bit value right by one and adds each byte. The text checksum runs over
// the title, the author and the copyright each with its NUL when it is not
// empty, every clue without its NUL, and the notes with its NUL when not
// empty (version 1.3 on). The file's checksum starts from the CIB one and
// runs over the solution, the grid and the text; the masked ones XOR the
// low bytes of the CIB, solution, grid and text checksums (each from 0)
// with "ICHE" and their high bytes with "ATED".
//
// Read: the header may follow other bytes (found by "ACROSS&DOWN");
// dimensions outside 1 to 64, a file that ends before the last clue, or a
// clue count other than the grid's slots are refused; wrong checksums open
// with a warning. A solution's letter a-z is its capital; ':' (diagramless)
// is a block as '.' is; '-' an empty square; any other character an empty
// square with a warning (rebus squares keep their first letter); a
// scrambled solution gives no letters, with a warning. The strings are
// Latin-1 (0x80-0x9F as Windows-1252 has them, the curly quotes and dashes
// Across Lite writes), or UTF-8 from version 2.0 on.
//
// Written: version 1.3, a normal unscrambled puzzle, every checksum; the
// solution of an empty square is '-' (read back as empty; other programs
// show it as the letter '-'); the strings in Latin-1 with Windows-1252, a
// character outside those refused. The symmetry and the locked slots are
// not held.
#pragma once

#include "PuzzleFile.h"

#include <cstdint>

namespace gridfiles {

std::variant<PuzzleRead, Failure> readPuz(std::string_view bytes);
std::variant<std::string, Failure> puzBytes(const Puzzle& puzzle);

// The checksum of bytes from `start`, as above.
std::uint16_t puzChecksum(std::string_view bytes, std::uint16_t start);

} // namespace gridfiles
