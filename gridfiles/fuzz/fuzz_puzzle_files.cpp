// Puzzle files from hostile bytes: every reader must refuse with a reason or
// accept a well-formed puzzle, never crash; reasons and warnings must hold no
// byte a terminal acts on; and whatever is accepted must survive being
// written in each format and read back: the grid in every format, the whole
// puzzle in ipuz and what .puz holds in .puz.
//
// Input: one byte choosing the format the file name would give (text, ipuz,
// .puz, .xd by its value modulo 4), then the file's bytes.
#include "FuzzCheck.h"

#include "gridfiles/PuzzleFile.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace {

using gridfiles::Failure;
using gridfiles::Format;
using gridfiles::Puzzle;
using gridfiles::PuzzleRead;

bool printable(std::string_view text)
{
    for (const char c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            return false;
    return true;
}

void checkWellFormed(const PuzzleRead& read)
{
    const auto& grid = read.puzzle.grid;
    FUZZ_REQUIRE(grid.width >= 1 && grid.width <= 64 && grid.height >= 1 && grid.height <= 64);
    FUZZ_REQUIRE(grid.squares.size() == static_cast<std::size_t>(grid.width * grid.height));
    for (const char c : grid.squares)
        FUZZ_REQUIRE(c == '#' || c == '.' || (c >= 'A' && c <= 'Z'));
    for (const std::string& warning : read.warnings)
        FUZZ_REQUIRE(!warning.empty() && printable(warning));
    for (const auto& [name, clue] : read.puzzle.clues)
        FUZZ_REQUIRE(!clue.empty());
}

void checkSurvives(const Puzzle& puzzle, Format format)
{
    const auto bytes = gridfiles::puzzleBytes(puzzle, format);
    if (const auto* failure = std::get_if<Failure>(&bytes)) {
        FUZZ_REQUIRE(failure->kind == Failure::Kind::CannotHold && printable(failure->reason));
        // Only .puz (Latin-1) and .xd (lines) refuse puzzles that were read,
        // and any format a file larger than a reader takes.
        FUZZ_REQUIRE(format == Format::Puz || format == Format::Xd ||
                     failure->reason.find("MiB a puzzle file may have") != std::string::npos);
        return;
    }
    const auto again = gridfiles::parsePuzzle(std::get<std::string>(bytes), format);
    FUZZ_REQUIRE(std::holds_alternative<PuzzleRead>(again));
    const PuzzleRead& read = std::get<PuzzleRead>(again);
    checkWellFormed(read);
    FUZZ_REQUIRE(read.format == format);
    const Puzzle& back = read.puzzle;
    FUZZ_REQUIRE(back.grid.width == puzzle.grid.width && back.grid.height == puzzle.grid.height &&
                 back.grid.squares == puzzle.grid.squares);
    if (format == Format::Ipuz || format == Format::Puz) {
        FUZZ_REQUIRE(read.warnings.empty());
        FUZZ_REQUIRE(back.title == puzzle.title && back.author == puzzle.author &&
                     back.copyright == puzzle.copyright && back.notes == puzzle.notes);
        FUZZ_REQUIRE(back.clues == puzzle.clues);
    }
    if (format == Format::Ipuz || format == Format::Xd)
        FUZZ_REQUIRE(back.symmetry == puzzle.symmetry && back.locked == puzzle.locked &&
                     back.otherMetadata == puzzle.otherMetadata);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    constexpr Format Named[] = {Format::Text, Format::Ipuz, Format::Puz, Format::Xd};
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    const auto read = gridfiles::parsePuzzle(bytes, Named[data[0] % 4]);
    if (const auto* failure = std::get_if<Failure>(&read)) {
        FUZZ_REQUIRE(failure->kind == Failure::Kind::Malformed && !failure->reason.empty() &&
                     printable(failure->reason));
        return 0;
    }
    const PuzzleRead& puzzle = std::get<PuzzleRead>(read);
    checkWellFormed(puzzle);
    for (const Format format : Named)
        checkSurvives(puzzle.puzzle, format);
    return 0;
}
