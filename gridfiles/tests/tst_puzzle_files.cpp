// The puzzle files of every format: what each keeps through a write and a
// read, what an ipuz write-back keeps of the document it came from, and
// damaged or hostile files refused with their reason or opened with a warning.
#include "TempDirTest.h"

#include "gridfiles/PuzFile.h"
#include "gridfiles/PuzzleFile.h"

#include "grid/GridText.h"

#include <sys/stat.h>

namespace {

using gridfiles::Failure;
using gridfiles::Format;
using gridfiles::Puzzle;
using gridfiles::PuzzleRead;

// Turns a drawn grid into a Grid. The text is trusted to be readable: when the reader refuses it,
// std::get throws std::bad_variant_access and the test that asked for the grid fails.
lexorin32::Grid gridOf(std::string_view text)
{
    return std::get<lexorin32::Grid>(lexorin32::readGridText(text));
}

// Every field set, in characters each format that holds text can hold (é and
// the curly quote are Latin-1 and Windows-1252 for .puz).
Puzzle fullPuzzle()
{
    // The grid has four slots, 1A CAT, 3A BOP, 1D CAB and 2D TOP, as only the middle square is a
    // block. Each has a clue here, and other tests count on these names and on the count of four.
    Puzzle p;
    p.grid = gridOf("CAT\nA#O\nBOP\n");
    p.title = "Caf\xC3\xA9 \xE2\x80\x99round";
    p.author = "A. Setter";
    p.copyright = "\xC2\xA9 2027 A. Setter";
    p.notes = "Two lines\nof notes";
    p.clues = {{"1A", "Feline"},
               {"3A", "Dance \xE2\x80\x94 music"},
               {"1D", "Taxi"},
               {"2D", "Higher than"}};
    // Deliberately not Rotate180, which the tests below do not count as a loss, so that a format
    // that drops the symmetry shows it.
    p.symmetry = gridfiles::Symmetry::LeftRight;
    p.locked = {"1A"};
    p.otherMetadata = {{"Editor", "E. Ditor"}, {"Date", "2027-01-04"}};
    return p;
}

// A grid being drawn: blocks, empty squares, a few letters, a clue missing,
// a square in no slot and a run longer than any word.
Puzzle draftPuzzle()
{
    Puzzle p;
    p.grid = gridOf("..#.................................\n"
                    "Q.#.#...............................\n"
                    "..#.#...............................\n");
    // Two clues only: 1A is the two squares before the first block and 2D the second column. 1D,
    // the column with the Q, stays without a clue and must come back without one.
    p.clues = {{"1A", "Started"}, {"2D", "Down clue"}};
    return p;
}

// Writes the puzzle and reads the bytes back, with the same format named for both. Failures are
// added with ADD_FAILURE and an empty result is returned, as the ASSERT macros work only in
// functions that return void; the caller then goes on comparing against the empty puzzle.
PuzzleRead roundTrip(const Puzzle& puzzle, Format format)
{
    auto bytes = gridfiles::puzzleBytes(puzzle, format);
    if (const auto* failure = std::get_if<Failure>(&bytes)) {
        ADD_FAILURE() << gridfiles::formatName(format) << ": " << failure->reason;
        return {};
    }
    auto read = gridfiles::parsePuzzle(std::get<std::string>(bytes), format);
    if (const auto* failure = std::get_if<Failure>(&read)) {
        ADD_FAILURE() << gridfiles::formatName(format) << ": " << failure->reason;
        return {};
    }
    return std::get<PuzzleRead>(read);
}

// What a format keeps: the grid always; clues and the four strings all but
// text; the symmetry, the locked slots and the other metadata of an .xd file
// ipuz and .xd.
struct Keeps
{
    // The format that the two flags describe. A row here must agree with lostInFormat, which is
    // checked against the same flags.
    Format format;
    bool text, ours;
};

constexpr Keeps Formats[] = {
    {Format::Text, false, false},
    {Format::Ipuz, true, true},
    {Format::Puz, true, false},
    {Format::Xd, true, true},
};

// Each of the two puzzles goes through each of the four formats. A group of fields is compared
// with the puzzle itself when the format keeps it and with an empty puzzle when it does not, so a
// lost field must come back as its default and not as something made up.
TEST(PuzzleFiles, EachFormatKeepsWhatItHolds)
{
    for (const Puzzle& puzzle : {fullPuzzle(), draftPuzzle()}) {
        for (const Keeps& keeps : Formats) {
            // Adds the format's name to failures inside the loop, which would otherwise not tell
            // which of the formats failed.
            SCOPED_TRACE(gridfiles::formatName(keeps.format));
            const PuzzleRead read = roundTrip(puzzle, keeps.format);
            EXPECT_EQ(read.format, keeps.format);
            // The streamed part is evaluated only when the check fails, so front() is not called
            // on an empty list.
            EXPECT_TRUE(read.warnings.empty()) << read.warnings.front();
            const Puzzle& back = read.puzzle;
            EXPECT_EQ(back.grid.width, puzzle.grid.width);
            EXPECT_EQ(back.grid.height, puzzle.grid.height);
            EXPECT_EQ(back.grid.squares, puzzle.grid.squares);
            const Puzzle none;
            const Puzzle& text = keeps.text ? puzzle : none;
            EXPECT_EQ(back.title, text.title);
            EXPECT_EQ(back.author, text.author);
            EXPECT_EQ(back.copyright, text.copyright);
            EXPECT_EQ(back.notes, text.notes);
            EXPECT_EQ(back.clues, text.clues);
            const Puzzle& ours = keeps.ours ? puzzle : none;
            EXPECT_EQ(back.symmetry, ours.symmetry);
            EXPECT_EQ(back.locked, ours.locked);
            EXPECT_EQ(back.otherMetadata, ours.otherMetadata);
            // What the window is told it loses is what was lost.
            std::vector<std::string> lost = gridfiles::lostInFormat(puzzle, keeps.format);
            // A loss is named only when there was something to lose: for .puz the full puzzle must
            // give "the other metadata", the draft, which has none, must not.
            EXPECT_EQ(std::find(lost.begin(), lost.end(), "the other metadata") != lost.end(),
                      !keeps.ours && !puzzle.otherMetadata.empty());
            EXPECT_EQ(std::find(lost.begin(), lost.end(), "the clues") != lost.end(),
                      !keeps.text && !puzzle.clues.empty());
            // Rotate180 is not counted as a loss even where the format has no place for it. The
            // full puzzle is mirrored left to right, so text and .puz must both name its symmetry.
            EXPECT_EQ(std::find(lost.begin(), lost.end(), "the symmetry") != lost.end(),
                      !keeps.ours && puzzle.symmetry != gridfiles::Symmetry::Rotate180);
        }
    }
}

TEST(PuzzleFiles, TheFormatComesFromTheBytesThenTheName)
{
    // The extension counts in any case, and a name with another extension or none is text, as is
    // "-". Where no file name is left, as in "" and "folder/", there is no format at all.
    const std::pair<std::string_view, std::optional<Format>> names[] = {
        {"a.ipuz", Format::Ipuz},   {"A.PUZ", Format::Puz},   {"dir/x.Xd", Format::Xd},
        {"grid.txt", Format::Text}, {"grid", Format::Text},   {"-", Format::Text},
        {"", std::nullopt},         {"folder/", std::nullopt}};
    for (const auto& [name, format] : names)
        EXPECT_EQ(gridfiles::formatForFileName(name), format) << name;
    // A JSON object or a .puz header is what it is, whatever the name says.
    const std::string puz =
        std::get<std::string>(gridfiles::puzzleBytes(fullPuzzle(), Format::Puz));
    const std::string ipuz =
        std::get<std::string>(gridfiles::puzzleBytes(fullPuzzle(), Format::Ipuz));
    // The named format is wrong on purpose in this line and the next: the content must win over
    // it. The third call names no format, and bytes that are neither JSON nor .puz are then read
    // as text.
    EXPECT_EQ(std::get<PuzzleRead>(gridfiles::parsePuzzle(puz, Format::Text)).format, Format::Puz);
    EXPECT_EQ(std::get<PuzzleRead>(gridfiles::parsePuzzle(ipuz, Format::Xd)).format, Format::Ipuz);
    EXPECT_EQ(std::get<PuzzleRead>(gridfiles::parsePuzzle("C.\n..\n")).format, Format::Text);
}

// Reads an ipuz document, changes the grid and a clue, and writes it again. Only the Puzzle is
// handed to the writer, so it has to carry along what the write-back needs of its source document.
TEST(PuzzleFiles, AnIpuzWriteKeepsWhatThePuzzleDoesNotHold)
{
    const std::string source = R"({"version": "http://ipuz.org/v2",
        "kind": ["http://ipuz.org/crossword#1"], "com.example:rating": 5,
        "dimensions": {"width": 3, "height": 1}, "block": "X",
        "puzzle": [[{"cell": 1, "style": {"shapebg": "circle"}}, 0, "X"]],
        "clues": {"Across:Horizontal": [{"number": 1, "clue": "old", "enumeration": "2"}]}})";
    auto read = gridfiles::parsePuzzle(source);
    ASSERT_TRUE(std::holds_alternative<PuzzleRead>(read)) << std::get<Failure>(read).reason;
    Puzzle puzzle = std::get<PuzzleRead>(read).puzzle;
    // The document declares "X" as its block, so the third square is one. The first is a cell
    // object with number 1 and the second a 0, and both are empty squares.
    EXPECT_EQ(puzzle.grid.squares, std::vector<char>({'.', '.', '#'}));
    // The key is "Across:Horizontal": the part before the colon gives the direction, and the rest
    // is a label that must survive the write.
    EXPECT_EQ(puzzle.clues.at("1A"), "old");
    // Letters and a clue are changed together, so the write has to merge both into the old
    // document instead of repeating it or starting a new one.
    puzzle.grid.squares = {'O', 'K', '#'};
    puzzle.clues["1A"] = "new";
    const std::string written = std::get<std::string>(gridfiles::puzzleBytes(puzzle, Format::Ipuz));
    // The first four and the block "X" come from the source untouched; "new" and "O" are the
    // edits. The enumeration sits in the same clue object as the changed text, so replacing the
    // whole object would lose it.
    for (const char* kept :
         {"\"com.example:rating\": 5", "\"shapebg\": \"circle\"", "\"enumeration\": \"2\"",
          "\"Across:Horizontal\"", "\"clue\": \"new\"", "\"X\"", "\"O\""})
        EXPECT_NE(written.find(kept), std::string::npos) << kept << " in\n" << written;
    // The edited clue must replace the old text, not stand beside it.
    EXPECT_EQ(written.find("old"), std::string::npos) << written;
    // Keys keep their order: the document reads as it did.
    EXPECT_LT(written.find("com.example:rating"), written.find("dimensions"));
}

