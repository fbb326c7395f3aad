// Grids: reading, slots and numbering, the arc-consistent domains against a
// plain reference, and fills checked for validity (and, where none is found,
// against an exhaustive search).
#include "grid/DenseGridFiller.h"
#include "grid/FillImprover.h"
#include "grid/FillParts.h"
#include "grid/FillPortfolio.h"
#include "grid/Filler.h"
#include "grid/GridDomains.h"
#include "grid/GridSession.h"
#include "grid/GridText.h"
#include "grid/SlotRefit.h"
#include "grid/Slots.h"
#include "grid/WordIndex.h"

#include "matching/Word.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace lexorin32;

// A failed EXPECT_TRUE only records the failure and goes on, so on text that does not read,
// std::get then throws bad_variant_access and ends the test. The text streamed in says which grid
// it was.
Grid gridOf(const std::string& text)
{
    auto read = readGridText(text);
    EXPECT_TRUE(std::holds_alternative<Grid>(read)) << text;
    return std::get<Grid>(read);
}

// As with gridOf, a grid without slots fails the expectation and then throws from std::get, so
// callers can use the result without a check. The order findSlots gives is the index that domains,
// fills and given flags share.
std::vector<Slot> slotsOf(const Grid& grid)
{
    auto slots = findSlots(grid);
    EXPECT_TRUE(std::holds_alternative<std::vector<Slot>>(slots));
    return std::get<std::vector<Slot>>(slots);
}

// One flag for each length from 0 to MaxWordLength, hence the + 1: a word's length is then a valid
// index by itself, the longest included.
std::vector<bool> allLengths()
{
    return std::vector<bool>(MaxWordLength + 1, true);
}

// Reads the squares in the slot's own order, so position p of the text is squares[p] of the slot.
// A square not yet filled stays in the text as Empty, which is how callers tell a given entry from
// an open one.
std::string slotText(const Grid& grid, const Slot& slot)
{
    std::string text;
    for (const int q : slot.squares)
        text.push_back(grid.squares[static_cast<std::size_t>(q)]);
    return text;
}

TEST(WordIndex, EachTextOnceBestFirstWhateverOrderItComesIn)
{
    // The same words handed over length by length, alphabetically, and
    // shuffled with a repeat, a lower-case text and a text with a blank.
    const std::vector<std::vector<ScoredWord>> orders = {
        {{"AT", 70}, {"TO", 60}, {"ART", 50}, {"CAT", 90}, {"TEN", 70}},
        {{"ART", 50}, {"AT", 70}, {"CAT", 90}, {"TEN", 70}, {"TO", 60}},
        {{"TEN", 70},
         {"cat", 99},
         {"CAT", 40},
         {"TO", 60},
         {"A T", 99},
         {"CAT", 90},
         {"AT", 70},
         {"ART", 50}},
    };
    // The ASSERT lines return from this lambda only. A wrong count therefore ends the check of one
    // index and spares the loops below from reading ranks it does not have, while the remaining
    // orders are still tried.
    const auto check = [](const WordIndex& index) {
        ASSERT_EQ(index.count(2), 2u);
        ASSERT_EQ(index.count(3), 3u);
        // The place in this list is the expected rank: CAT with 90 is rank 0, TEN with 70 rank 1,
        // ART with 50 rank 2. find must give back the same rank that word and score take.
        const std::vector<std::pair<std::string, int>> three = {
            {"CAT", 90}, {"TEN", 70}, {"ART", 50}};
        for (std::size_t k = 0; k < three.size(); ++k) {
            EXPECT_EQ(index.word(3, k), three[k].first);
            EXPECT_EQ(index.score(3, k), three[k].second);
            EXPECT_EQ(index.find(three[k].first), k);
        }
        EXPECT_EQ(index.word(2, 0), "AT");
        // Neither text is in the index, and both would sort between words that are: CAR between
        // ART and CAT, DOG between CAT and TEN. A lookup that settles for the nearest neighbour
        // would fail here.
        EXPECT_FALSE(index.find("CAR"));
        EXPECT_FALSE(index.find("DOG"));
        // CAT and ART end in T; TEN starts with it.
        EXPECT_EQ(index.withLetter(3, 2, letterIndex('T'))[0] & 7, 5u) << "CAT and ART";
        // Bit k stands for the word of rank k, so CAT is bit 0, TEN bit 1 and ART bit 2. Ending in
        // T gives 1 + 4 = 5, starting with T gives 2. The mask keeps just these three ranks of the
        // first word of bits.
        EXPECT_EQ(index.withLetter(3, 0, letterIndex('T'))[0] & 7, 2u) << "TEN";
    };
    // The third order is the hard one: the lower-case text and the one with a blank carry 99 and
    // would rank first if they were let in, and CAT comes with 40 before it comes with 90, of
    // which the 90 must remain.
    for (const auto& order : orders)
        check(WordIndex(order, allLengths()));
    // Added a length at a time: a length added again drops what it had, and
    // texts of another length are left out.
    WordIndex added;
    // DOG is put in only to be dropped: after the next call the check finds three words of three
    // letters and no DOG. The two calls after this one get the same mixed list, so each must pick
    // out its own length.
    added.addLength(3, std::vector<ScoredWord>{{"DOG", 99}});
    added.addLength(3, orders[2]);
    added.addLength(2, orders[2]);
    check(added);
}

TEST(GridSlots, NumberedInReadingOrderAcrossThenDown)
{
    // A number goes to a square that starts an across or a down slot, and one number can serve
    // both. The first square is 1A and 1D. In the second row, the first square starts 5A and the
    // third, below a block, starts 6D. The fourth row opens with 8A and 8D.
    const Grid grid = gridOf("..#..\n.....\n#...#\n.....\n..#..\n");
    std::vector<std::string> names;
    for (const Slot& s : slotsOf(grid))
        names.push_back(s.name() + ":" + std::to_string(s.length()));
    const std::vector<std::string> expected = {"1A:2",  "3A:2",  "5A:5", "7A:3", "8A:5",
                                               "10A:2", "11A:2", "1D:2", "2D:5", "3D:5",
                                               "4D:2",  "6D:3",  "8D:2", "9D:2"};
    EXPECT_EQ(names, expected);
}

TEST(GridText, ReadsCaseBlankLinesTrailingBlanksAndCrLf)
{
    // The input starts with a UTF-8 byte order mark and a blank line, then has a row with a
    // lower-case letter, a '?' for an empty square and a blank, a tab and a carriage return at its
    // end. None of the trailing characters may count towards the width, which must come out as 3.
    const Grid grid = gridOf("\xEF\xBB\xBF\nc?T \t\r\n\n#.a\n");
    EXPECT_EQ(grid.width, 3);
    EXPECT_EQ(grid.height, 2);
    EXPECT_EQ(gridText(grid), "C.T\n#.A\n");
}

