/*
 * Turns .xd text into a Puzzle and back. readXd cuts the bytes into numbered lines, sectionsOf
 * sorts them into metadata, grid, clues and notes, and readXd takes these in that order, since the
 * rebus keys of the metadata decide how squares of the grid are read. The lines are views into the
 * caller's bytes and hold only as long as those do. xdBytes writes the sections under "## "
 * headers and refuses line breaks, backslashes and headers where reading would take them for
 * something else. Both directions share the key names and isModelKey.
 */
#include "XdFile.h"

#include "FileText.h"
#include "Numbering.h"

#include "matching/Word.h"

#include <algorithm>
#include <cctype>
#include <map>

namespace gridfiles {

namespace {

using lexorin32::Grid;

// These two keys are written as spelled here, but compared in lower case when read.
constexpr const char* SymmetryKey = "Lexorin-Symmetry";
constexpr const char* LockedKey = "Lexorin-Locked";

// Cuts spaces and tabs at both ends without copying; a text of nothing else gives an empty view.
// In "  abc " the first kept character is at 2 and the last at 4, so the length is 4 - 2 + 1 = 3.
std::string_view trimmed(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The cast to unsigned char is needed because std::tolower is undefined for the negative values a
// plain char may have.
std::string lower(std::string_view text)
{
    std::string low(text);
    for (char& c : low)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return low;
}

// The keys a field of the puzzle holds, in lower case.
bool isModelKey(const std::string& key)
{
    // "rebus" belongs here although Puzzle has no field for it: the reader works it into the grid,
    // so it must not land in otherMetadata and be written again beside squares that hold one
    // letter.
    return key == "title" || key == "author" || key == "copyright" || key == "rebus" ||
           key == lower(SymmetryKey) || key == lower(LockedKey);
}

// A view of one line without its line end. The number counts blank lines too, so that messages
// point at the line an editor shows.
struct Line
{
    std::string_view text;
    int number; // from 1
};

// The first three stay lines because their messages need the numbers; the notes are already joined
// into one text.
struct Sections
{
    std::vector<Line> metadata, grid, clues;
    std::string notes;
};

bool isBlank(std::string_view line)
{
    return trimmed(line).empty();
}

// A line of the clues: "A12. ..." (a clue) or "A12 ^..." (its metadata).
bool looksLikeClue(std::string_view line)
{
    // Any letter may lead, so that readXd can count clues of other groups. "A1." is the shortest
    // match; "A1" and "A." fail. A match guarantees a '.' or a space right after the digits, which
    // readXd relies on when it scans them without a bound.
    line = trimmed(line);
    if (line.size() < 3 || !std::isalpha(static_cast<unsigned char>(line[0])))
        return false;
    std::size_t i = 1;
    while (i < line.size() && std::isdigit(static_cast<unsigned char>(line[i])))
        ++i;
    return i > 1 && i < line.size() && (line[i] == '.' || line[i] == ' ');
}

// Blank lines inside the text are kept, those at either end are dropped.
std::string joined(const std::vector<Line>& lines)
{
    std::string text;
    for (const Line& line : lines) {
        if (!text.empty())
            text += '\n';
        text += line.text;
    }
    const std::size_t first = text.find_first_not_of(" \t\n");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\n") - first + 1);
}

// One "## " line anywhere makes the whole file count as having headers; only without any are the
// sections told apart by blank lines and by their content.
Sections sectionsOf(const std::vector<Line>& lines)
{
    Sections s;
    bool explicitHeaders = false;
    for (const Line& line : lines)
        explicitHeaders = explicitHeaders || line.text.starts_with("## ");
    if (explicitHeaders) {
        std::vector<Line>* into = nullptr;
        std::vector<Line> notes;
        for (const Line& line : lines) {
            if (line.text.starts_with("## ")) {
                const std::string title = lower(trimmed(line.text.substr(3)));
                // Lines under an unknown header, or before the first one, belong to no section and
                // are dropped. A header that comes twice adds to the same section.
                into = title.starts_with("metadata") || title == "meta" ? &s.metadata
                       : title.starts_with("grid")                      ? &s.grid
                       : title.starts_with("clues")                     ? &s.clues
                       : title.starts_with("notes")                     ? &notes
                                                                        : nullptr;
                continue;
            }
            if (into)
                into->push_back(line);
        }
        s.notes = joined(notes);
        return s;
    }
    // Implicit: sections apart by two or more blank lines.
    std::vector<std::vector<Line>> parts(1);
    int blanks = 0;
    for (const Line& line : lines) {
        if (isBlank(line.text)) {
            ++blanks;
            // Blank lines go to the part before them, so a single one stays inside its section and
            // the spacing of notes survives.
            parts.back().push_back(line);
            continue;
        }
        // A new part needs text in the one before it, so blank lines at the top of the file open
        // none. From the fourth part on, everything stays together.
        if (blanks >= 2 && parts.size() < 4 && !parts.back().empty()) {
            bool anyText = false;
            for (const Line& l : parts.back())
                anyText = anyText || !isBlank(l.text);
            if (anyText)
                parts.emplace_back();
        }
        blanks = 0;
        parts.back().push_back(line);
    }
    std::size_t part = 0;
    const auto next = [&]() -> std::vector<Line> {
        // Past the last part this gives an empty list, so a file with fewer sections leaves the
        // later ones empty.
        return part < parts.size() ? parts[part++] : std::vector<Line>();
    };
    // A file may start with its grid when it has no metadata.
    bool metadataFirst = false;
    for (const Line& line : parts.front())
        if (!isBlank(line.text)) {
            // The first line with text decides: "Title: ..." has a colon, a row of squares has
            // none.
            metadataFirst = line.text.find(':') != std::string_view::npos;
            break;
        }
    if (metadataFirst)
        s.metadata = next();
    s.grid = next();
    s.clues = next();
    // Two blank lines between the across and the down clues.
    while (part < parts.size()) {
        // A further part joins the clues only if each of its lines is blank or looks like a clue;
        // the first part that fails this begins the notes.
        bool clues = true;
        for (const Line& line : parts[part])
            clues = clues && (isBlank(line.text) || looksLikeClue(line.text));
        if (!clues)
            break;
        const auto more = next();
        s.clues.insert(s.clues.end(), more.begin(), more.end());
    }
    std::vector<Line> notes;
    while (part < parts.size()) {
        const auto more = next();
        notes.insert(notes.end(), more.begin(), more.end());
    }
    s.notes = joined(notes);
    return s;
}

std::string lineAt(const Line& line)
{
    return "line " + std::to_string(line.number) + ": ";
}

} // namespace

// Text that is not UTF-8, no grid, a wrong row or square, or too many clues end the read with a
// reason. Smaller losses are counted and told in one warning for each kind.
std::variant<PuzzleRead, Failure> readXd(std::string_view bytes)
{
    if (bytes.starts_with("\xEF\xBB\xBF"))
        bytes.remove_prefix(3);
    if (const std::size_t bad = invalidUtf8At(bytes); bad != std::string_view::npos) {
        const auto line = std::count(bytes.begin(), bytes.begin() + static_cast<long>(bad), '\n');
        return malformed("line " + std::to_string(line + 1) +
                         ": bytes of no UTF-8 text (an .xd file is UTF-8)");
    }
    std::vector<Line> lines;
    // `at` may equal the size, so an empty file still gives one empty line, and so does a final
    // line end.
    for (std::size_t at = 0; at <= bytes.size();) {
        std::size_t end = bytes.find('\n', at);
        if (end == std::string_view::npos)
            end = bytes.size();
        std::string_view text = bytes.substr(at, end - at);
        // Files with CR LF line ends would otherwise carry the CR into titles, rows and clues.
        if (text.ends_with('\r'))
            text.remove_suffix(1);
        lines.push_back({text, static_cast<int>(lines.size()) + 1});
        at = end + 1;
    }
    const Sections s = sectionsOf(lines);

    PuzzleRead read;
    read.format = Format::Xd;
    Puzzle& p = read.puzzle;
    std::map<std::string, std::string> rebus; // its character, its letters
    std::vector<std::string> unknownSymmetry;
    for (const Line& line : s.metadata) {
        // The first colon divides, so a value may hold colons itself.
        const std::size_t colon = line.text.find(':');
        if (colon == std::string_view::npos)
            continue;
        const std::string key = lower(trimmed(line.text.substr(0, colon)));
        const std::string value(trimmed(line.text.substr(colon + 1)));
        if (key == "title")
            p.title = value;
        else if (key == "author")
            p.author = value;
        else if (key == "copyright")
            p.copyright = value;
        else if (key == lower(SymmetryKey)) {
            // An unknown name leaves the puzzle's default symmetry in place.
            if (const auto symmetry = symmetryNamed(value))
                p.symmetry = *symmetry;
            else
                read.warnings.push_back(lineAt(line) + "an unknown symmetry '" +
                                        value.substr(0, 20) + "' is left out");
        } else if (key == lower(LockedKey)) {
            std::string_view rest = value;
            while (!(rest = trimmed(rest)).empty()) {
                // Without a further space `space` is npos: substr then takes all that is left, and
                // the empty rest ends the loop.
                const std::size_t space = rest.find_first_of(" \t");
                p.locked.emplace_back(rest.substr(0, space));
                rest = space == std::string_view::npos ? std::string_view() : rest.substr(space);
            }
        } else if (!isModelKey(key)) {
            // The name is taken again from the line because `key` is in lower case, and a write
            // should give it back as it was spelled.
            const std::string_view name = trimmed(line.text.substr(0, colon));
            if (!name.empty())
                p.otherMetadata.emplace_back(name, value);
        } else if (key == "rebus") {
            std::string_view rest = value;
            while (!(rest = trimmed(rest)).empty()) {
                const std::size_t space = rest.find_first_of(" \t");
                const std::string_view pair = rest.substr(0, space);
                rest = space == std::string_view::npos ? std::string_view() : rest.substr(space);
                const std::size_t equals = pair.find('=');
                // "1=ABLE 2=TEN" gives the entries 1 to ABLE and 2 to TEN. A pair without '=' or
                // with nothing before it is passed over.
                if (equals != std::string_view::npos && equals > 0)
                    rebus[std::string(pair.substr(0, equals))] =
                        std::string(pair.substr(equals + 1));
            }
        }
    }

    Grid& grid = p.grid;
    std::size_t rebusSquares = 0, specialSquares = 0;
    for (const Line& line : s.grid) {
        const std::string_view row = trimmed(line.text);
        if (row.empty())
            continue;
        // Checked before the row is read, so the grid never grows beyond MaxGridSide rows.
        if (grid.height == lexorin32::MaxGridSide)
            return malformed(lineAt(line) + "an .xd grid of more than " +
                             std::to_string(lexorin32::MaxGridSide) + " rows");
        int columns = 0;
        char32_t c = 0;
        for (std::size_t at = 0; at < row.size(); ++columns) {
            const std::size_t length = utf8At(row, at, c);
            const std::string character(row.substr(at, length));
            at += length;
            if (columns == lexorin32::MaxGridSide)
                return malformed(lineAt(line) + "an .xd grid row of more than " +
                                 std::to_string(lexorin32::MaxGridSide) + " squares");
            // Only ASCII may be narrowed to a char: U+0141 would otherwise lose its high bits and
            // pass for 'A' (0x41).
            const char capital = c < 0x80 ? lexorin32::toCapital(static_cast<char>(c)) : 0;
            if (lexorin32::isCapital(capital)) {
                grid.squares.push_back(capital);
                // Adds one when the letter was small: 'a' is stored as 'A' and counted as a
                // special square.
                specialSquares += capital != static_cast<char>(c);
            } else if (c == '#' || c == '_')
                grid.squares.push_back(lexorin32::Block);
            else if (c == '.')
                grid.squares.push_back(lexorin32::Empty);
            else if (const auto r = rebus.find(character);
                     r != rebus.end() && !r->second.empty() &&
                     lexorin32::isCapital(lexorin32::toCapital(r->second[0]))) {
                grid.squares.push_back(lexorin32::toCapital(r->second[0]));
                ++rebusSquares;
            } else
                return malformed(lineAt(line) + "column " + std::to_string(columns + 1) + ": '" +
                                 character + "' is no square of an .xd grid: use A-Z, # or .");
        }
        // The first row sets the width and every later one must match it, which keeps the squares
        // a full rectangle, row after row.
        if (grid.height == 0)
            grid.width = columns;
        else if (columns != grid.width)
            return malformed(lineAt(line) + "an .xd grid row of " + std::to_string(columns) +
                             " squares, the first has " + std::to_string(grid.width));
        ++grid.height;
    }
    if (grid.height == 0)
        return malformed("an .xd file without a grid");
    if (rebusSquares > 0)
        read.warnings.push_back(std::to_string(rebusSquares) +
                                " rebus squares of the .xd grid keep only their first letter");
    if (specialSquares > 0)
        read.warnings.push_back(std::to_string(specialSquares) +
                                " special squares (circled or shaded: a small letter) of the .xd "
                                "grid are left out: a save writes them as plain letters");

    std::size_t otherGroups = 0, notClues = 0, clueCount = 0, replacedClues = 0;
    for (const Line& line : s.clues) {
        const std::string_view text = trimmed(line.text);
        if (text.empty())
            continue;
        if (!looksLikeClue(text)) {
            ++notClues;
            continue;
        }
        std::size_t i = 1;
        while (std::isdigit(static_cast<unsigned char>(text[i])))
            ++i;
        // Metadata of a clue is passed over without a warning and does not count as a clue.
        if (text[i] == ' ') // "A1 ^Refs: ..."
            continue;
        // Counted before the group is looked at, so clues of other groups use up the limit too.
        if (++clueCount > MaxClues)
            return malformed(".xd file with more clues than any grid has slots (" +
                             std::to_string(MaxClues) + ")");
        const char group = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
        if (group != 'A' && group != 'D') {
            ++otherGroups;
            continue;
        }
        const std::string_view number = text.substr(1, i - 1);
        // Six digits at most, so std::stoi below cannot overflow.
        if (number.size() > 6) {
            ++notClues;
            continue;
        }
        std::string_view rest = text.substr(i + 1);
        // The last " ~ " parts clue and answer, so a clue may hold one itself. The search starts
        // right after the dot: in "A1. ~ CAT" it is found at 0 and the clue is empty.
        const std::size_t tilde = rest.rfind(" ~ ");
        if (tilde != std::string_view::npos)
            rest = rest.substr(0, tilde);
        else if (rest.ends_with(" ~"))
            rest.remove_suffix(2);
        std::string clue(trimmed(rest));
        for (char& ch : clue)
            if (ch == '\\')
                ch = '\n';
        // Passing the number through an int drops leading zeros: "A01" becomes "1A", the form of
        // the slot names.
        putClue(p, std::to_string(std::stoi(std::string(number))) + group, std::move(clue),
                replacedClues);
    }
    tellReplacedClues(read, replacedClues);
    if (otherGroups > 0)
        read.warnings.push_back(std::to_string(otherGroups) +
                                " .xd clues of other groups than across and down are left out");
    if (notClues > 0)
        read.warnings.push_back(std::to_string(notClues) +
                                " lines of the .xd clues are no clue (\"A1. clue ~ ANSWER\") and "
                                "are left out");
    p.notes = s.notes;
    return read;
}

// Builds the text section by section and gives up at the first thing that would not read back as
// it was. Starting with a "## " line makes sectionsOf go by headers, so blank lines within the
// sections do no harm.
std::variant<std::string, Failure> xdBytes(const Puzzle& puzzle)
{
    std::string text = "## Metadata\n\n";
    const std::pair<const char*, const std::string*> fields[] = {
        {"Title", &puzzle.title}, {"Author", &puzzle.author}, {"Copyright", &puzzle.copyright}};
    for (const auto& [key, value] : fields) {
        if (value->empty())
            continue;
        if (value->find('\n') != std::string::npos)
            return cannotHold(std::string("the ") + key +
                              " has more than one line, which an .xd file cannot hold");
        text += std::string(key) + ": " + std::string(trimmed(*value)) + "\n";
    }
    // The default is left unsaid, since a read without the key ends up with the same value.
    if (puzzle.symmetry != Symmetry::Rotate180)
        text += std::string(SymmetryKey) + ": " + std::string(symmetryName(puzzle.symmetry)) + "\n";
    if (!puzzle.locked.empty()) {
        text += std::string(LockedKey) + ":";
        for (const std::string& name : puzzle.locked)
            text += " " + name;
        text += "\n";
    }
    for (const auto& [key, value] : puzzle.otherMetadata) {
        // Checked with the reader's own rules: a key such as "Title" would come back in a field of
        // the puzzle instead of here.
        if (!isOtherXdMetadata(key, value))
            return cannotHold("the metadata '" + key.substr(0, 20) +
                              "' is no line \"Key: value\" an .xd file can hold");
        text += key + ":" + (value.empty() ? "" : " " + value) + "\n";
    }

    const Grid& grid = puzzle.grid;
    text += "\n## Grid\n\n";
    for (int row = 0; row < grid.height; ++row) {
        for (int column = 0; column < grid.width; ++column)
            text.push_back(grid.at(row, column));
        text.push_back('\n');
    }

    text += "\n## Clues\n\n";
    const auto slots = numberedSlots(grid);
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const auto& slot = slots[i];
        if (i > 0 && !slot.across && slots[i - 1].across)
            text += "\n";
        // A slot without a clue still gets its line, with the answer alone.
        const auto found = puzzle.clues.find(slot.name());
        std::string clue = found == puzzle.clues.end() ? std::string() : found->second;
        if (clue.find('\\') != std::string::npos)
            return cannotHold("the clue of " + slot.name() +
                              " holds a backslash, which an .xd file reads as a line break");
        // The reverse of what readXd does: a clue on two lines goes out as one, with a backslash
        // between them. Backslashes of the clue's own were refused just above, so each one written
        // means a line break.
        for (char& c : clue)
            if (c == '\n')
                c = '\\';
        std::string answer;
        for (const int q : slot.squares)
            answer.push_back(grid.squares[static_cast<std::size_t>(q)]);
        const std::string_view shownClue = trimmed(clue);
        // " ~ " and the answer are always added, so a " ~ " within the clue is never the last one
        // and the reader keeps it.
        text += (slot.across ? "A" : "D") + std::to_string(slot.number) + "." +
                (shownClue.empty() ? "" : " ") + std::string(shownClue) + " ~ " + answer + "\n";
    }

    if (!puzzle.notes.empty()) {
        const std::string& notes = puzzle.notes;
        // Goes from line start to line start, as "## " is a header only there and harmless in the
        // middle of a line.
        for (std::size_t at = 0; at < notes.size();) {
            if (notes.compare(at, 3, "## ") == 0)
                return cannotHold("a line of the notes starts with \"## \", which an .xd file "
                                  "reads as a section");
            const std::size_t end = notes.find('\n', at);
            at = end == std::string::npos ? notes.size() : end + 1;
        }
        text += "\n## Notes\n\n" + notes + "\n";
    }
    return text;
}

// Holds when "key: value" reads back as the same pair: no spaces at the ends, which the reader
// trims; no colon in the key, where it would divide too early; no line break; and neither a
// section header nor a key that belongs to another field.
bool isOtherXdMetadata(std::string_view key, std::string_view value)
{
    const auto bare = [](std::string_view text) { return trimmed(text) == text; };
    return !key.empty() && bare(key) && bare(value) &&
           key.find_first_of(":\n\r") == std::string_view::npos &&
           value.find_first_of("\n\r") == std::string_view::npos && !key.starts_with("## ") &&
           !isModelKey(lower(key));
}

} // namespace gridfiles