TEST(PuzzleFiles, AnXdFileKeepsTheMetadataOfOtherKeys)
{
    // Has no "## " headers: the two blank lines after the metadata and after the grid are what
    // divides the sections.
    const std::string xd =
        "Title: T\nEditor: Someone\nDate: 2020-01-01\n\n\nCAT\n\n\nA1. Pet ~ CAT\n";
    auto read = gridfiles::parsePuzzle(xd, Format::Xd);
    ASSERT_TRUE(std::holds_alternative<PuzzleRead>(read)) << std::get<Failure>(read).reason;
    const Puzzle& puzzle = std::get<PuzzleRead>(read).puzzle;
    // Back as .xd, and through the ipuz of a window's kept copy.
    const std::string again = std::get<std::string>(gridfiles::puzzleBytes(puzzle, Format::Xd));
    // Searched as one run of lines, so this also checks the order: the puzzle's own Title first,
    // then the other keys as they stood in the file.
    EXPECT_NE(again.find("Title: T\nEditor: Someone\nDate: 2020-01-01\n"), std::string::npos)
        << again;
    EXPECT_EQ(roundTrip(puzzle, Format::Ipuz).puzzle.otherMetadata, puzzle.otherMetadata);
    // A key that names a field of the puzzle, or a value of two lines, is no
    // other metadata: ipuz gives none such to .xd.
    const std::string ipuz = R"({"dimensions": {"width": 2, "height": 1}, "puzzle": [[1, 0]],
        "org.lexorin:xd-metadata": [["Title", "twice"], ["Date", "one\ntwo"], ["Ok", "yes"]]})";
    // Of the three pairs "Title" is refused for its key and "Date" for its value, as \n in the
    // JSON is a line break. Only "Ok" is left, and the two that are dropped share one warning.
    auto odd = gridfiles::parsePuzzle(ipuz);
    ASSERT_TRUE(std::holds_alternative<PuzzleRead>(odd)) << std::get<Failure>(odd).reason;
    EXPECT_EQ(std::get<PuzzleRead>(odd).puzzle.otherMetadata,
              (std::vector<std::pair<std::string, std::string>>{{"Ok", "yes"}}));
    EXPECT_EQ(std::get<PuzzleRead>(odd).warnings.size(), 1u);
}