TEST(GridText, MalformedGridsNameRowAndColumn)
{
    // One square more than the 32 a slot may have, so it can show the limit on runs, and it is
    // still narrower than the 64 columns a grid may have.
    const std::string longRun(33, '.');
    struct Case
    {
        // A row of 0 marks a grid that must be accepted, since real rows and columns count from 1.
        // The reason is only a part of the expected message, looked for with find.
        std::string text;
        int row, column;
        std::string reason;
    } cases[] = {
        {"...\n..\n", 2, 3, "shorter"},
        {"..\n...\n", 2, 3, "longer"},
        {"..\n.!\n", 2, 2, "'!' is no square"},
        {"..\n.\xC3\xA9\n", 2, 2, "'\xC3\xA9' is no square"},
        {"..\n.\xC3\n", 2, 2, "byte 0xC3 is no square"},
        {"..\n. .\n", 2, 2, "' ' is no square"},
        {"", 1, 1, "empty"},
        {".." + std::string("\n") + longRun + "\n", 2, 3, "longer"},
        {longRun + "\n", 1, 1, "an across run of 33 squares, more than 32"},
        {[&] {
             // The second column is blocked in the first 33 rows, so the first column is the long
             // run. The closing row adds its 34th square, which is the count the message must
             // name.
             std::string rows;
             for (int r = 0; r < 33; ++r)
                 rows += ".#\n";
             return rows + "..\n";
         }(),
         1, 1, "a down run of 34 squares, more than 32"},
        {"..\n#.\n..\n.#\n", 0, 0, ""},
        {"#.#\n###\n", 1, 2, "in no slot"},
        {"#\n", 1, 1, "no slot"},
        {std::string(65, '.') + "\n", 1, 65, "more than 64"},
        {[] {
             // The same 65 rows would also make down runs longer than 32. The error expected at
             // row 65, and not at row 1 for a run, shows that the height is refused while reading,
             // before slots are looked for.
             std::string rows;
             for (int r = 0; r < 65; ++r)
                 rows += "..\n";
             return rows;
         }(),
         65, 1, "more than 64 rows"},
    };
    for (const Case& c : cases) {
        auto read = readGridText(c.text);
        std::optional<GridError> error;
        // A grid can be refused at two stages. Slots are looked for only when the reading gave a
        // Grid, so the std::get in the other branch cannot throw, and whichever stage refuses
        // leaves its error in the one optional.
        if (const auto* e = std::get_if<GridError>(&read))
            error = *e;
        else if (const auto slots = findSlots(std::get<Grid>(read));
                 const auto* e2 = std::get_if<GridError>(&slots))
            error = *e2;
        if (c.row == 0) {
            // The message after << is evaluated only when the expectation fails, and then the
            // error is there, so dereferencing it is valid.
            EXPECT_FALSE(error) << c.text << ": " << error->message();
            continue;
        }
        // This has to be an ASSERT: the lines after it dereference the error, which would be
        // undefined behaviour on an empty optional.
        ASSERT_TRUE(error) << c.text;
        EXPECT_EQ(error->row, c.row) << c.text;
        EXPECT_EQ(error->column, c.column) << c.text;
        EXPECT_NE(error->message().find(c.reason), std::string::npos) << error->message();
    }
}

// The plain reference: each slot's fitting words, then words without a
// crossing partner struck out until nothing changes.
std::vector<std::set<std::string>> referenceDomains(const Grid& grid,
                                                    const std::vector<Slot>& slots,
                                                    const std::vector<std::string>& words)
{
    // Works in three passes over sets of plain strings: the given entries, the words that fit each
    // open slot, then the striking out. The second pass needs the first one complete, because a
    // word given in a late slot must also be kept from the slots before it.
    std::vector<std::set<std::string>> domains(slots.size());
    std::set<std::string> given;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const std::string text = slotText(grid, slots[i]);
        // A slot whose squares all hold letters has exactly its own text as its domain, whether or
        // not the list has that word. A grid may thus contain an entry from outside the
        // dictionary.
        if (std::all_of(text.begin(), text.end(), [](char c) { return c >= 'A' && c <= 'Z'; })) {
            domains[i] = {text};
            given.insert(text);
        }
    }
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const std::string text = slotText(grid, slots[i]);
        // The text of an open slot still contains Empty and so can never be in the set. This skips
        // just the slots that the first pass has dealt with.
        if (given.count(text))
            continue;
        for (const std::string& w : words) {
            // Length is tested first, and the loop below runs only while the word fits, so text[p]
            // is never read past its end.
            bool fits = w.size() == text.size() && !given.count(w);
            for (std::size_t p = 0; fits && p < w.size(); ++p)
                fits = text[p] == Empty || text[p] == w[p];
            if (fits)
                domains[i].insert(w);
        }
    }
    // Striking out a word can remove the last support of a word looked at earlier, so one pass is
    // not enough. The passes stop when one removes nothing, which must happen because the sets
    // only shrink.
    for (bool changed = true; changed;) {
        changed = false;
        for (std::size_t a = 0; a < slots.size(); ++a)
            for (std::size_t b = 0; b < slots.size(); ++b)
                for (std::size_t p = 0; p < slots[a].squares.size(); ++p)
                    for (std::size_t q = 0; q < slots[b].squares.size(); ++q) {
                        // Looks for the position p in one slot and q in another that are the same
                        // square, without using any crossing table, so that the reference shares
                        // nothing with the code it judges.
                        if (a == b || slots[a].squares[p] != slots[b].squares[q])
                            continue;
                        for (auto it = domains[a].begin(); it != domains[a].end();) {
                            // A word stays only if the crossing slot still has some word with the
                            // same letter on the shared square. An empty crossing domain supports
                            // nothing, so one emptied slot empties its neighbours too, and then
                            // whatever is connected to them.
                            const bool supported =
                                std::any_of(domains[b].begin(), domains[b].end(),
                                            [&](const std::string& w) { return w[q] == (*it)[p]; });
                            if (supported) {
                                ++it;
                            } else {
                                // Erasing from a set invalidates the iterator to the erased word,
                                // so the loop goes on from the one erase returns. That is why the
                                // increment stands in the other branch only.
                                it = domains[a].erase(it);
                                changed = true;
                            }
                        }
                    }
    }
    return domains;
}

// A random grid of a few rows and columns, some blocks (unless told not),
// some given letters from a small alphabet so that crossings prune.
std::string randomGrid(std::mt19937& random, int height, int width, const char* letters,
                       bool blocks = true)
{
    std::string text;
    for (int r = 0; r < height; ++r) {
        for (int c = 0; c < width; ++c) {
            // Of sixteen rolls, 0 and 1 make a block, 2 and 3 a given letter and the other twelve
            // an empty square. Without blocks the first two rolls also leave the square empty.
            // Given letters come from the first three of the alphabet only.
            const unsigned roll = random() % 16;
            text.push_back(roll < 2   ? (blocks ? '#' : '.')
                           : roll < 4 ? letters[random() % 3]
                                      : '.');
        }
        text.push_back('\n');
    }
    return text;
}

