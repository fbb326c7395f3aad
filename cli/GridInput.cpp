/*
 * Takes fill and grid from raw arguments to a GridInput in three steps, each stopping at the first
 * refusal with a message: the arguments are checked, the grid file is read and cut into slots, and
 * the words for those slots are gathered into a session. On the way back, filledGridBytes puts a
 * filled grid into the puzzle that was read and encodes it.
 */
#include "GridInput.h"

#include "GridWords.h"
#include "Messages.h"

namespace cli {

std::string unreadableGrid(const std::string& name, const gridfiles::Failure& failure)
{
    using Kind = gridfiles::Failure::Kind;
    switch (failure.kind) {
    case Kind::Unreadable:
        return "cannot read grid " + shown(name) + ": " + failure.reason;
    case Kind::TooLarge:
        return "grid " + shown(name) + " is larger than any grid (1 MiB)";
    default:
        return "malformed grid " + shown(name) + ": " + failure.reason;
    }
}

std::variant<GridFile, std::string> readGridFile(const std::string& name)
{
    auto read = gridfiles::readPuzzleFile(name);
    if (const auto* failure = std::get_if<gridfiles::Failure>(&read))
        return unreadableGrid(name, *failure);
    auto& [puzzle, format, warnings] = std::get<gridfiles::PuzzleRead>(read);
    for (const std::string& warning : warnings)
        say("grid " + shown(name) + ": " + warning);
    // A file can parse and still hold a grid that gives no slots; that refusal is worded as
    // malformed too, like a failure of the reader.
    auto slots = lexorin32::findSlots(puzzle.grid);
    if (const auto* error = std::get_if<lexorin32::GridError>(&slots))
        return "malformed grid " + shown(name) + ": " + error->message();
    GridFile file;
    // The slots were found first because this move empties puzzle.grid. From here the grid to use
    // is file.grid, not file.puzzle.grid, which filledGridBytes replaces before writing.
    file.grid = std::move(puzzle.grid);
    file.slots = std::move(std::get<std::vector<lexorin32::Slot>>(slots));
    file.puzzle = std::move(puzzle);
    file.format = format;
    return file;
}

std::variant<GridInput, std::string> readGridInput(Arguments arguments, bool fill)
{
    auto parsed = parseGridRequest(arguments, fill);
    if (auto* refused = std::get_if<std::string>(&parsed))
        return std::move(*refused);
    auto& request = std::get<GridRequest>(parsed);
    auto read = readGridFile(request.file);
    if (auto* refused = std::get_if<std::string>(&read))
        return std::move(*refused);
    auto& file = std::get<GridFile>(read);
    // The words depend on the slot lengths, so the file must be read by now, and request and file
    // may be moved only after this call.
    auto loaded = gridWords(request, file);
    if (auto* refused = std::get_if<std::string>(&loaded))
        return std::move(*refused);
    return GridInput{std::move(request), std::move(file),
                     lexorin32::GridSession(std::move(std::get<lexorin32::WordIndex>(loaded)))};
}

std::string noEntryTwice(const GridFile& file, std::pair<std::size_t, std::size_t> slots)
{
    // The letters come from the grid as it was read, not from a filled one, and both slots hold
    // the same entry, so spelling the first is enough.
    std::string entry;
    for (const int q : file.slots[slots.first].squares)
        entry.push_back(file.grid.squares[static_cast<std::size_t>(q)]);
    return "no fill: " + file.slots[slots.first].name() + " and " +
           file.slots[slots.second].name() + " are both " + entry + ", and no entry may come twice";
}

std::variant<std::string, gridfiles::Failure>
filledGridBytes(const GridFile& file, const lexorin32::Grid& filled, GridRequest::Output output)
{
    // Works on a copy, so that the rest of the puzzle goes back as read and the caller's file
    // stays unchanged.
    gridfiles::Puzzle puzzle = file.puzzle;
    puzzle.grid = filled;
    const gridfiles::Format format = output == GridRequest::Output::Text   ? gridfiles::Format::Text
                                     : output == GridRequest::Output::Ipuz ? gridfiles::Format::Ipuz
                                                                           : file.format;
    return gridfiles::puzzleBytes(puzzle, format);
}

} // namespace cli