// A .puz file of the puzzle, its bytes open to damage.
std::string puzOf(const Puzzle& puzzle)
{
    // Meant for puzzles .puz can hold: for others std::get throws and the calling test fails.
    return std::get<std::string>(gridfiles::puzzleBytes(puzzle, Format::Puz));
}

// Puts depth arrays inside each other as the notes of an otherwise complete document; depth 2
// gives "notes": [[]]. A parser that recurses without a limit could run out of stack on the depths
// used below.
std::string deepJson(std::size_t depth)
{
    return R"({"dimensions": {"width": 2, "height": 1}, "puzzle": [[0, 0]], "notes": )" +
           std::string(depth, '[') + std::string(depth, ']') + "}";
}

// Takes the sizes as JSON text, not as numbers, so that a test can pass "3.0", "-1" or a value too
// large for an int. An empty string leaves its key out.
std::string ipuzSized(const std::string& width, const std::string& height)
{
    std::string dimensions;
    if (!width.empty())
        dimensions += "\"width\": " + width;
    // The comma is written only after a width, or the document without one would be broken JSON
    // and be refused for the wrong reason.
    if (!height.empty())
        dimensions += std::string(dimensions.empty() ? "" : ", ") + "\"height\": " + height;
    return R"({"dimensions": {)" + dimensions + R"(}, "puzzle": [[0, 0, 0]]})";
}