// Gives distinct words of two to five letters in sorted order. Other helpers rely on that order
// for their binary searches. The count must stay below the number of possible words or the loop
// never ends: four letters allow 16 + 64 + 256 + 1024 = 1360, well above the 259 asked for at
// most.
std::vector<std::string> randomWords(std::mt19937& random, std::size_t count, const char* letters,
                                     std::size_t alphabet)
{
    std::set<std::string> words;
    while (words.size() < count) {
        std::string w(2 + random() % 4, 'A');
        for (char& c : w)
            c = letters[random() % alphabet];
        words.insert(w);
    }
    return {words.begin(), words.end()};
}

// The score depends on nothing but the word's place in the list: 0, 37, 74, then 111 - 101 = 10,
// and so on within 0 to 100. A test can therefore call this again on the same words and get the
// very scores the index was built with.
std::vector<ScoredWord> scored(const std::vector<std::string>& words)
{
    std::vector<ScoredWord> result;
    for (std::size_t i = 0; i < words.size(); ++i)
        result.push_back({words[i], static_cast<std::uint8_t>((i * 37) % 101)});
    return result;
}

// A grid of the random ones that reads and has slots.
struct RandomCase
{
    std::string text;
    Grid grid;
    std::vector<Slot> slots;
};

std::optional<RandomCase> randomCase(std::mt19937& random, const char* letters, bool blocks = true)
{
    RandomCase c;
    // Two to five rows and columns, matching the lengths randomWords makes, so a slot of any
    // length that can arise may have words.
    c.text = randomGrid(random, 2 + static_cast<int>(random() % 4),
                        2 + static_cast<int>(random() % 4), letters, blocks);
    c.grid = std::get<Grid>(readGridText(c.text));
    // The text always reads, being rows of equal width made of valid squares. It can still have no
    // slots or a square in no slot, and such a grid is given up rather than drawn again, so
    // callers see fewer cases than rounds.
    auto slots = findSlots(c.grid);
    if (!std::holds_alternative<std::vector<Slot>>(slots))
        return std::nullopt;
    c.slots = std::get<std::vector<Slot>>(slots);
    return c;
}

TEST(GridDomains, EqualThePlainReference)
{
    std::mt19937 random(21);
    const char* letters = "ABCD";
    // Both outcomes are counted so that the test cannot pass by comparing hardly anything, or only
    // grids of one kind. The bounds at the end hold the counts to a useful mixture.
    int compared = 0, emptied = 0;
    for (int round = 0; round < 400; ++round) {
        const auto words = randomWords(random, 60 + random() % 200, letters, 4);
        const auto c = randomCase(random, letters);
        if (!c)
            continue;
        const auto list = scored(words);
        const WordIndex index(list, allLengths());
        GridDomains domains(c->grid, c->slots, index);
        const bool consistent = domains.makeConsistent();
        const auto expected = referenceDomains(c->grid, c->slots, words);
        // The reference knows no early end. It calls a grid inconsistent when some slot is left
        // without words, which must agree with what makeConsistent returns.
        const bool expectedConsistent =
            std::none_of(expected.begin(), expected.end(), [](const auto& d) { return d.empty(); });
        ++compared;
        emptied += !expectedConsistent;
        EXPECT_EQ(consistent, expectedConsistent) << c->text;
        // For an inconsistent grid, only the verdict and the presence of an emptied slot are
        // checked. The sets themselves are compared for consistent grids alone.
        if (!consistent) {
            ASSERT_TRUE(domains.emptied()) << c->text;
            continue;
        }
        for (std::size_t i = 0; i < c->slots.size(); ++i) {
            if (domains.isGiven(i)) {
                EXPECT_EQ(expected[i].size(), 1u);
                continue;
            }
            std::set<std::string> found;
            std::vector<int> scores;
            // The callback gets ranks among the words of the slot's length, so text and score are
            // looked up in the index by that length. It returns true so that the walk goes on to
            // the last word.
            domains.forEachWord(i, [&](std::size_t k) {
                found.insert(std::string(index.word(c->slots[i].length(), k)));
                scores.push_back(index.score(c->slots[i].length(), k));
                return true;
            });
            EXPECT_EQ(found, expected[i]) << c->text << c->slots[i].name();
            EXPECT_EQ(domains.count(i), found.size());
            // Reading the scores backwards must give a rising sequence, so forwards they fall or
            // stay level. Equal scores may come in either order.
            EXPECT_TRUE(std::is_sorted(scores.rbegin(), scores.rend())) << "best first";
        }
    }
    EXPECT_GT(compared, 200);
    EXPECT_GT(emptied, 10) << "some grids have no fill";
    EXPECT_LT(emptied, compared - 50) << "most grids have one";
}

// Calls each(squares) for every fill, while it returns true: plain
// backtracking over every slot's fitting words. False when each stopped it,
// or when it has tried `nodes` words, if it counts them.
template <typename Each>
bool forEachFill(const Grid& grid, const std::vector<Slot>& slots,
                 const std::vector<std::string>& words, std::size_t slot, std::string& squares,
                 std::set<std::string>& used, Each& each, std::size_t* nodes = nullptr)
{
    // Reached once per complete assignment: a slot after the last means that every slot has had
    // its word placed. The result of each decides whether the search goes on.
    if (slot == slots.size())
        return each(squares);
    // The budget is spent once per call that still has a slot to fill: with 2, two such calls go
    // ahead and the third ends the search. False is passed up through every level, so a caller
    // that gives a budget cannot tell a spent budget from a stop by each, unless its each never
    // stops.
    if (nodes && (*nodes)-- == 0)
        return false;
    const std::string text = [&] {
        std::string t;
        for (const int q : slots[slot].squares)
            t.push_back(squares[static_cast<std::size_t>(q)]);
        return t;
    }();
    // The grid as it was given decides, not the squares filled so far. A slot completed by its
    // crossings has no empty square either, but its text must still be a word of the list and not
    // in use, while a given entry is exempt from both.
    const bool given = std::none_of(text.begin(), text.end(), [](char c) { return c == Empty; }) &&
                       std::all_of(slots[slot].squares.begin(), slots[slot].squares.end(),
                                   [&](int q) { return grid.squares[q] != Empty; });
    std::vector<std::string> candidates;
    if (given)
        candidates.push_back(text);
    else
        for (const std::string& w : words)
            if (w.size() == text.size())
                candidates.push_back(w);
    for (const std::string& w : candidates) {
        // Callers put the given entries into the set beforehand, so a given slot would find its
        // own word taken. It skips that test, and the other slots are still kept from using the
        // word.
        bool fits = given || !used.count(w);
        for (std::size_t p = 0; fits && p < w.size(); ++p)
            fits = text[p] == Empty || text[p] == w[p];
        if (!fits)
            continue;
        // The whole state is copied because some of the slot's letters may have been put there by
        // earlier crossings. Blanking the slot afterwards would wipe those too.
        const std::string before = squares;
        for (std::size_t p = 0; p < w.size(); ++p)
            squares[static_cast<std::size_t>(slots[slot].squares[p])] = w[p];
        used.insert(w);
        const bool goOn = forEachFill(grid, slots, words, slot + 1, squares, used, each, nodes);
        // A given entry must stay in the set while the search backtracks, or a slot tried later
        // could take the same word. Only words the search itself chose are released.
        if (!given)
            used.erase(w);
        squares = before;
        // The check comes after the word is released and the squares are restored, so an early
        // stop also leaves both as the caller passed them.
        if (!goOn)
            return false;
    }
    return true;
}

