/*
 * Converts text between UTF-8 and the single-byte form, and brings a puzzle that a reader has
 * filled into a consistent state. The UTF-8 functions rest on utf8At, which decodes and checks one
 * sequence at a time; the converters and cleanField step through their text by the length it
 * returns. settle then works on the whole puzzle: it cleans the text first and afterwards drops
 * what fits neither the grid nor an .xd file, adding a warning for most losses.
 */
#include "FileText.h"

#include "Numbering.h"
#include "XdFile.h"

#include <algorithm>
#include <array>
#include <set>

namespace gridfiles {

// The caller must keep `at` inside the text, as the lead byte is read unchecked. On a return of 0,
// `c` may already hold a half-built value and must not be used.
std::size_t utf8At(std::string_view text, std::size_t at, char32_t& c)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) {
        c = lead;
        return 1;
    }
    // Leads 0xC0 and 0xC1 could only begin overlong forms, and those above 0xF4 would pass
    // U+10FFFF, so they get length 0 like a stray continuation byte.
    const std::size_t length = lead >= 0xc2 && lead <= 0xdf   ? 2
                               : lead >= 0xe0 && lead <= 0xef ? 3
                               : lead >= 0xf0 && lead <= 0xf4 ? 4
                                                              : 0;
    if (length == 0 || text.size() - at < length)
        return 0;
    // The shift leaves just the lead's payload bits: 0x1F for two bytes, 0x0F for three, 0x07 for
    // four. E2 82 AC starts as 2, becomes 0x82 and ends as 0x20AC.
    c = lead & (0x7f >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xc0) != 0x80)
            return 0;
        c = c << 6 | (byte(i) & 0x3f);
    }
    // Two-byte sequences need no overlong test, because the smallest lead let through, 0xC2,
    // already gives 0x80 or more.
    const bool overlong = (length == 3 && c < 0x800) || (length == 4 && c < 0x10000);
    if (overlong || (c >= 0xd800 && c <= 0xdfff) || c > 0x10ffff)
        return 0;
    return length;
}

std::size_t invalidUtf8At(std::string_view text)
{
    char32_t c = 0;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = utf8At(text, at, c);
        if (length == 0)
            return at;
        at += length;
    }
    return std::string_view::npos;
}

// Takes the code point as given: the caller must pass no surrogate and nothing above U+10FFFF.
void appendUtf8(std::string& text, char32_t c)
{
    if (c < 0x80) {
        text.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        text.push_back(static_cast<char>(0xc0 | (c >> 6)));
        text.push_back(static_cast<char>(0x80 | (c & 0x3f)));
    } else if (c < 0x10000) {
        text.push_back(static_cast<char>(0xe0 | (c >> 12)));
        text.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3f)));
        text.push_back(static_cast<char>(0x80 | (c & 0x3f)));
    } else {
        text.push_back(static_cast<char>(0xf0 | (c >> 18)));
        text.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3f)));
        text.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3f)));
        text.push_back(static_cast<char>(0x80 | (c & 0x3f)));
    }
}

namespace {

// Windows-1252 in 0x80-0x9F; 0 where it has no character.
constexpr std::array<char32_t, 32> Windows1252 = {
    0x20ac, 0,      0x201a, 0x0192, 0x201e, 0x2026, 0x2020, 0x2021, 0x02c6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017d, 0,      0,      0x2018, 0x2019, 0x201c, 0x201d, 0x2022,
    0x2013, 0x2014, 0x02dc, 0x2122, 0x0161, 0x203a, 0x0153, 0,      0x017e, 0x0178};

} // namespace

std::string latin1ToUtf8(std::string_view bytes)
{
    std::string text;
    text.reserve(bytes.size());
    for (const char b : bytes) {
        const auto byte = static_cast<unsigned char>(b);
        char32_t c = byte;
        // The table is indexed from 0x80, so byte 0x80 reads entry 0, the euro sign U+20AC. Where
        // the entry is 0 the byte keeps its own value as code point.
        if (byte >= 0x80 && byte < 0xa0 && Windows1252[byte - 0x80] != 0)
            c = Windows1252[byte - 0x80];
        appendUtf8(text, c);
    }
    return text;
}