// Each case has one defect and names a part of the reason it must give, so that a file refused for
// something else fails the test. Wrong .puz checksums alone only give a warning, as a later test
// shows, so the damaged .puz copies must be refused for the field that was changed.
TEST(PuzzleFiles, DamagedAndHostileFilesAreRefusedWithTheReason)
{
    const std::string puz = puzOf(fullPuzzle());
    std::string wide = puz, countless = puz, utf8 = puz;
    // The width byte of the header: the grid then claims 200 x 3 squares.
    wide[0x2C] = static_cast<char>(200);
    // The clue count is two bytes. With both at 0xff it is 65535 in either byte order, against the
    // four slots of the grid.
    countless[0x2E] = countless[0x2F] = static_cast<char>(0xff);
    // The version text is replaced by one of the same length, so that the offsets after it stay
    // right. From version 2 the strings are read as UTF-8.
    utf8.replace(0x18, 3, "2.0");
    // The title starts after the header of 0x34 bytes and two grids of 9 squares each, so this is
    // its first byte. 0xE9 opens a three-byte UTF-8 sequence, which the plain letter after it
    // cannot continue.
    utf8[0x34 + 18] = static_cast<char>(0xE9); // the title's é as Latin-1, no UTF-8
    std::string manyClues = R"({"dimensions": {"width": 2, "height": 1}, "puzzle": [[1, 0]],
        "clues": {"Across": [)";
    // All 5000 entries are for clue number 1. The sheer number must be refused, not reduced to one
    // clue with a warning for the others.
    for (int i = 0; i < 5000; ++i)
        manyClues += std::string(i ? "," : "") + "[1, \"x\"]";
    manyClues += "]}}";
    const struct
    {
        std::string bytes;
        Format named;
        std::string reason;
    } cases[] = {
        {deepJson(100000), Format::Ipuz, "too deeply nested"},
        {deepJson(400000), Format::Ipuz, "too deeply nested"},
        {ipuzSized("3", ""), Format::Ipuz, "without \"height\""},
        {ipuzSized("", "1"), Format::Ipuz, "without \"width\""},
        {ipuzSized("4294967299", "1"), Format::Ipuz, "width 4294967299 is outside 1 to 64"},
        {ipuzSized("3", "0"), Format::Ipuz, "height 0 is outside 1 to 64"},
        {ipuzSized("3", "-1"), Format::Ipuz, "height -1 is outside"},
        {ipuzSized("3.0", "1"), Format::Ipuz, "\"width\" is no whole number"},
        {R"({"dimensions": 3})", Format::Ipuz, "\"dimensions\" is no object"},
        {R"({"dimensions": {"width": 2, "height": 1}, "puzzle": [[0, 0]], "title": "a)"
         "\xFF\"}",
         Format::Ipuz, "no valid JSON"},
        {R"({"kind": ["http://ipuz.org/sudoku#1"]})", Format::Ipuz, "another kind of puzzle"},
        {R"({"dimensions": {"width": 2, "height": 1}, "puzzle": [[0, 0]],
             "solution": [["AB", "C"]]})",
         Format::Ipuz, "row 1, column 1: ipuz \"solution\" holds more than one letter"},
        {manyClues, Format::Ipuz, "5000 clues, more than any grid has slots"},
        {R"({"dimensions": {"width": 2, "height": 1}, "puzzle": [[0, 0], [0, 0]]})", Format::Ipuz,
         "ipuz \"puzzle\" has 2 rows, not 1 (its height)"},
        {R"({"dimensions": {"width": 2, "height": 2}, "puzzle": [[0, 0]]})", Format::Ipuz,
         "ipuz \"puzzle\" has 1 row, not 2 (its height)"},
        {puz.substr(0, 0x20), Format::Puz, "ends inside its header"},
        {puz.substr(0, 0x34 + 9), Format::Puz, "ends inside its grid"},
        {puz.substr(0, puz.find("Feline") + 3), Format::Puz, "ends inside the clue of 1A"},
        {wide, Format::Puz, "grid of 200 x 3 squares, outside 1 to 64"},
        {countless, Format::Puz, "header counts 65535 clues, but its grid has 4 slots"},
        {utf8, Format::Puz, "version 2 holds no UTF-8 text in the title"},
        {"garbage", Format::Puz, "no \"ACROSS&DOWN\" header"},
        {"Title: x\n\n\nC\xE0\x80\x80T\n", Format::Xd, "line 4: bytes of no UTF-8 text"},
        {"Title: x\n\n\nCAT\nCA\n", Format::Xd, "line 5: an .xd grid row of 2 squares"},
        {"Title: x\n\n\nC%T\n", Format::Xd, "column 2: '%' is no square"},
        {"Title: x\n\n\n" + std::string(65, 'A') + "\n", Format::Xd, "more than 64 squares"},
        {"Title: x\n", Format::Xd, "without a grid"},
        {std::string(65, '.') + "\n", Format::Text, "more than 64 squares in a row"},
    };
    for (const auto& c : cases) {
        const auto read = gridfiles::parsePuzzle(c.bytes, c.named);
        // Has to stop the test here, because std::get on the next line would throw if the file had
        // been accepted.
        ASSERT_TRUE(std::holds_alternative<Failure>(read)) << c.reason;
        const Failure& failure = std::get<Failure>(read);
        EXPECT_EQ(failure.kind, Failure::Kind::Malformed) << c.reason;
        EXPECT_NE(failure.reason.find(c.reason), std::string::npos) << failure.reason;
    }
}