// The callback refuses to go on at the first complete fill. Since no budget is passed, a false
// result from the search can only mean that a fill was reached, hence the negation. The set must
// already hold the given entries.
bool someFill(const Grid& grid, const std::vector<Slot>& slots,
              const std::vector<std::string>& words, std::size_t slot, std::string& squares,
              std::set<std::string>& used)
{
    auto stop = [](const std::string&) { return false; };
    return !forEachFill(grid, slots, words, slot, squares, used, stop);
}

// Every slot a word of the list (or given), no word twice, given letters
// kept, every square filled.
void expectValidFill(const RandomCase& c, const std::vector<std::string>& words,
                     const WordIndex& index, const GridDomains& domains,
                     const std::vector<std::size_t>& fill, std::uint64_t seed)
{
    // Given entries are collected apart from the chosen words, because they need not be in the
    // index and their place in the fill is not read.
    std::set<std::string> givenWords;
    for (std::size_t i = 0; i < c.slots.size(); ++i)
        if (domains.isGiven(i))
            givenWords.insert(slotText(c.grid, c.slots[i]));
    Grid out = c.grid;
    std::set<std::string> used;
    for (std::size_t i = 0; i < c.slots.size(); ++i) {
        if (domains.isGiven(i))
            continue;
        // A fill holds, for each slot, a rank among the words of that slot's length. The same
        // number means different words in slots of different lengths.
        const std::string w(index.word(c.slots[i].length(), fill[i]));
        EXPECT_TRUE(used.insert(w).second) << c.text << w << " twice";
        EXPECT_FALSE(givenWords.count(w)) << c.text << w << " is given elsewhere";
        for (std::size_t p = 0; p < w.size(); ++p) {
            char& square = out.squares[static_cast<std::size_t>(c.slots[i].squares[p])];
            // The output starts as a copy of the given grid, so this one comparison covers two
            // rules: a word may not change a given letter, and two crossing words must agree on
            // the square they share.
            EXPECT_TRUE(square == Empty || square == w[p])
                << c.text << " crossing " << w << " at " << c.slots[i].name() << " seed " << seed
                << "\n"
                << gridText(out);
            square = w[p];
        }
    }
    EXPECT_EQ(std::count(out.squares.begin(), out.squares.end(), Empty), 0) << c.text;
    for (std::size_t i = 0; i < c.slots.size(); ++i) {
        const std::string w = slotText(out, c.slots[i]);
        // The slots are read back from the finished grid, so a slot is judged by the letters that
        // actually ended up in it. The binary search needs the words sorted, as randomWords
        // returns them.
        EXPECT_TRUE(givenWords.count(w) || std::binary_search(words.begin(), words.end(), w))
            << c.text << w;
    }
}

// Calls each(round, grid, words, index, domains) for random grids over five
// letters.
template <typename Each>
void forEachRandomGrid(unsigned seed, int rounds, Each each, bool blocks = true)
{
    // The generator is made here from the seed, so a test gets the same grids on each run and a
    // failure can be repeated. The words, the index and the domains live for one round only, so
    // the callback must not keep references to them.
    std::mt19937 random(seed);
    const char* letters = "ABCDE";
    for (int round = 0; round < rounds; ++round) {
        const auto words = randomWords(random, 40 + random() % 150, letters, 5);
        if (const auto c = randomCase(random, letters, blocks)) {
            const auto list = scored(words);
            const WordIndex index(list, allLengths());
            GridDomains domains(c->grid, c->slots, index);
            each(round, *c, words, index, domains);
        }
    }
}

TEST(Filler, FillsAreValidAndNoFillMeansNone)
{
    int filled = 0, none = 0;
    forEachRandomGrid(2121, 150,
                      [&](int round, const RandomCase& c, const std::vector<std::string>& words,
                          const WordIndex& index, GridDomains& domains) {
                          // The seed goes through 0, 1 and 2 with the rounds. The deadline is far
                          // beyond what grids this small should need, and running into it counts
                          // as a failure below, not as an answer.
                          const auto result =
                              fillGrid(domains, round % 3,
                                       std::chrono::steady_clock::now() + std::chrono::seconds(30));
                          ASSERT_NE(result.outcome, FillResult::TimedOut) << c.text;
                          if (result.outcome == FillResult::NoFill) {
                              ++none;
                              // The exhaustive search needs the given entries marked as used
                              // before it starts, since it does not look ahead to a given slot
                              // that comes later. It then has to confirm that there really is no
                              // fill.
                              std::set<std::string> used;
                              for (std::size_t i = 0; i < c.slots.size(); ++i)
                                  if (domains.isGiven(i))
                                      used.insert(slotText(c.grid, c.slots[i]));
                              std::string squares(c.grid.squares.begin(), c.grid.squares.end());
                              EXPECT_FALSE(someFill(c.grid, c.slots, words, 0, squares, used))
                                  << c.text;
                              return;
                          }
                          ++filled;
                          expectValidFill(c, words, index, domains, result.words, round % 3);
                      });
    EXPECT_GT(filled, 50);
    EXPECT_GT(none, 10);
}

// Leaves given slots out of the sum: their entries may have no score in the index, and no search
// can change them. Totals are therefore comparable only between fills of the same grid.
int totalScore(const RandomCase& c, const WordIndex& index, const GridDomains& domains,
               const std::vector<std::size_t>& fill)
{
    int total = 0;
    for (std::size_t i = 0; i < c.slots.size(); ++i)
        if (!domains.isGiven(i))
            total += index.score(c.slots[i].length(), fill[i]);
    return total;
}