// Undoes latin1ToUtf8 except for its five unassigned bytes: those became U+0080 to U+009F, which
// neither branch accepts, so they end up in `missing`.
std::optional<std::string> utf8ToLatin1(std::string_view text, std::string& missing)
{
    std::string bytes;
    bytes.reserve(text.size());
    char32_t c = 0;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = utf8At(text, at, c);
        if (length == 0) {
            missing = std::string(text.substr(at, 1));
            return std::nullopt;
        }
        // A NUL matches the table's 0 entries here, but does no harm: the test for c < 0x80 comes
        // first and stores it as itself.
        const auto in1252 = std::find(Windows1252.begin(), Windows1252.end(), c);
        if (c < 0x80 || (c >= 0xa0 && c <= 0xff))
            bytes.push_back(static_cast<char>(c));
        else if (c > 0xff && in1252 != Windows1252.end())
            bytes.push_back(static_cast<char>(0x80 + (in1252 - Windows1252.begin())));
        else {
            missing = std::string(text.substr(at, length));
            return std::nullopt;
        }
        at += length;
    }
    return bytes;
}

bool cleanField(std::string& text)
{
    std::string clean;
    clean.reserve(text.size());
    bool dropped = false;
    char32_t c = 0;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = utf8At(text, at, c);
        if (length == 0) { // the readers pass only UTF-8; this is for safety
            dropped = true;
            ++at;
            continue;
        }
        if (c == '\r') {
            clean.push_back('\n');
            // CR LF counts as one line end and a lone CR as another. Neither sets `dropped`, so
            // changed line ends cause no warning. compare stops at the end of the text, which
            // makes a final CR fine.
            at += text.compare(at, 2, "\r\n") == 0 ? 2 : 1;
            continue;
        }
        const bool control = (c < 0x20 && c != '\t' && c != '\n') || (c >= 0x7f && c < 0xa0);
        if (control)
            dropped = true;
        else
            clean.append(text, at, length);
        at += length;
    }
    text = std::move(clean);
    return dropped;
}

namespace {

// Serves both directions of the lookup. The names are written into files, so changing one would
// make the symmetry of files already saved unknown.
constexpr std::pair<Symmetry, std::string_view> SymmetryNames[] = {
    {Symmetry::None, "none"},
    {Symmetry::Rotate180, "rotate-180"},
    {Symmetry::LeftRight, "left-right"},
    {Symmetry::TopBottom, "top-bottom"},
    {Symmetry::BothMirrors, "both-mirrors"},
    {Symmetry::Rotate90, "rotate-90"},
};

} // namespace

std::string_view symmetryName(Symmetry symmetry)
{
    for (const auto& [s, name] : SymmetryNames)
        if (s == symmetry)
            return name;
    return "rotate-180";
}

std::optional<Symmetry> symmetryNamed(std::string_view name)
{
    for (const auto& [s, n] : SymmetryNames)
        if (n == name)
            return s;
    return std::nullopt;
}

std::optional<std::string> badGrid(const lexorin32::Grid& grid)
{
    // The sides are checked before they are multiplied below, which keeps the product small enough
    // for an int.
    if (grid.width < 1 || grid.height < 1 || grid.width > lexorin32::MaxGridSide ||
        grid.height > lexorin32::MaxGridSide)
        return "a grid of " + std::to_string(grid.width) + " x " + std::to_string(grid.height) +
               " squares, outside 1 to " + std::to_string(lexorin32::MaxGridSide);
    if (grid.squares.size() != static_cast<std::size_t>(grid.width * grid.height))
        return "a grid whose squares do not fill its rows";
    for (const char c : grid.squares)
        if (c != lexorin32::Block && c != lexorin32::Empty && !(c >= 'A' && c <= 'Z'))
            return "a grid with a square that is no block, empty square or letter A-Z";
    return std::nullopt;
}

std::string someNames(const std::vector<std::string>& names)
{
    constexpr std::size_t Shown = 5;
    std::string text;
    // Up to five names are listed in full; from six on, four are listed and the rest counted, so
    // six give "a, b, c, d and 2 more". The remainder is thus never just 1.
    const std::size_t listed = names.size() > Shown ? Shown - 1 : names.size();
    for (std::size_t i = 0; i < listed; ++i) {
        if (i > 0)
            text += i + 1 == listed && listed == names.size() ? " and " : ", ";
        text += names[i];
    }
    if (listed < names.size())
        text += " and " + std::to_string(names.size() - listed) + " more";
    return text;
}

