/*
 * Converts between a Puzzle and the bytes of a .puz file. Reading finds the header by its magic
 * text, cuts out the two grids, derives the slots from the solution's blocks and takes the clues
 * in that slot order, so the grid has to be known before a clue can be given to its slot. Writing
 * uses the same slot order and the same checksum code. Wrong checksums or incomplete data after
 * the clues only add warnings; a bad size, a wrong clue count or a string cut short before the
 * notes refuses the file.
 */
#include "PuzFile.h"

#include "FileText.h"
#include "Numbering.h"

#include "matching/Word.h"

namespace gridfiles {

namespace {

using lexorin32::Grid;

// The length is spelled out because the NUL at the end is part of the text searched for and would
// be dropped from a plain literal.
constexpr std::string_view Magic("ACROSS&DOWN\0", 12);
constexpr std::size_t HeaderSize = 0x34;
constexpr std::size_t MagicAt = 0x02;

// Low byte first: the bytes 34 12 (hex) give 0x1234. The casts keep a byte from 0x80 up from
// turning negative and filling the high bits. The caller makes sure that `at + 1` lies inside the
// bytes.
std::uint16_t le16(std::string_view bytes, std::size_t at)
{
    return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) |
                                      static_cast<unsigned char>(bytes[at + 1]) << 8);
}

void put16(std::string& bytes, std::size_t at, std::uint16_t value)
{
    bytes[at] = static_cast<char>(value & 0xff);
    bytes[at + 1] = static_cast<char>(value >> 8);
}

// The strings of a file, as their bytes (without their NULs).
struct Strings
{
    std::string title, author, copyright, notes;
    std::vector<std::string> clues;
};

std::uint16_t textChecksum(const Strings& s, std::uint16_t c, bool withNotes)
{
    const auto withNul = [&](const std::string& text) {
        if (!text.empty())
            c = puzChecksum(std::string_view(text.c_str(), text.size() + 1), c);
    };
    withNul(s.title);
    withNul(s.author);
    withNul(s.copyright);
    for (const std::string& clue : s.clues)
        c = puzChecksum(clue, c);
    if (withNotes)
        withNul(s.notes);
    return c;
}

// `cib` sums the eight header bytes from 0x2C, `file` runs on from it over both grids and the
// strings, and `masked` holds four separate sums split into bytes.
struct Checksums
{
    std::uint16_t file = 0, cib = 0;
    char masked[8] = {};
};

Checksums checksums(std::string_view cib, std::string_view solution, std::string_view grid,
                    const Strings& strings, bool withNotes)
{
    Checksums sums;
    sums.cib = puzChecksum(cib, 0);
    // Each sum is the starting value of the next: header bytes, solution, player grid, strings.
    // Another order would give another result.
    sums.file =
        textChecksum(strings, puzChecksum(grid, puzChecksum(solution, sums.cib)), withNotes);
    // Unlike the file's sum, these four each start from 0.
    const std::uint16_t parts[4] = {sums.cib, puzChecksum(solution, 0), puzChecksum(grid, 0),
                                    textChecksum(strings, 0, withNotes)};
    constexpr char Mask[] = "ICHEATED";
    for (int i = 0; i < 4; ++i) {
        // The low bytes fill the first half and the high bytes the second. A `cib` of 0x1234 gives
        // 'I' ^ 0x34 = 0x7D in masked[0] and 'A' ^ 0x12 = 0x53 in masked[4].
        sums.masked[i] = static_cast<char>(Mask[i] ^ (parts[i] & 0xff));
        sums.masked[i + 4] = static_cast<char>(Mask[i + 4] ^ (parts[i] >> 8));
    }
    return sums;
}

} // namespace

// Passing an earlier result as `c` continues that sum over further bytes; 0 starts a new one.
std::uint16_t puzChecksum(std::string_view bytes, std::uint16_t c)
{
    for (const char b : bytes) {
        // Rotates right by one bit, the lowest bit coming back at the top, then adds the byte
        // modulo 65536. From c = 1, the byte 'A' gives 0x8000 + 0x41 = 0x8041.
        c = static_cast<std::uint16_t>((c & 1) ? (c >> 1) | 0x8000 : c >> 1);
        c = static_cast<std::uint16_t>(c + static_cast<unsigned char>(b));
    }
    return c;
}