TEST(Filler, BestFillIsTheBestOfEveryFill)
{
    int compared = 0, beaten = 0;
    forEachRandomGrid(
        6262, 150,
        [&](int round, const RandomCase& c, const std::vector<std::string>& words,
            const WordIndex& index, GridDomains& domains) {
            // The best total of every fill, plainly; grids too large to read
            // through are left out.
            std::map<std::string, int> scores;
            // The exhaustive search delivers squares and not ranks, so a total has to be found by
            // text. The slots that get looked up were filled from this same list, so their texts
            // are in the map.
            for (const auto& w : scored(words))
                scores[std::string(w.text)] = w.score;
            std::set<std::string> used;
            for (std::size_t i = 0; i < c.slots.size(); ++i)
                if (std::all_of(c.slots[i].squares.begin(), c.slots[i].squares.end(),
                                [&](int q) { return c.grid.squares[q] != Empty; }))
                    used.insert(slotText(c.grid, c.slots[i]));
            std::string squares(c.grid.squares.begin(), c.grid.squares.end());
            // Stays at -1 when there is no fill at all. Zero cannot serve for that, because a word
            // may score 0 and a grid with every slot given has a total of 0.
            int best = -1;
            auto weigh = [&](const std::string& filled) {
                Grid g = c.grid;
                g.squares.assign(filled.begin(), filled.end());
                int total = 0;
                for (std::size_t i = 0; i < c.slots.size(); ++i)
                    if (!domains.isGiven(i))
                        total += scores[slotText(g, c.slots[i])];
                best = std::max(best, total);
                return true;
            };
            std::size_t nodes = 20000;
            // The weighing callback always returns true, so false here can only mean that the
            // budget ran out. The best seen by then might not be the best there is, so the round
            // is dropped.
            if (!forEachFill(c.grid, c.slots, words, 0, squares, used, weigh, &nodes))
                return;
            // On even rounds any fill beats the bound. On odd rounds it lies 1 to 7 below the true
            // best: with a best of 200, round 3 asks for more than 196 and round 7 for more than
            // 199. The search must still return the best one, and not merely one above the bound.
            const int toBeat = round % 2 == 0 ? -1 : best - 1 - round % 7;
            const auto result = bestFill(domains, toBeat, round % 3,
                                         std::chrono::steady_clock::time_point::max(), ~0ull);
            if (best < 0 || best <= toBeat) { // no fill, or none better
                EXPECT_EQ(result.outcome, FillResult::NoFill) << c.text;
                return;
            }
            ASSERT_EQ(result.outcome, FillResult::Filled) << c.text;
            ++compared;
            beaten += toBeat >= 0;
            expectValidFill(c, words, index, domains, result.words, 0);
            // Totals are compared, not words, because several fills may share the best total and
            // either search may come upon a different one.
            EXPECT_EQ(totalScore(c, index, domains, result.words), best) << c.text;
            // Nothing can beat the best.
            GridDomains again(c.grid, c.slots, index);
            // The bound is strict: asked to beat the best total itself, the search must answer
            // that there is no fill, so one that only equals it does not count. It runs on new
            // domains, apart from those the first search worked on.
            EXPECT_EQ(bestFill(again, best, 0, std::chrono::steady_clock::time_point::max(), ~0ull)
                          .outcome,
                      FillResult::NoFill)
                << c.text;
        });
    EXPECT_GT(compared, 40);
    EXPECT_GT(beaten, 10);
}

// Fills random grids and raises each fill with raise(case, words, index,
// given, fill); every raised fill must stay valid and score no less. Counts
// the fills tried and those raised.
template <typename Raise> void forEachRaisedFill(unsigned seed, Raise raise)
{
    int raised = 0, tried = 0;
    forEachRandomGrid(seed, 150,
                      [&](int, const RandomCase& c, const std::vector<std::string>& words,
                          const WordIndex& index, GridDomains& domains) {
                          auto result =
                              fillGrid(domains, 0, std::chrono::steady_clock::time_point::max());
                          if (result.outcome != FillResult::Filled)
                              return;
                          ++tried;
                          // The given flags are taken from the domains once and handed on, since
                          // the code that raises a fill works on the grid, slots and index without
                          // the domains.
                          const std::vector<bool> given = domains.givenSlots();
                          // Must be read before the call to raise, which changes the words of the
                          // result in place and leaves nothing of the old fill to compare with.
                          const int before = totalScore(c, index, domains, result.words);
                          raise(c, words, index, given, result.words);
                          const int after = totalScore(c, index, domains, result.words);
                          EXPECT_GE(after, before) << c.text;
                          // Counts strict gains only. Scoring no less would also hold for a step
                          // that did nothing, so the bound on this count at the end is what shows
                          // that fills really are improved.
                          raised += after > before;
                          expectValidFill(c, words, index, domains, result.words, 0);
                      });
    EXPECT_GT(tried, 50);
    EXPECT_GT(raised, 10);
}

TEST(FillImprover, FillsStayValidAndScoreNoLess)
{
    forEachRaisedFill(5151, [](const RandomCase& c, const std::vector<std::string>&,
                               const WordIndex& index, const std::vector<bool>& given,
                               std::vector<std::size_t>& fill) {
        // With no deadline to stop it, the improvement has to come to an end by itself, and the
        // test waits until it does.
        improveFill(c.grid, c.slots, index, given, fill, 0,
                    std::chrono::steady_clock::time_point::max());
    });
}

