// Reading and writing a puzzle in any of its four file formats; the one
// entry for the command line (grid, fill, convert) and the construction
// window. Each format is described once, in the header of its reader:
//
//   Text  TextFile.h  the grid text of lexorin-dict (lexorin32's GridText.h)
//   Ipuz  IpuzFile.h  the open JSON format
//   Puz   PuzFile.h   the binary format most crossword software exchanges
//   Xd    XdFile.h    the open text format
//
// Every reader refuses what it cannot take whole (a file cut short, bytes of
// no text, dimensions outside 1 to 64, JSON nested too deep, more clues than
// any grid has slots) with the reason, and never crashes; what it can take
// with a loss (a wrong checksum, a clue for no slot, a second clue for one)
// it takes with a warning. Reasons and warnings name no file (the caller does) and show
// every byte a terminal could act on escaped (\x1B), as lexorin32's
// ShownText.h does. The grid read is checked as a grid (dimensions, squares)
// but not as slots: lexorin32's findSlots says whether it can be filled.
#pragma once

#include "Puzzle.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace gridfiles {

enum class Format
{
    Text,
    Ipuz,
    Puz,
    Xd
};

// "text", "ipuz", "puz", "xd"; and back (nothing for another name).
std::string_view formatName(Format format);
std::optional<Format> formatNamed(std::string_view name);
// The usual extension, with its dot: ".txt", ".ipuz", ".puz", ".xd".
std::string_view formatExtension(Format format);

// The format a file name asks for, by its extension in any case: .ipuz,
// .puz, .xd; anything else (also "-", standard input or output) is text.
// Nothing when the name has no file name in it (empty, or ending in '/').
std::optional<Format> formatForFileName(std::string_view fileName);

// The format the bytes themselves say they are, where they say it: a .puz
// file's "ACROSS&DOWN", or a JSON object (ipuz). Nothing for text and .xd,
// which the file name tells apart.
std::optional<Format> formatOfBytes(std::string_view bytes);

// Why a file could not be read or written.
struct Failure
{
    enum class Kind
    {
        Unreadable, // the file could not be opened or read (reason: the system's)
        TooLarge,   // larger than any puzzle file (MaxFileSize)
        Malformed,  // read, but no puzzle of its format (reason: where and why)
        CannotHold, // writing: the format cannot hold this puzzle (reason: what)
        Unwritable, // writing: the file could not be written (reason: why)
    };
    Kind kind = Kind::Malformed;
    std::string reason;
};

struct PuzzleRead
{
    Puzzle puzzle;
    Format format = Format::Text;
    // What was read with a loss, one sentence each (at most a few: one kind
    // of loss is said once, with a count).
    std::vector<std::string> warnings;
};

// Larger files are refused unread: the largest puzzle (64 x 64, every slot
// clued at length) stays well below it.
inline constexpr std::size_t MaxFileSize = 1 << 20;

// The puzzle in `bytes`: of the format they say they are (formatOfBytes),
// else of `named` (from the file name), else text.
std::variant<PuzzleRead, Failure> parsePuzzle(std::string_view bytes,
                                              std::optional<Format> named = std::nullopt);

// The file read (a regular file of at most MaxFileSize bytes) and parsed as
// parsePuzzle does, `named` from its name.
std::variant<PuzzleRead, Failure> readPuzzleFile(const std::string& fileName);

// The puzzle as the bytes of a file of `format`, or why that format cannot
// hold it (Kind::CannotHold: a title on two lines for .xd, a character
// outside Latin-1 for .puz, a file larger than MaxFileSize, which no reader
// would take back).
std::variant<std::string, Failure> puzzleBytes(const Puzzle& puzzle, Format format);

// What a file of `format` leaves out of this puzzle, each as a noun ("the
// clues", "the symmetry"); empty when it keeps it whole. For a window to ask
// before saving.
std::vector<std::string> lostInFormat(const Puzzle& puzzle, Format format);

// A text field as every reader leaves it: line ends as LF, no control
// character but TAB and LF. For the text a window takes in, so that it
// reads back as it was written.
std::string cleanedField(std::string text);

// puzzleBytes written to the file: to a temporary file in its folder, then
// renamed into place (lexorin32's AtomicFile.h), so that the old file stays
// whole when anything fails; a file whose permissions let nobody write it is
// not replaced. Nothing on success; else why (Kind::CannotHold or
// Kind::Unwritable).
std::optional<Failure> writePuzzleFile(const std::string& fileName, const Puzzle& puzzle,
                                       Format format);

} // namespace gridfiles
