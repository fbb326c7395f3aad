/*
 * Reads a grid from a file or standard input, as plain text or as ipuz JSON, and writes a filled
 * one back in either form. readGridFile loads the bytes, picks the reader by the first character
 * that is not blank, and finds the slots of the resulting grid. It keeps the source text in the
 * GridFile, because gridFileText parses it again to return the user's own ipuz document with a new
 * solution. Problems with a file come back as one line of text in place of the grid.
 */
#include "GridFile.h"

#include "grid/GridText.h"

#include "matching/Word.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <iterator>

namespace cli {

namespace {

using lexorin32::Grid;
using lexorin32::GridError;
using nlohmann::json;

// In bytes, 1,048,576. A file of exactly this size is still accepted.
constexpr std::size_t MaxFileSize = 1 << 20;

// The ipuz document's grid, or where and why it is none.
std::variant<Grid, GridError> ipuzGrid(const json& document)
{
    // Errors carry a row and a column counted from 1. Those about the document as a whole point at
    // 1, 1.
    if (!document.is_object())
        return GridError{1, 1, "an ipuz file holds one JSON object"};
    const json* dimensions = document.contains("dimensions") ? &document["dimensions"] : nullptr;
    if (!dimensions || !dimensions->is_object() || !(*dimensions)["width"].is_number_integer() ||
        !(*dimensions)["height"].is_number_integer())
        return GridError{1, 1, "ipuz without \"dimensions\" of a whole width and height"};
    Grid grid;
    grid.width = (*dimensions)["width"].get<int>();
    grid.height = (*dimensions)["height"].get<int>();
    // Checked before the loops below, which take both as sizes and would go wrong on a negative
    // one.
    if (grid.width < 1 || grid.height < 1 || grid.width > lexorin32::MaxGridSide ||
        grid.height > lexorin32::MaxGridSide)
        return GridError{1, 1,
                         "ipuz dimensions outside 1 to " + std::to_string(lexorin32::MaxGridSide)};
    // A file may name its own value for a block; without one it is "#". It stays JSON, so that
    // cells can be compared with it whatever their type.
    const json block = document.value("block", json("#"));
    const json& puzzle = document.contains("puzzle") ? document["puzzle"] : json();
    if (!puzzle.is_array())
        return GridError{1, 1, "ipuz without a \"puzzle\" array"};
    // The solution is optional, and null counts as none. Letters are taken from it alone, so
    // without it every open square is empty.
    const json* solution = document.contains("solution") ? &document["solution"] : nullptr;
    if (solution && !solution->is_array() && !solution->is_null())
        return GridError{1, 1, "ipuz \"solution\" is no array"};
    // Too few rows are refused by the same test as a row of the wrong width. Rows beyond the
    // height are not looked at.
    for (int row = 0; row < grid.height; ++row) {
        const auto r = static_cast<std::size_t>(row);
        if (r >= puzzle.size() || !puzzle[r].is_array() ||
            puzzle[r].size() != static_cast<std::size_t>(grid.width))
            return GridError{row + 1, 1,
                             "ipuz \"puzzle\" row is not " + std::to_string(grid.width) +
                                 " cells wide"};
        for (int column = 0; column < grid.width; ++column) {
            const auto c = static_cast<std::size_t>(column);
            const json& cell = puzzle[r][c];
            // A cell is either the bare value or an object around it: {"cell": 5} and 5 are read
            // alike.
            const json& value = cell.is_object() && cell.contains("cell") ? cell["cell"] : cell;
            if (value.is_null() || value == block) {
                // Squares are added row by row, one for each cell, which gives the order that the
                // index row * width + column relies on.
                grid.squares.push_back(lexorin32::Block);
                continue;
            }
            // Stays empty unless the solution has a letter here. A solution with missing rows or
            // short ones is accepted, and so are null, a number, an empty string or the block
            // value.
            char square = lexorin32::Empty;
            if (solution && solution->is_array() && r < solution->size() &&
                (*solution)[r].is_array() && c < (*solution)[r].size()) {
                const json& s = (*solution)[r][c];
                const json& letter = s.is_object() && s.contains("value") ? s["value"] : s;
                if (letter.is_string() && letter.get<std::string>().size() == 1 &&
                    letter != block) {
                    // Small letters are taken as capitals, so "e" gives 'E'. A character such as
                    // "3" is refused, with its place counted from 1.
                    square = lexorin32::toCapital(letter.get<std::string>()[0]);
                    if (!lexorin32::isCapital(square))
                        return GridError{row + 1, column + 1,
                                         "ipuz \"solution\" holds '" + letter.get<std::string>() +
                                             "', which is no letter A-Z"};
                } else if (letter.is_string() && letter.get<std::string>().size() > 1) {
                    return GridError{row + 1, column + 1,
                                     "ipuz \"solution\" holds more than one letter in a square"};
                }
            }
            grid.squares.push_back(square);
        }
    }
    return grid;
}

// Fills `text` and returns an empty string, or returns the reason for the failure. The name "-"
// means standard input, which is left open.
std::string readAll(const std::string& name, std::string& text)
{
    std::FILE* in = name == "-" ? stdin : std::fopen(name.c_str(), "rb");
    if (!in)
        return "cannot read grid " + name + ": " + std::strerror(errno);
    char buffer[65536];
    std::size_t n = 0;
    // Stops soon after the limit is passed, so an endless input cannot fill the memory: `text`
    // grows to the limit plus one buffer at most.
    while ((n = std::fread(buffer, 1, sizeof buffer, in)) > 0 && text.size() <= MaxFileSize)
        text.append(buffer, n);
    const bool failed = std::ferror(in) != 0;
    // Saved before fclose, which may change errno.
    const int error = errno; // a directory, say
    if (in != stdin)
        std::fclose(in);
    if (failed)
        return "cannot read grid " + name + ": " + std::strerror(error);
    if (text.size() > MaxFileSize)
        return "grid " + name + " is larger than any grid (1 MiB)";
    return {};
}

} // namespace

std::variant<GridFile, std::string> readGridFile(const std::string& name)
{
    GridFile file;
    if (auto failed = readAll(name, file.source); !failed.empty())
        return failed;
    // Past a byte-order mark, which both readers skip.
    const std::size_t first =
        file.source.find_first_not_of(" \t\r\n", file.source.starts_with("\xEF\xBB\xBF") ? 3 : 0);
    // The content decides, not the file name. With a byte-order mark and one space before the
    // brace, `first` is 4. A file of blanks only has no such character and goes to the text
    // reader.
    file.ipuz = first != std::string::npos && file.source[first] == '{';
    std::variant<Grid, GridError> grid;
    if (file.ipuz) {
        // The last argument turns exceptions off: bad JSON gives a discarded value, tested next.
        const json document = json::parse(file.source, nullptr, false);
        if (document.is_discarded())
            return "grid " + name + " is no valid JSON (ipuz)";
        grid = ipuzGrid(document);
    } else {
        grid = lexorin32::readGridText(file.source);
    }
    if (const auto* error = std::get_if<GridError>(&grid))
        return "malformed grid " + name + ": " + error->message();
    file.grid = std::move(std::get<Grid>(grid));
    // A grid that was read well can still be refused here, and is reported the same way.
    auto slots = lexorin32::findSlots(file.grid);
    if (const auto* error = std::get_if<GridError>(&slots))
        return "malformed grid " + name + ": " + error->message();
    file.slots = std::move(std::get<std::vector<lexorin32::Slot>>(slots));
    return file;
}

// `ipuz` chooses the form written, whichever form was read. `filled` must have the shape of the
// grid in `file`, whose slots index its squares.
std::string gridFileText(const GridFile& file, const Grid& filled, bool ipuz)
{
    if (!ipuz)
        return lexorin32::gridText(filled);
    json document;
    if (file.ipuz) {
        // Starting from the document that was read keeps its other members, such as a title or
        // clues.
        document = json::parse(file.source);
    } else {
        document = {{"version", "http://ipuz.org/v2"},
                    {"kind", {"http://ipuz.org/crossword#1"}},
                    {"dimensions", {{"width", filled.width}, {"height", filled.height}}}};
        // Squares where no slot starts keep 0.
        std::vector<int> numbers(filled.squares.size(), 0);
        for (const auto& slot : file.slots)
            numbers[static_cast<std::size_t>(slot.squares.front())] = slot.number;
        json puzzle = json::array();
        for (int row = 0; row < filled.height; ++row) {
            json cells = json::array();
            for (int column = 0; column < filled.width; ++column) {
                // Row by row, as the squares are stored: in a grid 15 wide, row 2 and column 3
                // give 33.
                const auto i = static_cast<std::size_t>(row * filled.width + column);
                cells.push_back(filled.squares[i] == lexorin32::Block ? json("#")
                                                                      : json(numbers[i]));
            }
            puzzle.push_back(std::move(cells));
        }
        document["puzzle"] = std::move(puzzle);
    }
    // Blocks are written as the file itself writes them. A document built above names none and
    // gets "#", the same as in its puzzle rows.
    const json block = document.value("block", json("#"));
    json solution = json::array();
    for (int row = 0; row < filled.height; ++row) {
        json cells = json::array();
        for (int column = 0; column < filled.width; ++column) {
            const char c = filled.at(row, column);
            // The letter goes through a string because a bare char would become a JSON number.
            cells.push_back(c == lexorin32::Block ? block : json(std::string(1, c)));
        }
        solution.push_back(std::move(cells));
    }
    // Takes the place of any solution the file already had.
    document["solution"] = std::move(solution);
    // Indented by two spaces. The members come out sorted by name, not in the order of the file
    // that was read.
    return document.dump(2) + "\n";
}

} // namespace cli
