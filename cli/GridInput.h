// What both grid commands start from: their checked arguments, the grid read
// from its file and a grid session on the words its slots may take; and how
// fill writes its grid back.
#pragma once

#include "Commands.h"
#include "GridRequest.h"

#include "gridfiles/PuzzleFile.h"

#include "grid/Grid.h"
#include "grid/GridSession.h"
#include "grid/Slots.h"

#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace cli {

// A grid file as the grid commands use it: the puzzle of any format
// gridfiles reads (PuzzleFile.h), its grid checked as slots.
struct GridFile
{
    lexorin32::Grid grid;
    std::vector<lexorin32::Slot> slots;
    gridfiles::Puzzle puzzle; // the whole file, for writing it back; its grid is `grid`
    gridfiles::Format format = gridfiles::Format::Text;
};

struct GridInput
{
    GridRequest request;
    GridFile file;
    lexorin32::GridSession session;
};

// The message for a grid file that cannot be read: "cannot read grid NAME:
// WHY", "grid NAME is larger than any grid (1 MiB)", "malformed grid NAME:
// WHERE: WHY".
std::string unreadableGrid(const std::string& name, const gridfiles::Failure& failure);

// The grid file ("-" for standard input) with its slots, or the message
// that refuses it. What was read with a loss is said on stderr.
std::variant<GridFile, std::string> readGridFile(const std::string& name);

// "no fill: 1A and 3A are both CAT": two slots given one entry.
std::string noEntryTwice(const GridFile& file, std::pair<std::size_t, std::size_t> slots);

// The input, or the message that refuses it.
std::variant<GridInput, std::string> readGridInput(Arguments arguments, bool fill);

// The file with its grid filled as `output` asks (as the input by default),
// or why it cannot be written so.
std::variant<std::string, gridfiles::Failure>
filledGridBytes(const GridFile& file, const lexorin32::Grid& filled, GridRequest::Output output);

} // namespace cli