// The most a slot and its crossings could score by a plain reading of every
// word: the given letters kept, each crossing the best word that fits, none
// of them a word the grid has elsewhere, no two the same.
int bestExchange(const RandomCase& c, const std::vector<std::string>& words,
                 const std::vector<std::uint8_t>& scores, const std::vector<bool>& given,
                 const Grid& filled, std::size_t slot)
{
    const auto textOf = [&](std::size_t i) { return slotText(filled, c.slots[i]); };
    // The scores run parallel to the sorted words, so the place the binary search finds indexes
    // both. A text that is not in the list gets -1, which stays distinct from a real score of 0.
    const auto scoreOf = [&](const std::string& w) {
        const auto at = std::lower_bound(words.begin(), words.end(), w);
        return at != words.end() && *at == w ? int{scores[std::size_t(at - words.begin())]} : -1;
    };
    std::vector<std::pair<std::size_t, std::size_t>> crossings; // slot, its position
    std::vector<std::size_t> positions;                         // in `slot`
    // Finds the crossings by comparing squares, as the reference for domains does. The two lists
    // go together: crossing x meets the slot at positions[x] and its own word at the second number
    // of crossings[x].
    for (std::size_t p = 0; p < c.slots[slot].squares.size(); ++p)
        for (std::size_t j = 0; j < c.slots.size(); ++j)
            for (std::size_t q = 0; j != slot && q < c.slots[j].squares.size(); ++q)
                if (c.slots[j].squares[q] == c.slots[slot].squares[p]) {
                    crossings.push_back({j, q});
                    positions.push_back(p);
                }
    // Compares with the grid as it stands, leaving out only the slot that is to get the word. A
    // word now held by a crossing is thus refused to the slot even though that crossing would
    // change in the same exchange.
    const auto elsewhere = [&](const std::string& w, std::size_t self) {
        for (std::size_t i = 0; i < c.slots.size(); ++i)
            if (i != self && textOf(i) == w)
                return true;
        return false;
    };
    int best = -1;
    for (const std::string& w : words) {
        if (w.size() != c.slots[slot].squares.size() || elsewhere(w, slot))
            continue;
        bool keepsGiven = true;
        for (std::size_t p = 0; p < w.size(); ++p) {
            // The letter is compared with the grid as first given. In the filled grid every square
            // has a letter, so no exchange would ever pass.
            const char square = c.grid.squares[static_cast<std::size_t>(c.slots[slot].squares[p])];
            keepsGiven = keepsGiven && (square == Empty || square == w[p]);
        }
        if (!keepsGiven)
            continue;
        int value = scoreOf(w);
        std::set<std::string> picked{w};
        for (std::size_t x = 0; x < crossings.size() && value >= 0; ++x) {
            const auto [j, q] = crossings[x];
            // A crossing keeps its present letters except on the shared square, because the others
            // belong to slots that this exchange leaves alone. If the crossing reads CAT and the
            // new word puts O on its second square, it must become COT.
            std::string pattern = textOf(j);
            pattern[q] = w[positions[x]];
            if (given[j]) {
                // A given crossing cannot change, so the new word has to bring the same letter
                // there. It adds nothing to the value, in line with the sum this is compared with.
                value = pattern == textOf(j) ? value : -1;
                continue;
            }
            // Starts below any real score so that a fitting word scoring 0 is still accepted. On
            // equal scores the first in alphabetical order stays, since only a higher score
            // replaces it.
            int fit = -1;
            std::string fitting;
            for (const std::string& y : words)
                if (y.size() == pattern.size() && !elsewhere(y, j) && scoreOf(y) > fit) {
                    bool same = true;
                    for (std::size_t r = 0; r < y.size() && same; ++r)
                        same = r == q ? y[r] == pattern[q] : y[r] == pattern[r];
                    if (same) {
                        fit = scoreOf(y);
                        fitting = y;
                    }
                }
            // Two crossings whose best words are the same, or a crossing that picks the slot's new
            // word, make this choice worthless. No second-best word is tried in their place, and
            // the -1 ends the loop over the crossings.
            value = fit < 0 || !picked.insert(fitting).second ? -1 : value + fit;
        }
        best = std::max(best, value);
    }
    return best;
}

TEST(SlotRefit, LeavesNoBetterExchangeOfASlotAndItsCrossings)
{
    forEachRaisedFill(8383, [](const RandomCase& c, const std::vector<std::string>& words,
                               const WordIndex& index, const std::vector<bool>& given,
                               std::vector<std::size_t>& fill) {
        SlotRefit(c.grid, c.slots, index, given, fill).refitAll(1000);
        Grid filled = c.grid;
        // Rebuilt from the same sorted words, so entry k is the score of word k, as bestExchange
        // expects, and equals what the index holds.
        std::vector<std::uint8_t> scores;
        for (const auto& w : scored(words))
            scores.push_back(w.score);
        // Writes the refitted words into a copy of the given grid. Given slots are passed over, as
        // their letters are already there and their ranks are not read.
        for (std::size_t i = 0; i < c.slots.size(); ++i)
            if (!given[i])
                for (std::size_t p = 0; p < c.slots[i].squares.size(); ++p)
                    filled.squares[static_cast<std::size_t>(c.slots[i].squares[p])] =
                        index.word(c.slots[i].length(), fill[i])[p];
        for (std::size_t i = 0; i < c.slots.size(); ++i) {
            if (given[i])
                continue;
            // The present value of the same group of slots that bestExchange weighs: the slot
            // itself and its open crossings, with given ones adding nothing. Two slots share at
            // most one square, so no crossing is counted twice on either side.
            int now = index.score(c.slots[i].length(), fill[i]);
            for (std::size_t j = 0; j < c.slots.size(); ++j)
                if (j != i && !given[j] &&
                    std::any_of(c.slots[j].squares.begin(), c.slots[j].squares.end(), [&](int q) {
                        return std::count(c.slots[i].squares.begin(), c.slots[i].squares.end(), q) >
                               0;
                    }))
                    now += index.score(c.slots[j].length(), fill[j]);
            // At most, not equal: the reference refuses some exchanges, and its value is -1 where
            // it finds none. What must not happen is that it finds one worth more than what is
            // there now.
            EXPECT_LE(bestExchange(c, words, scores, given, filled, i), now)
                << c.text << c.slots[i].name() << "\n"
                << gridText(filled);
        }
    });
}

TEST(Filler, ThemeEntryOutsideTheWordsIsKeptAndGivenWordsTakenOnce)
{
    const std::vector<std::string> words = {"AB", "BA", "AA", "QZ", "ZA", "QA", "ZB"};
    const auto list = scored(words);
    const WordIndex index(list, allLengths());
    // QZ is no word but given: it stays, and no other slot takes it.
    const Grid grid = gridOf("QZ\n..\n");
    const auto slots = slotsOf(grid);
    GridDomains domains(grid, slots, index);
    ASSERT_TRUE(domains.makeConsistent());
    EXPECT_TRUE(domains.isGiven(0));
    EXPECT_EQ(domains.count(0), 1u);
    // With QZ across the top, 1D needs a word in Q and can only be QA, as QZ is taken. 2D can be
    // ZA or ZB, which makes 3A AA or AB, so fills exist and none of them repeats a word.
    const auto result = fillGrid(domains, 0, std::chrono::steady_clock::time_point::max());
    ASSERT_EQ(result.outcome, FillResult::Filled);
    // Starting with the given entry in the set makes a second QZ fail the insertion like any other
    // repeat. The loop begins at 1 because slot 0 is the given one, whose rank is not read.
    std::set<std::string> seen = {"QZ"};
    for (std::size_t i = 1; i < slots.size(); ++i)
        EXPECT_TRUE(seen.insert(std::string(index.word(2, result.words[i]))).second);

    // A given dictionary word is taken: AB is 1A, so 2D can only be BB.
    const std::vector<std::string> only = {"AB", "BB"};
    const auto onlyList = scored(only);
    const WordIndex onlyIndex(onlyList, allLengths());
    const Grid clash = gridOf("AB\n#.\n");
    const auto clashSlots = slotsOf(clash);
    GridDomains clashing(clash, clashSlots, onlyIndex);
    ASSERT_TRUE(clashing.makeConsistent());
    const auto clashFill = fillGrid(clashing, 0, std::chrono::steady_clock::time_point::max());
    ASSERT_EQ(clashFill.outcome, FillResult::Filled);
    // Slot 1 is 2D: the only open square has a block on its left and so belongs to no across slot.
    // Its first letter is the B of the given entry, which leaves BB of the two words.
    EXPECT_EQ(onlyIndex.word(2, clashFill.words[1]), "BB");
}

RandomCase caseOf(const std::string& text)
{
    RandomCase c{text, gridOf(text), {}};
    c.slots = slotsOf(c.grid);
    return c;
}