std::variant<PuzzleRead, Failure> readPuz(std::string_view bytes)
{
    const std::size_t magic = bytes.find(Magic);
    // The header begins two bytes before the magic text, so a match at 0 or 1 leaves no room for
    // it.
    if (magic == std::string_view::npos || magic < MagicAt)
        return malformed("no .puz file: no \"ACROSS&DOWN\" header");
    // Drops whatever precedes the header; every offset below counts from the header's start.
    bytes.remove_prefix(magic - MagicAt);
    if (bytes.size() < HeaderSize)
        return malformed(".puz file cut short: it ends inside its header");
    const int width = static_cast<unsigned char>(bytes[0x2C]);
    const int height = static_cast<unsigned char>(bytes[0x2D]);
    if (width < 1 || height < 1 || width > lexorin32::MaxGridSide ||
        height > lexorin32::MaxGridSide)
        return malformed(".puz grid of " + std::to_string(width) + " x " + std::to_string(height) +
                         " squares, outside 1 to " + std::to_string(lexorin32::MaxGridSide));
    const std::size_t squares = static_cast<std::size_t>(width * height);
    // Both grids have one byte per square: 15 x 15 needs at least 52 + 450 = 502 bytes.
    if (bytes.size() < HeaderSize + 2 * squares)
        return malformed(".puz file cut short: it ends inside its grid");
    const std::string_view solution = bytes.substr(HeaderSize, squares);
    const std::string_view playerGrid = bytes.substr(HeaderSize + squares, squares);
    const std::string_view version = bytes.substr(0x18, 4);
    const bool utf8 = version.starts_with("2.");
    const bool scrambled = le16(bytes, 0x32) != 0;

    PuzzleRead read;
    read.format = Format::Puz;
    Puzzle& p = read.puzzle;
    p.grid.width = width;
    p.grid.height = height;
    std::size_t odd = 0;
    for (const char c : solution) {
        const char capital = lexorin32::toCapital(c);
        if (c == '.' || c == ':')
            p.grid.squares.push_back(lexorin32::Block);
        else if (lexorin32::isCapital(capital) && !scrambled)
            p.grid.squares.push_back(capital);
        else {
            p.grid.squares.push_back(lexorin32::Empty);
            // Adds 0 or 1. '-' and a space are ordinary empty squares, and a scrambled solution
            // has a warning of its own, so neither is counted.
            odd += c != '-' && c != ' ' && !scrambled;
        }
    }
    if (scrambled)
        read.warnings.push_back("the .puz solution is scrambled (locked with a key): its "
                                "letters are left out");
    if (odd > 0)
        read.warnings.push_back(std::to_string(odd) +
                                " squares of the .puz solution hold no letter A-Z (a rebus, a "
                                "symbol) and are left empty");

    const auto slots = slotsInNumberOrder(p.grid);
    const std::size_t clueCount = le16(bytes, 0x2E);
    // Clues are stored without numbers and matched to slots by position alone, so with a different
    // count they would land on the wrong slots.
    if (clueCount != slots.size())
        return malformed(".puz header counts " + std::to_string(clueCount) +
                         " clues, but its grid has " + std::to_string(slots.size()) + " slots");

    std::size_t next = HeaderSize + 2 * squares;
    std::string cutInside; // what the file ends inside, when it ends too soon
    // Takes the bytes up to the next NUL and moves `next` past it. On failure `into` and `next`
    // stay as they were, which the notes below rely on.
    const auto readString = [&](std::string& into, const std::string& what) {
        const std::size_t nul = bytes.find('\0', next);
        if (nul == std::string_view::npos) {
            cutInside = what;
            return false;
        }
        into = std::string(bytes.substr(next, nul - next));
        next = nul + 1;
        return true;
    };
    Strings strings;
    strings.clues.resize(slots.size());
    // && stops at the first string without an end, so `cutInside` names that one.
    bool whole = readString(strings.title, "the title") &&
                 readString(strings.author, "the author") &&
                 readString(strings.copyright, "the copyright");
    for (std::size_t i = 0; whole && i < slots.size(); ++i)
        whole = readString(strings.clues[i], "the clue of " + slots[i].name());
    if (!whole)
        return malformed(".puz file cut short: it ends inside " + cutInside);
    // Some programs end the file without the notes' NUL when there are none.
    if (next < bytes.size() && !readString(strings.notes, "the notes")) {
        // Keeps the unfinished rest as the notes; moving `next` to the end leaves the section loop
        // nothing to read.
        strings.notes = std::string(bytes.substr(next));
        read.warnings.push_back("the .puz notes have no end (NUL): the file may be cut short");
        next = bytes.size();
    }

    const std::string_view cib = bytes.substr(0x2C, 8);
    const bool notesSummed = !version.starts_with("1.2") && !version.starts_with("1.1");
    Checksums want = checksums(cib, solution, playerGrid, strings, notesSummed);
    // Whether the notes count is first taken from the version. If that misses the stored sum, the
    // other way is tried and kept only when it matches, so that the masked sums are then judged
    // the same way. With empty notes both ways give the same.
    if (want.file != le16(bytes, 0) && !strings.notes.empty())
        if (const Checksums other = checksums(cib, solution, playerGrid, strings, !notesSummed);
            other.file == le16(bytes, 0))
            want = other;
    std::vector<std::string> wrong;
    if (want.file != le16(bytes, 0))
        wrong.push_back("the file's");
    if (want.cib != le16(bytes, 0x0E))
        wrong.push_back("the header's (CIB)");
    // The length of 8 is needed because `masked` has no closing NUL and may hold zero bytes.
    if (bytes.substr(0x10, 8) != std::string_view(want.masked, 8))
        wrong.push_back("the masked");
    if (!wrong.empty())
        read.warnings.push_back("the .puz checksums are wrong (" + someNames(wrong) +
                                "): the file may be damaged; check the grid and the clues");

    // The sections after the notes: four letters, a length, a checksum, the
    // data and a NUL. Only their being whole is checked, and what a save
    // would lose of the puzzle said: a rebus, circled squares (GEXT's flag
    // 0x80). The timer, a solver's rebus entries and GEXT's other flags (what
    // a solver got wrong or was shown) are a solver's, no part of it.
    bool rebus = false, marked = false, broken = false;
    for (std::size_t at = next; at < bytes.size() && !broken;) {
        if (bytes.size() - at < 8) {
            broken = true;
            break;
        }
        const std::string_view name = bytes.substr(at, 4);
        const std::size_t length = le16(bytes, at + 4);
        // The check above keeps this subtraction from wrapping. A section with 5 bytes of data
        // needs 8 + 5 + 1 = 14.
        if (bytes.size() - at - 8 < length + 1) {
            broken = true;
            break;
        }
        rebus = rebus || name == "GRBS";
        if (name == "GEXT")
            for (const char flags : bytes.substr(at + 8, length))
                marked = marked || (flags & 0x80) != 0;
        at += 8 + length + 1;
    }
    if (rebus)
        read.warnings.push_back("the .puz rebus squares keep only their first letter");
    if (marked)
        read.warnings.push_back("the .puz circled squares are left out: a save writes "
                                "them as plain squares");
    if (broken)
        read.warnings.push_back("the .puz data after the notes is not whole and is left out");

    // Decoding waits until the checksums are done, since those run over the raw bytes. Text before
    // version 2 is taken as Latin-1; version 2 has to be valid UTF-8 already.
    const auto text = [&](const std::string& raw) -> std::optional<std::string> {
        if (!utf8)
            return latin1ToUtf8(raw);
        if (invalidUtf8At(raw) != std::string::npos)
            return std::nullopt;
        return raw;
    };
    const std::pair<const std::string*, std::string*> fields[] = {
        {&strings.title, &p.title},
        {&strings.author, &p.author},
        {&strings.copyright, &p.copyright},
        {&strings.notes, &p.notes}};
    const char* names[] = {"the title", "the author", "the copyright", "the notes"};
    for (std::size_t i = 0; i < 4; ++i) {
        auto decoded = text(*fields[i].first);
        if (!decoded)
            return malformed(std::string(".puz version 2 holds no UTF-8 text in ") + names[i]);
        *fields[i].second = std::move(*decoded);
    }
    for (std::size_t i = 0; i < slots.size(); ++i) {
        auto decoded = text(strings.clues[i]);
        if (!decoded)
            return malformed(".puz version 2 holds no UTF-8 text in the clue of " +
                             slots[i].name());
        // Every slot gets an entry, even when its clue is empty.
        p.clues[slots[i].name()] = std::move(*decoded);
    }
    return read;
}

