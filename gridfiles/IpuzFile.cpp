/*
 * Reads a crossword from ipuz JSON and writes one back, keeping what the program does not model.
 * readIpuz parses and checks the document, refuses it when the grid is unusable, and turns lesser
 * trouble into warnings. It also stores the source text in the puzzle; ipuzBytes parses that text
 * again and overlays the current grid, clues and fields, so unknown keys and cell styles survive a
 * round trip. Without a usable source it starts a fresh document.
 */
#include "IpuzFile.h"

#include "FileText.h"
#include "Json.h"
#include "Numbering.h"
#include "XdFile.h"

#include "files/ShownText.h"
#include "matching/Word.h"

#include <cctype>
#include <climits>

namespace gridfiles {

namespace {

using lexorin32::Grid;

// These keys hold what the program keeps beyond the puzzle's ordinary ipuz fields. Reader and
// writer share the constants, so changing one loses the value from files saved before.
constexpr const char* SymmetryKey = "org.lexorin:symmetry";
constexpr const char* LockedKey = "org.lexorin:locked";
// Pairs [key, value]: the metadata of an .xd file the puzzle came from.
constexpr const char* XdMetadataKey = "org.lexorin:xd-metadata";

std::string at(int row, int column)
{
    // Rows and columns count from 0 in the code and from 1 in messages.
    return "row " + std::to_string(row + 1) + ", column " + std::to_string(column + 1) + ": ";
}

// A whole number as JSON holds it; nothing for anything else (3.0, "3").
std::optional<long long> wholeNumber(const Json& value)
{
    // Unsigned values must be tested first, because is_number_integer is true for them as well.
    // One above LLONG_MAX is held at that limit, where a plain conversion could turn it negative;
    // the range checks of the callers then refuse it.
    if (value.is_number_unsigned()) {
        const auto n = value.get<unsigned long long>();
        return n > static_cast<unsigned long long>(LLONG_MAX) ? LLONG_MAX
                                                              : static_cast<long long>(n);
    }
    if (value.is_number_integer())
        return value.get<long long>();
    return std::nullopt;
}

std::variant<int, std::string> dimension(const Json& dimensions, const char* key)
{
    const Json* value = member(dimensions, key);
    if (!value)
        return std::string("ipuz \"dimensions\" without \"") + key + "\"";
    const auto n = wholeNumber(*value);
    if (!n)
        return std::string("ipuz \"dimensions\" \"") + key + "\" is no whole number";
    // The range is checked on the long long, before the cast to int could cut a huge number down
    // to one that looks valid.
    if (*n < 1 || *n > lexorin32::MaxGridSide)
        return std::string("ipuz ") + key + " " + std::to_string(*n) + " is outside 1 to " +
               std::to_string(lexorin32::MaxGridSide);
    return static_cast<int>(*n);
}

// A clue's number: a whole number, or a string of digits ("12").
std::optional<int> clueNumber(const Json& value)
{
    if (const auto n = wholeNumber(value))
        return *n >= 1 && *n <= INT_MAX ? std::optional<int>(static_cast<int>(*n)) : std::nullopt;
    if (!value.is_string())
        return std::nullopt;
    const std::string& text = value.get_ref<const std::string&>();
    // Six digits at most keep stoi within an int. Leading zeros pass, so "007" is 7, while "0"
    // fails the last test.
    if (text.empty() || text.size() > 6)
        return std::nullopt;
    for (const char c : text)
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return std::nullopt;
    const int n = std::stoi(text);
    return n >= 1 ? std::optional<int>(n) : std::nullopt;
}

// Across or Down, from a key of "clues": "Across", "down", "Across:Horizontal".
std::optional<bool> clueDirection(std::string key)
{
    // Without a colon, find gives npos and substr keeps the whole key. "Across:Horizontal" is cut
    // to "Across" and then lowered to "across".
    key = key.substr(0, key.find(':'));
    for (char& c : key)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (key == "across")
        return true;
    if (key == "down")
        return false;
    return std::nullopt;
}

// A key that is missing or null yields nothing and is no fault. A value of another type also
// yields nothing, but its key goes into `odd` for the warning readIpuz builds at the end.
std::optional<std::string> readString(const Json& document, const char* key,
                                      std::vector<std::string>& odd)
{
    const Json* value = member(document, key);
    if (!value || value->is_null())
        return std::nullopt;
    if (!value->is_string()) {
        odd.push_back(std::string("\"") + key + "\"");
        return std::nullopt;
    }
    return value->get<std::string>();
}

// Gives the grid, or the reason for the first fault found. "puzzle" decides which squares are
// blocks and "solution" supplies the letters. Squares are appended row by row, so each cell must
// add exactly one.
std::variant<Grid, std::string> readGrid(const Json& document)
{
    const Json* dimensions = member(document, "dimensions");
    if (!dimensions)
        return std::string("ipuz without \"dimensions\"");
    if (!dimensions->is_object())
        return std::string("ipuz \"dimensions\" is no object");
    Grid grid;
    for (auto [key, side] : {std::pair{"width", &grid.width}, std::pair{"height", &grid.height}}) {
        auto n = dimension(*dimensions, key);
        if (auto* why = std::get_if<std::string>(&n))
            return std::move(*why);
        *side = std::get<int>(n);
    }
    // The document may name its own markers for blocks and empty squares; "#" and 0 serve when it
    // names none.
    const Json* blockValue = member(document, "block");
    const Json block = blockValue ? *blockValue : Json("#");
    const Json* emptyValue = member(document, "empty");
    const Json empty = emptyValue ? *emptyValue : Json(0);
    const Json* puzzle = member(document, "puzzle");
    if (!puzzle || !puzzle->is_array())
        return std::string("ipuz without a \"puzzle\" array");
    const Json* solution = member(document, "solution");
    if (solution && !solution->is_array() && !solution->is_null())
        return std::string("ipuz \"solution\" is no array");
    // A null solution is treated like an absent one: the grid is read with its squares empty.
    if (solution && solution->is_null())
        solution = nullptr;
    // Rows past the height would be dropped unsaid, and lost by a save.
    if (puzzle->size() != static_cast<std::size_t>(grid.height))
        return "ipuz \"puzzle\" has " + std::to_string(puzzle->size()) +
               (puzzle->size() == 1 ? " row" : " rows") + ", not " + std::to_string(grid.height) +
               " (its height)";
    const auto width = static_cast<std::size_t>(grid.width);
    for (int row = 0; row < grid.height; ++row) {
        const auto r = static_cast<std::size_t>(row);
        if (r >= puzzle->size() || !(*puzzle)[r].is_array() || (*puzzle)[r].size() != width)
            return at(row, 0) + "ipuz \"puzzle\" row is not " + std::to_string(grid.width) +
                   " cells wide";
        // The solution is held to less than the puzzle: a row that is missing, short or no array
        // just leaves its squares empty.
        const Json* solutionRow = solution && r < solution->size() && (*solution)[r].is_array()
                                      ? &(*solution)[r]
                                      : nullptr;
        for (int column = 0; column < grid.width; ++column) {
            const auto c = static_cast<std::size_t>(column);
            const Json& cell = (*puzzle)[r][c];
            // A styled cell is an object with its content under "cell". An object without that key
            // is compared as it stands, and so normally counts as an open square.
            const Json* inner = cell.is_object() ? member(cell, "cell") : nullptr;
            const Json& value = inner ? *inner : cell;
            // Null marks a place outside the puzzle's shape; the grid has no such square, so it
            // becomes a block.
            if (value.is_null() || value == block) {
                grid.squares.push_back(lexorin32::Block);
                continue;
            }
            // What an open cell holds, a clue number or the empty marker, is not kept: ipuzBytes
            // works the numbers out again from the grid.
            char square = lexorin32::Empty;
            if (solutionRow && c < solutionRow->size()) {
                const Json& s = (*solutionRow)[c];
                const Json* held = s.is_object() ? member(s, "value") : nullptr;
                const Json& letter = held ? *held : s;
                // Numbers, nulls and the two markers are no letters and leave the square empty.
                if (letter.is_string() && letter != block && letter != empty) {
                    const std::string& text = letter.get_ref<const std::string&>();
                    // Longer text gives 0, which is no capital, and goes on to the refusals below.
                    // Only an empty string passes them and leaves the square empty; other text
                    // stops the read, since a save writes the solution anew and would lose it.
                    const char capital = text.size() == 1 ? lexorin32::toCapital(text[0]) : 0;
                    if (lexorin32::isCapital(capital))
                        square = capital;
                    else if (text.size() == 1 ||
                             (!text.empty() && lexorin32::printableLength(text) == text.size()))
                        return at(row, column) + "ipuz \"solution\" holds '" + text +
                               "', which is no letter A-Z";
                    else if (!text.empty())
                        return at(row, column) +
                               "ipuz \"solution\" holds more than one letter in a square (a "
                               "rebus), which a grid of letters cannot hold";
                }
            }
            grid.squares.push_back(square);
        }
    }
    return grid;
}

// Never fails the read: what cannot be used is counted or named, and told in warnings after the
// loops. Whether a number has a slot in the grid is not asked here; settle checks that.
void readClues(const Json& document, PuzzleRead& read)
{
    const Json* clues = member(document, "clues");
    if (!clues || clues->is_null())
        return;
    if (!clues->is_object()) {
        read.warnings.push_back("ipuz \"clues\" is no object: the clues are left out");
        return;
    }
    std::vector<std::string> otherDirections;
    std::size_t unplaced = 0, replaced = 0;
    for (const auto& [key, list] : clues->items()) {
        const auto across = clueDirection(key);
        if (!across || !list.is_array()) {
            otherDirections.push_back("\"" + key.substr(0, 20) + "\"");
            continue;
        }
        for (const Json& clue : list) {
            std::optional<int> number;
            const Json* text = nullptr;
            // A clue comes as [number, text], where further elements are ignored, or as an object
            // with "number" and "clue". A bare string has no number and counts as unplaced.
            if (clue.is_array() && clue.size() >= 2) {
                number = clueNumber(clue[0]);
                text = &clue[1];
            } else if (clue.is_object()) {
                if (const Json* n = member(clue, "number"))
                    number = clueNumber(*n);
                text = member(clue, "clue");
            }
            if (!number || !text || !text->is_string()) {
                ++unplaced;
                continue;
            }
            // Builds the name the slots go by: 12 under "Across" is "12A".
            putClue(read.puzzle, std::to_string(*number) + (*across ? "A" : "D"),
                    text->get<std::string>(), replaced);
        }
    }
    tellReplacedClues(read, replaced);
    if (!otherDirections.empty())
        read.warnings.push_back("ipuz clues of other directions than Across and Down are "
                                "left out: " +
                                someNames(otherDirections));
    if (unplaced > 0)
        read.warnings.push_back(std::to_string(unplaced) +
                                " ipuz clues without a single clue number and text are left out");
}

// Counts the lists of every direction, including those readClues will leave out, so that an
// oversized file is refused before its clues are copied.
std::size_t clueCount(const Json& document)
{
    std::size_t count = 0;
    if (const Json* clues = member(document, "clues"); clues && clues->is_object())
        for (const auto& [key, list] : clues->items())
            count += list.is_array() ? list.size() : 0;
    return count;
}

// A kind may be one string or a list of them, and one that contains "crossword" is enough. The
// match is by substring, so versions and variants of the crossword kind pass too.
bool isCrossword(const Json& kind)
{
    if (kind.is_string())
        return kind.get_ref<const std::string&>().find("crossword") != std::string::npos;
    if (kind.is_array())
        for (const Json& k : kind)
            if (isCrossword(k))
                return true;
    return false;
}

} // namespace

// The cheap refusals come first: syntax, kind, number of clues, then the grid. After the grid is
// read nothing fails any more, and odd values only add to the warnings. Texts are passed on as the
// JSON holds them; cleaning them is left to settle.
std::variant<PuzzleRead, Failure> readIpuz(std::string_view bytes)
{
    // Skips a UTF-8 byte order mark. The stored source is taken from this shortened view, so a
    // later parse does not meet the mark.
    const std::string_view text = bytes.starts_with("\xEF\xBB\xBF") ? bytes.substr(3) : bytes;
    auto parsed = parseJson(text);
    if (auto* why = std::get_if<std::string>(&parsed))
        return malformed(*why + " (ipuz)");
    const Json& document = std::get<Json>(parsed);
    if (!document.is_object())
        return malformed("an ipuz file holds one JSON object");
    // A document without "kind" is let through and judged by its contents.
    if (const Json* kind = member(document, "kind"); kind && !isCrossword(*kind))
        return malformed("an ipuz file of another kind of puzzle than a crossword");
    if (const std::size_t clues = clueCount(document); clues > MaxClues)
        return malformed("ipuz with " + std::to_string(clues) + " clues, more than any grid has " +
                         "slots (" + std::to_string(MaxClues) + ")");
    auto grid = readGrid(document);
    if (auto* why = std::get_if<std::string>(&grid))
        return malformed(std::move(*why));

    PuzzleRead read;
    read.format = Format::Ipuz;
    Puzzle& p = read.puzzle;
    p.grid = std::move(std::get<Grid>(grid));
    // Gathers the keys of wrongly typed values from all the steps below, so that one warning names
    // them together.
    std::vector<std::string> odd;
    p.title = readString(document, "title", odd).value_or("");
    p.author = readString(document, "author", odd).value_or("");
    p.copyright = readString(document, "copyright", odd).value_or("");
    p.notes = readString(document, "notes", odd).value_or("");
    readClues(document, read);
    if (const auto symmetry = readString(document, SymmetryKey, odd)) {
        if (const auto s = symmetryNamed(*symmetry))
            p.symmetry = *s;
        else
            odd.push_back(std::string("\"") + SymmetryKey + "\"");
    }
    if (const Json* locked = member(document, LockedKey)) {
        bool good = locked->is_array();
        // All or nothing: one entry that is no string drops the whole list, unlike the metadata
        // below, which is judged pair by pair.
        for (std::size_t i = 0; good && i < locked->size(); ++i)
            good = (*locked)[i].is_string();
        if (good)
            for (const Json& name : *locked)
                p.locked.push_back(name.get<std::string>());
        else
            odd.push_back(std::string("\"") + LockedKey + "\"");
    }
    if (const Json* metadata = member(document, XdMetadataKey)) {
        // Only what an .xd file could hold: a pair of another kind is left out.
        bool bad = !metadata->is_array();
        for (std::size_t i = 0; metadata->is_array() && i < metadata->size(); ++i) {
            const Json& pair = (*metadata)[i];
            if (pair.is_array() && pair.size() == 2 && pair[0].is_string() && pair[1].is_string() &&
                isOtherXdMetadata(pair[0].get_ref<const std::string&>(),
                                  pair[1].get_ref<const std::string&>()))
                p.otherMetadata.emplace_back(pair[0].get<std::string>(),
                                             pair[1].get<std::string>());
            else
                bad = true;
        }
        if (bad)
            odd.push_back(std::string("\"") + XdMetadataKey + "\"");
    }
    if (!odd.empty())
        read.warnings.push_back("ipuz values of an unexpected type are left out: " +
                                someNames(odd));
    // Kept so that ipuzBytes can write back keys and styles that Puzzle has no field for.
    p.ipuzSource = std::string(text);
    return read;
}

namespace {

// The list of one direction's clues, each kept as the old one was made (an
// object keeps its other keys).
Json clueList(const Puzzle& puzzle, const std::vector<lexorin32::Slot>& slots, bool across,
              const Json* old)
{
    // Points into `old`, which must stay unchanged until the list is built. When two old clues
    // share a number the later one wins, as it does in putClue.
    std::map<int, const Json*> oldObjects;
    if (old && old->is_array())
        for (const Json& clue : *old)
            if (clue.is_object())
                if (const Json* n = member(clue, "number"))
                    if (const auto number = clueNumber(*n))
                        oldObjects[*number] = &clue;
    Json list = Json::array();
    for (const auto& slot : slots) {
        if (slot.across != across)
            continue;
        const auto found = puzzle.clues.find(slot.name());
        // Each slot of the direction gets an entry, with empty text where the puzzle has no clue;
        // settle drops such empty clues after a read.
        const std::string text = found == puzzle.clues.end() ? std::string() : found->second;
        if (const auto kept = oldObjects.find(slot.number); kept != oldObjects.end()) {
            // Works on a copy, so the old object's other keys go along and only number and text
            // are set anew.
            Json clue = *kept->second;
            clue["number"] = slot.number;
            clue["clue"] = text;
            list.push_back(std::move(clue));
        } else {
            list.push_back(Json::array({slot.number, text}));
        }
    }
    return list;
}

// An empty field loses its key; otherwise the old title in the kept source would come back after
// the user had cleared it.
void setOrErase(Json& document, const char* key, const std::string& value)
{
    if (value.empty())
        document.erase(key);
    else
        document[key] = value;
}

} // namespace

// Lays the puzzle over the document it was read from. Several pointers below lead into that
// document, so each old part must be read before its replacement is stored.
std::variant<std::string, Failure> ipuzBytes(const Puzzle& puzzle)
{
    const Grid& grid = puzzle.grid;
    Json document;
    // A source that no longer parses is no failure: the document stays null and a new one is
    // begun.
    if (!puzzle.ipuzSource.empty())
        if (auto parsed = parseJson(puzzle.ipuzSource); std::holds_alternative<Json>(parsed))
            document = std::move(std::get<Json>(parsed));
    const bool kept = document.is_object();
    if (!kept)
        document = {{"version", "http://ipuz.org/v2"}, {"kind", {"http://ipuz.org/crossword#1"}}};

    setOrErase(document, "title", puzzle.title);
    setOrErase(document, "author", puzzle.author);
    setOrErase(document, "copyright", puzzle.copyright);
    setOrErase(document, "notes", puzzle.notes);

    const Json* oldDimensions = member(document, "dimensions");
    // Must be settled before width and height are overwritten below, or the new size would be
    // compared with itself. Old cells are reused only at an equal size, as row and column would
    // otherwise mean another square.
    const bool sameSize = kept && oldDimensions && member(*oldDimensions, "width") &&
                          member(*oldDimensions, "height") &&
                          wholeNumber(*member(*oldDimensions, "width")) == grid.width &&
                          wholeNumber(*member(*oldDimensions, "height")) == grid.height;
    if (!oldDimensions || !oldDimensions->is_object())
        document["dimensions"] = Json::object();
    document["dimensions"]["width"] = grid.width;
    document["dimensions"]["height"] = grid.height;

    const Json* blockValue = member(document, "block");
    // Only a string or number is kept as marker. Anything else gives way to "#", and the key is
    // rewritten with it so that cells and marker agree.
    const Json block = blockValue && (blockValue->is_string() || blockValue->is_number())
                           ? *blockValue
                           : Json("#");
    if (blockValue && block != *blockValue)
        document["block"] = block;
    const Json* emptyValue = member(document, "empty");
    const Json empty =
        emptyValue && (emptyValue->is_string() || emptyValue->is_number()) ? *emptyValue : Json(0);
    if (emptyValue && empty != *emptyValue)
        document["empty"] = empty;

    const std::vector<int> numbers = squareNumbers(grid);
    const Json* oldPuzzle = sameSize ? member(document, "puzzle") : nullptr;
    Json rows = Json::array();
    bool anyLetter = false;
    for (int row = 0; row < grid.height; ++row) {
        Json cells = Json::array();
        const auto r = static_cast<std::size_t>(row);
        for (int column = 0; column < grid.width; ++column) {
            const auto i = static_cast<std::size_t>(row * grid.width + column);
            const char square = grid.squares[i];
            anyLetter = anyLetter || lexorin32::isCapital(square);
            if (square == lexorin32::Block) {
                cells.push_back(block);
                continue;
            }
            // Shows the clue number where a slot starts, or else the empty marker.
            Json value = numbers[i] > 0 ? Json(numbers[i]) : empty;
            const auto c = static_cast<std::size_t>(column);
            // An old cell that was an object keeps its style and other keys, with only "cell"
            // replaced. A square that is now a block was written above as the plain marker and
            // keeps none.
            if (oldPuzzle && oldPuzzle->is_array() && r < oldPuzzle->size() &&
                (*oldPuzzle)[r].is_array() && c < (*oldPuzzle)[r].size() &&
                (*oldPuzzle)[r][c].is_object()) {
                Json styled = (*oldPuzzle)[r][c];
                styled["cell"] = std::move(value);
                value = std::move(styled);
            }
            cells.push_back(std::move(value));
        }
        rows.push_back(std::move(cells));
    }
    // Stored only now because oldPuzzle points at the value this replaces.
    document["puzzle"] = std::move(rows);

    // A grid without a single letter gets no solution, and one left from the source is erased so
    // that deleted letters do not return.
    if (anyLetter) {
        Json solution = Json::array();
        for (int row = 0; row < grid.height; ++row) {
            Json cells = Json::array();
            for (int column = 0; column < grid.width; ++column) {
                const char c = grid.at(row, column);
                // Empty squares are written as null, which readGrid takes for no letter.
                cells.push_back(c == lexorin32::Block   ? block
                                : c == lexorin32::Empty ? Json(nullptr)
                                                        : Json(std::string(1, c)));
            }
            solution.push_back(std::move(cells));
        }
        document["solution"] = std::move(solution);
    } else {
        document.erase("solution");
    }

    const Json* oldClues = member(document, "clues");
    // Also runs when the puzzle has no clues but the source had some, so that removed clues are
    // overwritten.
    if (!puzzle.clues.empty() || oldClues) {
        const auto slots = numberedSlots(grid);
        Json clues = Json::object();
        std::string acrossKey = "Across", downKey = "Down";
        // Reuses the source's own spelling of the keys, such as "Across:Horizontal". Of two keys
        // for one direction the later is taken, and keys of other directions are not carried over.
        if (oldClues && oldClues->is_object())
            for (const auto& [key, list] : oldClues->items())
                if (const auto across = clueDirection(key))
                    (*across ? acrossKey : downKey) = key;
        const Json* oldAcross = oldClues ? member(*oldClues, acrossKey.c_str()) : nullptr;
        const Json* oldDown = oldClues ? member(*oldClues, downKey.c_str()) : nullptr;
        clues[acrossKey] = clueList(puzzle, slots, true, oldAcross);
        clues[downKey] = clueList(puzzle, slots, false, oldDown);
        // Comes after both lists are built, since oldAcross and oldDown point into the value
        // replaced here.
        document["clues"] = std::move(clues);
    }

    // Rotate180 is left unsaid. Erasing matters as much as writing: a symmetry, locked list or
    // metadata still in the source would otherwise outlive its removal from the puzzle.
    if (puzzle.symmetry != Symmetry::Rotate180)
        document[SymmetryKey] = std::string(symmetryName(puzzle.symmetry));
    else
        document.erase(SymmetryKey);
    if (!puzzle.locked.empty())
        document[LockedKey] = puzzle.locked;
    else
        document.erase(LockedKey);
    if (!puzzle.otherMetadata.empty()) {
        Json metadata = Json::array();
        for (const auto& [key, value] : puzzle.otherMetadata)
            metadata.push_back(Json::array({key, value}));
        document[XdMetadataKey] = std::move(metadata);
    } else {
        document.erase(XdMetadataKey);
    }
    // Indents by two and leaves non-ASCII text as UTF-8. With the replace handler a byte of
    // invalid UTF-8 becomes U+FFFD, where the default would throw in the middle of a save.
    return document.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

} // namespace gridfiles