// The reasons quote bytes of the file, so these must come out escaped: ESC as \x1B, for example.
// Each text is tried as a text grid and as the grid of an .xd file.
TEST(PuzzleFiles, ReasonsShowNoByteATerminalActsOn)
{
    // The explicit length is needed for the text with \0 in it, which would end at that byte if
    // built from the literal alone.
    const std::pair<std::string, std::string> cases[] = {
        {std::string("C\x1B[31m\n", 6), "'\\x1B' is no square"},
        {std::string("C\0T\n", 4), "'\\x00' is no square"},
        {"C\tT\n", "'\\x09' is no square"},
        {"C\xED\xA0\x80T\n", "\\xED\\xA0\\x80"}, // a surrogate
        {"C\xE0\x80\x80T\n", "\\xE0\\x80\\x80"}, // an overlong form
    };
    for (const auto& [text, shown] : cases) {
        for (const Format format : {Format::Text, Format::Xd}) {
            const auto read = gridfiles::parsePuzzle(
                format == Format::Xd ? "Title: x\n\n\n" + text : text, format);
            ASSERT_TRUE(std::holds_alternative<Failure>(read)) << shown;
            const std::string& reason = std::get<Failure>(read).reason;
            // The exact escape is asked for only from the text reader; the check of each character
            // below holds for both formats.
            if (format == Format::Text) {
                EXPECT_NE(reason.find(shown), std::string::npos) << reason;
            }
            // Compared as unsigned, because bytes of UTF-8 text from 0x80 up are negative where
            // char is signed and would count as control characters.
            for (const char c : reason)
                EXPECT_TRUE(static_cast<unsigned char>(c) >= 0x20 && c != 0x7f) << reason;
        }
    }
}