FillResult denseFill(const RandomCase& c, const WordIndex& index, GridDomains& domains,
                     std::uint64_t seed)
{
    // The dense search is meant for some grids only, so a case it does not suit is reported as a
    // mistake in the test and not as a wrong answer of the search.
    EXPECT_TRUE(suitsDenseFill(c.grid)) << c.text;
    // The domains must be consistent before the dense search takes them. If a slot runs empty
    // here, no fill exists and a default result goes back without a search, so that default must
    // be neither Filled nor TimedOut for the callers to read it rightly.
    if (!domains.makeConsistent())
        return {};
    return fillDenseGrid(c.grid, c.slots, index, domains, seed,
                         std::chrono::steady_clock::time_point::max());
}

// Checks the dense search's answer against another's: a fill it finds is
// valid, and it finds none only where there is none. The exhaustive search
// answers for the smallest grids; on larger ones the word-by-word filler,
// itself held to the exhaustive search above.
enum class Oracle
{
    Exhaustive,
    WordByWord
};

// The answer goes out through a reference because ASSERT macros need a function that returns void.
// It is set only after the check for a timeout, so a caller has to initialise it.
void expectDenseAnswerHolds(const RandomCase& c, const std::vector<std::string>& words,
                            std::uint64_t seed, Oracle oracle, bool& filled)
{
    const auto list = scored(words);
    const WordIndex index(list, allLengths());
    GridDomains domains(c.grid, c.slots, index);
    const auto result = denseFill(c, index, domains, seed);
    ASSERT_NE(result.outcome, FillResult::TimedOut) << c.text;
    filled = result.outcome == FillResult::Filled;
    bool exists = false;
    if (oracle == Oracle::Exhaustive) {
        std::set<std::string> used;
        for (std::size_t i = 0; i < c.slots.size(); ++i)
            if (domains.isGiven(i))
                used.insert(slotText(c.grid, c.slots[i]));
        std::string squares(c.grid.squares.begin(), c.grid.squares.end());
        exists = someFill(c.grid, c.slots, words, 0, squares, used);
    } else {
        // The second filler gets domains of its own, because making the first ones consistent has
        // already changed them and its verdict should not rest on that work.
        GridDomains other(c.grid, c.slots, index);
        const auto answer = fillGrid(other, 0, std::chrono::steady_clock::time_point::max());
        ASSERT_NE(answer.outcome, FillResult::TimedOut) << c.text;
        exists = answer.outcome == FillResult::Filled;
    }
    // Holds in both directions: a fill that is missed and a fill claimed where none exists both
    // fail. Validity is then checked only when there is a fill to read.
    EXPECT_EQ(exists, filled) << c.text;
    if (filled)
        expectValidFill(c, words, index, domains, result.words, seed);
}

TEST(DenseGridFiller, AnswersHoldOnSmallGrids)
{
    // CAT/ORE/WED down reads COW/ARE/TED; BIT/ICE/TEN reads the same both
    // ways, which the rule of no word twice forbids.
    const std::vector<std::string> square = {"ARE", "CAT", "COW", "ORE", "TED", "WED"};
    const std::vector<std::string> symmetric = {"BIT", "ICE", "TEN"};
    std::vector<std::string> both = square;
    both.insert(both.end(), symmetric.begin(), symmetric.end());
    // The check of a fill searches the list by halves, so the joined list has to be sorted again.
    // The two shorter lists are written in order already.
    std::sort(both.begin(), both.end());
    const struct Case
    {
        std::string grid;
        std::vector<std::string> words;
        // Worked out by hand, so that the dense search and the exhaustive one cannot agree on a
        // wrong answer unnoticed. In the last grid 1D must be QA, as QZ is given, and 2D must be
        // ZQ, which leaves AQ for 3A, and that is no word.
        bool fills;
    } cases[] = {
        {"...\n...\n...\n", square, true},
        {"...\n...\n...\n", symmetric, false},
        {"...\n...\n...\n", both, true},
        {"B..\n...\n...\n", both, false}, // B leads only to the symmetric one
        {"...\n...\n..D\n", both, true},
        {"CAT\n...\n...\n", both, true},        // a given word, taken by no other slot
        {"QZ\n..\n", {"AB", "QA", "ZB"}, true}, // a given entry that is no word
        {"QZ\n..\n", {"AB", "QA", "QZ", "ZQ"}, false},
    };
    for (const Case& t : cases) {
        bool filled = false;
        expectDenseAnswerHolds(caseOf(t.grid), t.words, 0, Oracle::Exhaustive, filled);
        EXPECT_EQ(filled, t.fills) << t.grid;
    }
    // BIT/ICE/TEN is a square, though: only the rule keeps it out.
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(std::string({symmetric[0][i], symmetric[1][i], symmetric[2][i]}), symmetric[i]);
}

TEST(DenseGridFiller, RandomGridsWithoutBlocks)
{
    int filled = 0, none = 0;
    forEachRandomGrid(
        4242, 120,
        [&](int round, const RandomCase& c, const std::vector<std::string>& words, const WordIndex&,
            GridDomains&) {
            bool f = false;
            expectDenseAnswerHolds(c, words, static_cast<std::uint64_t>(round % 3),
                                   Oracle::WordByWord, f);
            // Both operands are int variables, so the conditional yields the variable itself and
            // the increment reaches the counter that was picked.
            ++(f ? filled : none);
        },
        false);
    EXPECT_GT(filled, 20);
    EXPECT_GT(none, 20);
}

TEST(Filler, SameSeedSameFill)
{
    // Words, grid and seeds are all fixed, so this test compares the same fills on each run,
    // including the check further down that two seeds differ.
    std::mt19937 random(7);
    const auto words = randomWords(random, 3000, "ABCDEFGHIJ", 10);
    const auto list = scored(words);
    const WordIndex index(list, allLengths());
    const auto c = caseOf("....\n....\n....\n....\n");
    const struct
    {
        const char* name;
        std::function<FillResult(GridDomains&, std::uint64_t)> fill;
        bool seeded; // its first run takes seeded turns
    } fillers[] = {
        {"word by word",
         [](GridDomains& domains, std::uint64_t seed) {
             return fillGrid(domains, seed, std::chrono::steady_clock::time_point::max());
         },
         false},
        {"dense",
         [&](GridDomains& domains, std::uint64_t seed) {
             return denseFill(c, index, domains, seed);
         },
         true},
    };
    for (const auto& filler : fillers) {
        std::vector<std::vector<std::size_t>> fills;
        // Two runs with one seed and two with another, so results 0 and 1 must match, and 2 and 3
        // as well. New domains for each run keep one search from leaving traces for the next.
        for (const std::uint64_t seed : {5, 5, 9, 9}) {
            GridDomains domains(c.grid, c.slots, index);
            const auto result = filler.fill(domains, seed);
            ASSERT_EQ(result.outcome, FillResult::Filled) << filler.name;
            expectValidFill(c, words, index, domains, result.words, seed);
            fills.push_back(result.words);
        }
        EXPECT_EQ(fills[0], fills[1]) << filler.name;
        EXPECT_EQ(fills[2], fills[3]) << filler.name;
        // Without this check a filler that ignored its seed would pass the comparisons above. It
        // is asked only of the filler whose first run depends on the seed, as the other may well
        // give one fill for both.
        if (filler.seeded) {
            EXPECT_NE(fills[0], fills[2]) << filler.name << ": the seed is used";
        }
    }
}

} // namespace