std::variant<std::string, Failure> puzBytes(const Puzzle& puzzle)
{
    const Grid& grid = puzzle.grid;
    const auto slots = slotsInNumberOrder(grid);
    // The header keeps the clue count in 16 bits.
    if (slots.size() > 0xffff)
        return cannotHold("a .puz file holds at most 65535 clues");
    Strings strings;
    std::string missing;
    // Returns the failure, or nothing once the Latin-1 bytes are stored in `into`.
    const auto encode = [&](const std::string& text, std::string& into,
                            const std::string& what) -> std::optional<Failure> {
        auto bytes = utf8ToLatin1(text, missing);
        if (!bytes)
            return cannotHold(what + " holds '" + missing +
                              "', which a .puz file cannot hold (Latin-1)");
        // A reader would end the string at this NUL and take the rest for the next string,
        // shifting all that follow.
        if (bytes->find('\0') != std::string::npos)
            return cannotHold(what + " holds a NUL, which ends a string of a .puz file");
        into = std::move(*bytes);
        return std::nullopt;
    };
    if (auto f = encode(puzzle.title, strings.title, "the title"))
        return *f;
    if (auto f = encode(puzzle.author, strings.author, "the author"))
        return *f;
    if (auto f = encode(puzzle.copyright, strings.copyright, "the copyright"))
        return *f;
    if (auto f = encode(puzzle.notes, strings.notes, "the notes"))
        return *f;
    for (const auto& slot : slots) {
        const auto found = puzzle.clues.find(slot.name());
        // Added before the lookup result is used, so a slot without a clue still writes an empty
        // string and the count in the header holds.
        strings.clues.emplace_back();
        if (found != puzzle.clues.end())
            if (auto f = encode(found->second, strings.clues.back(), "the clue of " + slot.name()))
                return *f;
    }

    std::string solution, playerGrid;
    for (const char c : grid.squares) {
        solution.push_back(c == lexorin32::Block ? '.' : c == lexorin32::Empty ? '-' : c);
        // The player's grid shows blocks and empty squares only, never the solution's letters.
        playerGrid.push_back(c == lexorin32::Block ? '.' : '-');
    }
    std::string bytes(HeaderSize, '\0');
    bytes.replace(MagicAt, Magic.size(), Magic);
    // With this version readPuz takes the text as Latin-1 and counts the notes in the checksums,
    // as done here.
    bytes.replace(0x18, 4, std::string_view("1.3\0", 4));
    bytes[0x2C] = static_cast<char>(grid.width);
    bytes[0x2D] = static_cast<char>(grid.height);
    put16(bytes, 0x2E, static_cast<std::uint16_t>(slots.size()));
    put16(bytes, 0x30, 1);
    // Size and clue count must be in place before this, as the CIB sum covers them. The sums
    // themselves go to offsets outside those eight bytes, so storing them changes no sum.
    const Checksums sums =
        checksums(std::string_view(bytes).substr(0x2C, 8), solution, playerGrid, strings, true);
    put16(bytes, 0x00, sums.file);
    put16(bytes, 0x0E, sums.cib);
    bytes.replace(0x10, 8, sums.masked, 8);
    bytes += solution;
    bytes += playerGrid;
    for (const std::string* s : {&strings.title, &strings.author, &strings.copyright}) {
        bytes += *s;
        bytes.push_back('\0');
    }
    for (const std::string& clue : strings.clues) {
        bytes += clue;
        bytes.push_back('\0');
    }
    bytes += strings.notes;
    // Written even when the notes are empty, so the file ends with a complete string.
    bytes.push_back('\0');
    return bytes;
}

} // namespace gridfiles