// Files with flaws a reader can get past. Each case lists a part of each warning it expects, and
// the checks after the loop look at what was kept.
TEST(PuzzleFiles, WhatCanBeTakenWithALossOpensWithAWarning)
{
    const std::string puz = puzOf(fullPuzzle());
    std::string flipped = puz;
    // Changes one letter in place, so lengths and offsets still fit and only the checksums can
    // tell.
    flipped[puz.find("Feline")] = 'f'; // the text checksums no longer fit
    // A section of flags a square (GEXT): 0x80 circles the first of the nine.
    const std::string circled = puz + std::string("GEXT\x09\0\0\0\x80\0\0\0\0\0\0\0\0\0", 18);
    // Six flaws in one document, each with its own warning: a control character in a clue, a clue
    // for number 7, which the grid lacks, a clue for "1-2", the direction Diagonal, the locked
    // slot 9D and an unknown symmetry. Only 1A is both a real slot and well named.
    const std::string ipuz = R"({"dimensions": {"width": 3, "height": 1}, "puzzle": [[1, 0, 0]],
        "clues": {"Across": [[1, "ok\u001b[2J"], [7, "stray"], ["1-2", "parts"]],
                  "Diagonal": [[1, "x"]]},
        "org.lexorin:locked": ["1A", "9D"], "org.lexorin:symmetry": "spiral"})";
    const struct
    {
        std::string bytes;
        Format named;
        // Parts of the warnings, in any order. In the last .xd case the rebus square, the clue of
        // group B and the line "nonsense" give one each, while A1 is an ordinary clue.
        std::vector<std::string> warnings;
    } cases[] = {
        {flipped, Format::Puz, {"checksums are wrong (the file's and the masked)"}},
        {circled, Format::Puz, {"circled squares are left out"}},
        {"Title: x\n\n\nCaT\n\n\nA1. Pet ~ CAT\n", Format::Xd, {"1 special squares"}},
        {"Title: x\n\n\nCAT\n\n\nA1. Pet ~ CAT\nA1. Feline ~ CAT\n",
         Format::Xd,
         {"1 clues are for a slot that an earlier clue is for"}},
        {R"({"dimensions": {"width": 3, "height": 1}, "puzzle": [[1, 0, 0]],
             "clues": {"Across": [[1, "Pet"]], "across": [[1, "Feline"]]}})",
         Format::Ipuz,
         {"1 clues are for a slot that an earlier clue is for"}},
        {ipuz,
         Format::Ipuz,
         {"other directions than Across and Down", "1 ipuz clues without a single clue number",
          "unexpected type are left out: \"org.lexorin:symmetry\"",
          "control characters left out of the clues", "1 clue names no slot of the grid",
          "locked slots that the grid does not have are left out: 9D"}},
        {"Title: x\nRebus: 1=HEART\n\n\nC1T\n\n\nA1. Clue ~ CHEARTT\nB1. Other ~ X\nnonsense\n",
         Format::Xd,
         {"1 rebus squares", "other groups", "1 lines of the .xd clues are no clue"}},
    };
    for (const auto& c : cases) {
        const auto read = gridfiles::parsePuzzle(c.bytes, c.named);
        ASSERT_TRUE(std::holds_alternative<PuzzleRead>(read)) << std::get<Failure>(read).reason;
        const auto& warnings = std::get<PuzzleRead>(read).warnings;
        std::string all;
        // The warnings are joined for the search and for the failure message. The count is
        // compared as well, so a warning that nobody expected also fails the case.
        for (const auto& w : warnings)
            all += w + "\n";
        EXPECT_EQ(warnings.size(), c.warnings.size()) << all;
        for (const auto& expected : c.warnings)
            EXPECT_NE(all.find(expected), std::string::npos) << expected << " in\n" << all;
    }
    const Puzzle fromIpuz = std::get<PuzzleRead>(gridfiles::parsePuzzle(ipuz)).puzzle;
    // Compared as a whole map: the stray and the two-number clue are gone, and only the ESC is
    // taken out of 1A. The "[2J" after it stays, being plain characters.
    EXPECT_EQ(fromIpuz.clues, (std::map<std::string, std::string>{{"1A", "ok[2J"}}));
    EXPECT_EQ(fromIpuz.locked, std::vector<std::string>{"1A"});
    const Puzzle fromFlipped = std::get<PuzzleRead>(gridfiles::parsePuzzle(flipped)).puzzle;
    // Wrong checksums do not change what is read: the clue is taken as it stands in the damaged
    // file.
    EXPECT_EQ(fromFlipped.clues.at("1A"), "feline");
}