// Needs the grid in place, since clues and locked slots are held against its slots. Cleaning comes
// first so that a clue made only of control characters is empty by the time empty clues are
// dropped.
void settle(PuzzleRead& read)
{
    Puzzle& p = read.puzzle;
    std::vector<std::string> cleaned;
    const auto clean = [&](std::string& field, const char* what) {
        // cleanField must stay on the left of the &&: were the search first, one noted clue would
        // leave the later clues uncleaned.
        if (cleanField(field) && std::find(cleaned.begin(), cleaned.end(), what) == cleaned.end())
            cleaned.push_back(what);
    };
    clean(p.title, "the title");
    clean(p.author, "the author");
    clean(p.copyright, "the copyright");
    clean(p.notes, "the notes");
    for (auto& [name, clue] : p.clues)
        clean(clue, "the clues");
    for (auto& [key, value] : p.otherMetadata) {
        clean(key, "the metadata");
        clean(value, "the metadata");
    }
    if (!cleaned.empty())
        read.warnings.push_back("control characters left out of " + someNames(cleaned));
    // What an .xd file could not write back as it came (a key that names a
    // field, a value of two lines: from ipuz) is no metadata of other keys.
    std::vector<std::string> unheld;
    std::erase_if(p.otherMetadata, [&unheld](const auto& pair) {
        if (isOtherXdMetadata(pair.first, pair.second))
            return false;
        unheld.push_back("'" + pair.first.substr(0, 20) + "'");
        return true;
    });
    if (!unheld.empty())
        read.warnings.push_back("metadata that an .xd file cannot hold is left out: " +
                                someNames(unheld));

    std::set<std::string> slots;
    for (const auto& slot : numberedSlots(p.grid))
        slots.insert(slot.name());
    std::vector<std::string> strays;
    // A stray's name is copied before erase destroys the entry. An empty clue of a real slot goes
    // without a warning.
    for (auto it = p.clues.begin(); it != p.clues.end();) {
        if (!slots.count(it->first))
            strays.push_back(it->first);
        if (it->second.empty() || !slots.count(it->first))
            it = p.clues.erase(it);
        else
            ++it;
    }
    if (!strays.empty())
        read.warnings.push_back(std::to_string(strays.size()) +
                                (strays.size() == 1 ? " clue names" : " clues name") +
                                " no slot of the grid and " + (strays.size() == 1 ? "is" : "are") +
                                " left out: " + someNames(strays));
    // Keeps the first mention of each slot in the order given; repeats vanish without a warning.
    std::vector<std::string> locked, unknown;
    for (const std::string& name : p.locked) {
        if (!slots.count(name))
            unknown.push_back(name.size() > 12 ? name.substr(0, 12) + "\u2026" : name);
        else if (std::find(locked.begin(), locked.end(), name) == locked.end())
            locked.push_back(name);
    }
    p.locked = std::move(locked);
    if (!unknown.empty())
        read.warnings.push_back("locked slots that the grid does not have are left out: " +
                                someNames(unknown));
}

void putClue(Puzzle& puzzle, std::string name, std::string text, std::size_t& replaced)
{
    // try_emplace leaves its arguments unmoved when the key exists, so `text` is still whole for
    // the assignment below.
    auto [at, added] = puzzle.clues.try_emplace(std::move(name), std::move(text));
    if (!added) {
        at->second = std::move(text);
        ++replaced;
    }
}

void tellReplacedClues(PuzzleRead& read, std::size_t replaced)
{
    // Counts replacements, not slots: three clues for 12A count as 2, and the last one stays.
    if (replaced > 0)
        read.warnings.push_back(std::to_string(replaced) +
                                " clues are for a slot that an earlier clue is for: the "
                                "earlier ones are left out");
}

Failure malformed(std::string reason)
{
    return {Failure::Kind::Malformed, std::move(reason)};
}

Failure cannotHold(std::string reason)
{
    return {Failure::Kind::CannotHold, std::move(reason)};
}

} // namespace gridfiles