TEST(FillPortfolio, LongEntriesHeldToCommonWordsOnlyWhereTheyFit)
{
    // A long slot whose only words are rare: the runs that hold it to common
    // words find none, which must not count as the grid having no fill.
    const auto forever = std::chrono::steady_clock::time_point::max();
    // A single row of 13 squares makes one slot and no crossings, so the outcome depends only on
    // which words the runs allow. Of the two that fit, the one scoring 30 has to win over the one
    // scoring 20.
    const RandomCase c = caseOf(".............\n");
    const std::vector<ScoredWord> rare = {{"ABCDEFGHIJKLM", 30}, {"NOPQRSTUVWXYZ", 20}};
    const WordIndex rareIndex(rare, allLengths());
    const auto filled = fillBestOfRuns(c.grid, c.slots, rareIndex, 0, forever);
    ASSERT_EQ(filled.outcome, FillResult::Filled);
    EXPECT_EQ(rareIndex.word(13, filled.words[0]), "ABCDEFGHIJKLM");

    // Twelve letters for a slot of thirteen: no word fits even before any run starts. The result
    // must therefore name the slot that is empty, here slot 0, held in an optional so that it
    // differs from no slot at all.
    const std::vector<ScoredWord> none = {{"ABCDEFGHIJKL", 90}};
    const WordIndex noneIndex(none, allLengths());
    const auto empty = fillBestOfRuns(c.grid, c.slots, noneIndex, 0, forever);
    EXPECT_EQ(empty.outcome, FillResult::NoFill);
    EXPECT_EQ(empty.emptied, std::optional<std::size_t>{0});
}

namespace {

// The session's fill as the commands use it: the grid, its slots, one
// session on the words.
GridFill sessionFill(const GridSession& session, const RandomCase& c, std::uint64_t seed,
                     std::size_t jobs)
{
    // The seed and the number of jobs are the only settings changed, so two calls that differ in
    // jobs alone must give the same squares.
    FillRequest request;
    request.seed = seed;
    request.jobs = jobs;
    return session.fill(c.grid, c.slots, request);
}

} // namespace

TEST(GridSessionFill, NoFillExactlyWhenNoneExistsAndTheSameFillOnOneThreadOrTwelve)
{
    int filled = 0, none = 0, parted = 0;
    forEachRandomGrid(
        6161, 80,
        [&](int round, const RandomCase& c, const std::vector<std::string>& words, const WordIndex&,
            GridDomains& domains) {
            const auto seed = static_cast<std::uint64_t>(round % 4);
            const auto list = scored(words);
            const GridSession session(WordIndex(list, allLengths()));
            const GridFill one = sessionFill(session, c, seed, 1);
            ASSERT_NE(one.outcome, GridFill::Outcome::TimedOut) << c.text;
            std::set<std::string> used;
            for (std::size_t i = 0; i < c.slots.size(); ++i)
                if (domains.isGiven(i))
                    used.insert(slotText(c.grid, c.slots[i]));
            std::string squares(c.grid.squares.begin(), c.grid.squares.end());
            const bool exists = someFill(c.grid, c.slots, words, 0, squares, used);
            // The set holds a given text once however many slots have it, so fewer texts than
            // fully given slots means a repeat: two slots given AB make one text against two
            // slots. The exhaustive search lets given entries pass unchecked, so this has to be
            // found separately.
            const bool repeated =
                used.size() < static_cast<std::size_t>(std::count_if(
                                  c.slots.begin(), c.slots.end(),
                                  [&](const Slot& s) {
                                      return slotText(c.grid, s).find(Empty) == std::string::npos;
                                  }));
            ASSERT_EQ(one.outcome == GridFill::Outcome::Filled, exists && !repeated) << c.text;
            // Counts grids that fall into more than one part, so that the bound at the end shows
            // the joining of separately filled parts was tested too.
            parted += gridParts(c.grid, c.slots).size() > 1;
            if (one.outcome != GridFill::Outcome::Filled) {
                ++none;
                // A refusal needs a ground: a slot left without words, an entry given twice, or
                // the exhaustive search finding no fill either.
                EXPECT_TRUE(one.emptied || one.repeated || !exists) << c.text;
                return;
            }
            ++filled;
            // Every slot a word of the list or given, no entry twice, every
            // letter given kept.
            std::set<std::string> entries;
            for (const Slot& slot : c.slots) {
                const std::string entry = slotText(one.grid, slot);
                EXPECT_EQ(entry.find(Empty), std::string::npos) << gridText(one.grid);
                EXPECT_TRUE(slotText(c.grid, slot).find(Empty) == std::string::npos ||
                            std::binary_search(words.begin(), words.end(), entry))
                    << entry;
                EXPECT_TRUE(entries.insert(entry).second) << entry << " twice in\n"
                                                          << gridText(one.grid);
            }
            for (std::size_t q = 0; q < c.grid.squares.size(); ++q) {
                if (c.grid.squares[q] != Empty) {
                    EXPECT_EQ(one.grid.squares[q], c.grid.squares[q]);
                }
            }
            // The fill on one thread has been checked in full by now, so equal squares are enough
            // to vouch for the run with twelve jobs.
            EXPECT_EQ(sessionFill(session, c, seed, 12).grid.squares, one.grid.squares)
                << c.text << "the same fill on one thread or twelve";
        });
    EXPECT_GT(filled, 20);
    EXPECT_GT(none, 10);
    EXPECT_GT(parted, 5) << "grids of separate parts";
}

TEST(GridSessionFill, APartThatRunsOutForWantOfAWordTheOthersTookFillsWithThemAfterAll)
{
    // 1A takes AB, the best word, if it fills first; then 3A has none left:
    // filled together, 1A takes CD.
    const std::vector<ScoredWord> list = {{"AB", 90}, {"CD", 40}};
    const RandomCase c = caseOf("..#A.\n");
    // The block divides the row into two parts without a common square. If they counted as one,
    // the test would pass without ever reaching the case it is meant for.
    ASSERT_EQ(gridParts(c.grid, c.slots).size(), 2u);
    const GridFill fill = sessionFill(GridSession(WordIndex(list, allLengths())), c, 0, 1);
    ASSERT_EQ(fill.outcome, GridFill::Outcome::Filled);
    // The slot with the given A can only be AB, so the other one has to give up the better word
    // and settle for CD, 40 instead of 90.
    EXPECT_EQ(gridText(fill.grid), "CD#AB\n");
}