// Each puzzle is the full one with a single field changed, so the refusal can only come from that
// field. puzzleBytes works in memory, and a refusal returns no bytes at all.
TEST(PuzzleFiles, WhatAFormatCannotHoldIsRefusedBeforeAByteIsWritten)
{
    Puzzle greek = fullPuzzle();
    greek.clues["1A"] = "\xCE\xB1\xCE\xB2"; // αβ
    Puzzle twoLines = fullPuzzle();
    twoLines.title = "One\nTwo";
    Puzzle section = fullPuzzle();
    // Read back, the second line would pass for a section header and the notes would end at
    // "fine".
    section.notes = "fine\n## Not a section";
    Puzzle backslash = fullPuzzle();
    // An .xd reader would give this clue back as two lines, AC and DC.
    backslash.clues["1A"] = "AC\\DC";
    Puzzle noGrid = fullPuzzle();
    // Only the width is changed, to one more than the 64 a grid may have; the squares still number
    // nine.
    noGrid.grid.width = 65;
    // Notes that JSON escapes to twice their size: no reader would take the file.
    Puzzle tooLarge = fullPuzzle();
    // Each quote becomes \" in JSON, so the notes alone take 1200000 bytes. The expected reason
    // stops at "1200" because the rest of the document adds some bytes to that.
    tooLarge.notes = std::string(600000, '"');
    const struct
    {
        // A reference, so the puzzles above must outlive the table; the large one is not copied.
        const Puzzle& puzzle;
        Format format;
        std::string reason;
    } cases[] = {
        {greek, Format::Puz, "the clue of 1A holds '\xCE\xB1', which a .puz file cannot hold"},
        {twoLines, Format::Xd, "the Title has more than one line"},
        {section, Format::Xd, "starts with \"## \""},
        {backslash, Format::Xd,
         "the clue of 1A holds a backslash, which an .xd file reads as a "
         "line break"},
        {noGrid, Format::Ipuz, "no grid to write"},
        {tooLarge, Format::Ipuz, "the ipuz file would take 1200"},
    };
    for (const auto& c : cases) {
        const auto bytes = gridfiles::puzzleBytes(c.puzzle, c.format);
        ASSERT_TRUE(std::holds_alternative<Failure>(bytes)) << c.reason;
        EXPECT_EQ(std::get<Failure>(bytes).kind, Failure::Kind::CannotHold);
        EXPECT_NE(std::get<Failure>(bytes).reason.find(c.reason), std::string::npos)
            << std::get<Failure>(bytes).reason;
    }
    // What .puz cannot hold in Latin-1 it holds in Windows-1252: the curly
    // quotes and dashes of typed clues.
    const std::string puz = puzOf(fullPuzzle());
    // One byte for each such character: 0x97 for the dash here, 0x92 for the curly quote below.
    EXPECT_NE(puz.find("Dance \x97 music"), std::string::npos);
    EXPECT_NE(puz.find("Caf\xE9 \x92round"), std::string::npos);
}

// For tests that touch the disk; those above work on bytes in memory.
class PuzzleFileOnDisk : public TempDirTest
{};

TEST_F(PuzzleFileOnDisk, AWriteReplacesTheFileWholeOrNotAtAll)
{
    const Puzzle puzzle = fullPuzzle();
    // writePuzzleFile returns a failure or nothing, so false means that the file was written.
    ASSERT_FALSE(gridfiles::writePuzzleFile("p.puz", puzzle, Format::Puz));
    EXPECT_EQ(readFile("p.puz"), puzOf(puzzle));
    const auto read = gridfiles::readPuzzleFile("p.puz");
    ASSERT_TRUE(std::holds_alternative<PuzzleRead>(read));
    EXPECT_EQ(std::get<PuzzleRead>(read).puzzle.clues, puzzle.clues);

    // A puzzle the format cannot hold leaves the old file as it was.
    Puzzle greek = puzzle;
    greek.title = "\xCE\xB1";
    // Aimed at the file just written, so that a writer which emptied it before finding out that
    // the title does not fit would be caught below.
    const auto refused = gridfiles::writePuzzleFile("p.puz", greek, Format::Puz);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->kind, Failure::Kind::CannotHold);
    EXPECT_EQ(readFile("p.puz"), puzOf(puzzle));
    // The missing folders are not created: the write fails with a reason of its own.
    const auto nowhere = gridfiles::writePuzzleFile("no/such/p.xd", puzzle, Format::Xd);
    ASSERT_TRUE(nowhere);
    EXPECT_EQ(nowhere->kind, Failure::Kind::Unwritable);
    EXPECT_EQ(nowhere->reason, "no such folder");
    std::filesystem::create_directory("folder.ipuz");
    const auto folder = gridfiles::writePuzzleFile("folder.ipuz", puzzle, Format::Ipuz);
    ASSERT_TRUE(folder);
    EXPECT_EQ(folder->reason, "a folder is in the way");
    // A file made read-only is not replaced, whoever saves.
    ASSERT_EQ(::chmod("p.puz", 0444), 0);
    // Written as .xd although the name says .puz: the bytes would differ from those on disk, so
    // the last comparison would notice a write that went through. Replacing a file by a rename
    // needs write permission on its folder only, so the file's own mode would not stop that by
    // itself.
    const auto readOnly = gridfiles::writePuzzleFile("p.puz", puzzle, Format::Xd);
    ASSERT_TRUE(readOnly);
    EXPECT_EQ(readOnly->kind, Failure::Kind::Unwritable);
    EXPECT_EQ(readOnly->reason, "the file is read-only");
    EXPECT_EQ(readFile("p.puz"), puzOf(puzzle));
}

TEST_F(PuzzleFileOnDisk, WhatIsNoPuzzleFileIsNotRead)
{
    std::filesystem::create_directory("d.ipuz");
    // One byte over the limit, the smallest file that must be refused for its size.
    writeFile("big.txt", std::string(gridfiles::MaxFileSize + 1, '.'));
    // A plain open of a pipe for reading blocks until someone opens it for writing, which nobody
    // does here: a reader that did so would hang the test instead of failing it.
    ASSERT_EQ(::mkfifo("fifo.puz", 0600), 0);
    const std::pair<const char*, Failure::Kind> cases[] = {
        {"d.ipuz", Failure::Kind::Unreadable},
        {"missing.xd", Failure::Kind::Unreadable},
        {"fifo.puz", Failure::Kind::Unreadable}, // never waits for a writer
        {"big.txt", Failure::Kind::TooLarge},
    };
    for (const auto& [name, kind] : cases) {
        const auto read = gridfiles::readPuzzleFile(name);
        ASSERT_TRUE(std::holds_alternative<Failure>(read)) << name;
        // The kind tells a file that is too large from one that cannot be read as a file at all,
        // and each comes with a reason to show.
        EXPECT_EQ(std::get<Failure>(read).kind, kind) << name;
        EXPECT_FALSE(std::get<Failure>(read).reason.empty()) << name;
    }
}

} // namespace
