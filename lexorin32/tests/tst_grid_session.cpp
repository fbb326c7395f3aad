// The grid session as a window uses it: candidates with the letters forced,
// entries given twice, fills of chosen squares, threads, cancels, and the
// word options.
#include "format/MainDicFormat.h"
#include "grid/GridSession.h"
#include "grid/GridText.h"
#include "grid/GridWordList.h"
#include "grid/Slots.h"
#include "matching/CompiledDictionary.h"
#include "matching/Word.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <sys/resource.h>

namespace {

using namespace lexorin32;

struct Problem
{
    Grid grid;
    std::vector<Slot> slots;
};

Problem problemOf(const std::string& text)
{
    Problem p;
    p.grid = std::get<Grid>(readGridText(text));
    p.slots = std::get<std::vector<Slot>>(findSlots(p.grid));
    return p;
}

GridSession sessionOf(const std::vector<ScoredWord>& words)
{
    return GridSession(WordIndex(words, std::vector<bool>(MaxWordLength + 1, true)));
}

std::string entryOf(const Grid& grid, const Slot& slot)
{
    std::string text;
    for (const int q : slot.squares)
        text.push_back(grid.squares[static_cast<std::size_t>(q)]);
    return text;
}

// Every slot a word of the list or given, no entry twice, given letters kept.
void expectValidFill(const Problem& p, const Grid& filled, const std::set<std::string>& words)
{
    std::set<std::string> seen;
    for (const Slot& slot : p.slots) {
        const std::string entry = entryOf(filled, slot);
        const std::string before = entryOf(p.grid, slot);
        const bool given = before.find(Empty) == std::string::npos;
        EXPECT_TRUE(given || words.count(entry)) << entry;
        EXPECT_TRUE(seen.insert(entry).second) << entry << " twice";
    }
    for (std::size_t q = 0; q < p.grid.squares.size(); ++q) {
        if (p.grid.squares[q] != Empty) {
            EXPECT_EQ(filled.squares[q], p.grid.squares[q]);
        }
    }
}

const std::vector<ScoredWord> threeLetters = {{"CAT", 90}, {"COW", 80}, {"ARE", 70}, {"ORE", 60},
                                              {"TED", 50}, {"WED", 40}, {"CAR", 30}, {"ACE", 20},
                                              {"TEA", 10}, {"EAR", 5},  {"ATE", 5},  {"RAT", 5}};

std::set<std::string> textsOf(const std::vector<ScoredWord>& words)
{
    std::set<std::string> texts;
    for (const ScoredWord& w : words)
        texts.insert(std::string(w.text));
    return texts;
}

TEST(GridSession, CandidatesBestFirstWithTheLettersTheCrossingsForce)
{
    const GridSession session = sessionOf(threeLetters);
    // 1A C?? crosses 1D ?A? only where 1D's first letter is C: C, then A.
    const Problem p = problemOf("C.T\n.##\n.##\n");
    const GridCandidates c = session.candidates(p.grid, p.slots);
    ASSERT_TRUE(c.fillable());
    ASSERT_EQ(c.slotCount(), 2u);
    EXPECT_FALSE(c.isGiven(0));
    const auto across = c.list(0);
    ASSERT_EQ(across.size(), 1u);
    EXPECT_EQ(across[0].text, "CAT");
    EXPECT_EQ(across[0].score, 90);
    // 1D is C??: best first, then as many as asked for.
    const auto down = c.list(1);
    ASSERT_EQ(down.size(), 3u);
    EXPECT_EQ(down[0].text, "CAT");
    EXPECT_EQ(down[1].text, "COW");
    EXPECT_EQ(down[2].text, "CAR");
    EXPECT_EQ(c.list(1, 1).size(), 1u);
    EXPECT_EQ(c.count(1), 3u);
    // The A of CAT is forced on the empty square between C and T.
    EXPECT_EQ(c.forced(1), 'A');
    EXPECT_EQ(c.forced(0), 0) << "a given letter is no forced one";
    EXPECT_EQ(c.forced(3), 0) << "O or A";
    EXPECT_EQ(c.letters(3), (1u << ('O' - 'A')) | (1u << ('A' - 'A')));
}

TEST(GridSession, TwoSlotsGivenOneEntryBreakTheRuleOfNoEntryTwice)
{
    const GridSession session = sessionOf(threeLetters);
    const Problem p = problemOf("CAT\n.#.\nCAT\n");
    const GridCandidates c = session.candidates(p.grid, p.slots);
    EXPECT_FALSE(c.fillable());
    ASSERT_TRUE(c.repeated());
    EXPECT_EQ(p.slots[c.repeated()->first].name(), "1A");
    EXPECT_EQ(p.slots[c.repeated()->second].name(), "3A");
    const GridFill f = session.fill(p.grid, p.slots);
    EXPECT_EQ(f.outcome, GridFill::Outcome::NoFill);
    ASSERT_TRUE(f.repeated);
    EXPECT_EQ(*f.repeated, *c.repeated());
    EXPECT_EQ(gridText(f.grid), "CAT\n.#.\nCAT\n") << "nothing written";
}

TEST(GridSession, FillOfChosenSquaresKeepsEveryOtherSquare)
{
    const GridSession session = sessionOf(threeLetters);
    // Only the top row may change: the rest stays empty, and the top row's
    // letters still fit words of the down slots.
    const Problem p = problemOf("...\n...\n...\n");
    FillRequest request;
    request.mayChange = {true, true, true, false, false, false, false, false, false};
    const GridFill f = session.fill(p.grid, p.slots, request);
    ASSERT_EQ(f.outcome, GridFill::Outcome::Filled);
    const std::string text = gridText(f.grid);
    EXPECT_EQ(text.substr(4), "...\n...\n") << text;
    EXPECT_TRUE(textsOf(threeLetters).count(text.substr(0, 3))) << text;
    // A chosen square that holds a letter may get another; an unchosen one
    // keeps its letter.
    const Problem lettered = problemOf("EAR\n...\n...\n");
    request.mayChange = {true, false, false, false, false, false, false, false, false};
    const GridFill g = session.fill(lettered.grid, lettered.slots, request);
    ASSERT_EQ(g.outcome, GridFill::Outcome::Filled);
    EXPECT_EQ(gridText(g.grid).substr(1), "AR\n...\n...\n");
}

TEST(GridSession, SameSeedSameFillWhateverTheThreadsAndACancelEndsTheFill)
{
    const GridSession session = sessionOf(threeLetters);
    const Problem p = problemOf("...\n...\n...\n");
    FillRequest one, many;
    one.jobs = 1;
    many.jobs = 12;
    const GridFill a = session.fill(p.grid, p.slots, one);
    const GridFill b = session.fill(p.grid, p.slots, many);
    ASSERT_EQ(a.outcome, GridFill::Outcome::Filled);
    ASSERT_EQ(b.outcome, GridFill::Outcome::Filled);
    EXPECT_EQ(a.grid.squares, b.grid.squares);
    expectValidFill(p, a.grid, textsOf(threeLetters));

    std::atomic<bool> cancel{true};
    FillRequest cancelled;
    cancelled.cancel = &cancel;
    const GridFill c = session.fill(p.grid, p.slots, cancelled);
    EXPECT_EQ(c.outcome, GridFill::Outcome::Cancelled);
    EXPECT_EQ(c.grid.squares, p.grid.squares);
}

TEST(GridWordOptions, KeepWhatTheOptionsAllow)
{
    GridWordOptions options;
    options.minScore = 40;
    options.noNames = true;
    options.banned = {"CAT"};
    EXPECT_TRUE(options.keeps("DOG", {50, 0}));
    EXPECT_FALSE(options.keeps("DOG", {39, 0}));
    EXPECT_FALSE(options.keeps("BOB", {90, NameFlag}));
    EXPECT_TRUE(options.keeps("ATHOME", {90, MultiwordFlag}));
    EXPECT_FALSE(options.keeps("CAT", {90, 0}));
    options.noMultiword = true;
    EXPECT_FALSE(options.keeps("ATHOME", {90, MultiwordFlag}));
}

// The real main dictionary's words, every length, as a window holds them.
const GridSession& realSession()
{
    static const GridSession session = [] {
        auto image = MainDicImage::read(LEXORIN_REAL_MAIN_DIC);
        EXPECT_TRUE(image.has_value());
        const CompiledDictionary dictionary(std::move(*image));
        return GridSession(
            gatherGridWords(dictionary, nullptr, {}, std::vector<bool>(MaxWordLength + 1, true)));
    }();
    return session;
}

TEST(GridSession, ACancelFromAnotherThreadEndsALongFill)
{
    // An open 7x7 takes seconds; the cancel comes long before.
    std::string open;
    for (int r = 0; r < 7; ++r)
        open += ".......\n";
    const Problem seven = problemOf(open);
    std::atomic<bool> cancel{false};
    FillRequest request;
    request.cancel = &cancel;
    std::thread canceller([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        cancel = true;
    });
    const GridFill fill = realSession().fill(seven.grid, seven.slots, request);
    canceller.join();
    EXPECT_EQ(fill.outcome, GridFill::Outcome::Cancelled);
}

TEST(GridSession, SixtyFourBySixtyFourGridsFillWithinTheirMemory)
{
    // Open squares five by five between walls of blocks; and a lattice of
    // seven-letter entries, every other square checked.
    std::string walls, lattice;
    for (int r = 0; r < 64; ++r) {
        for (int c = 0; c < 64; ++c) {
            walls.push_back(r % 6 == 5 || c % 6 == 5 ? Block : Empty);
            lattice.push_back(r % 2 == 0                       ? (c % 8 == 7 ? Block : Empty)
                              : c % 2 == 1 || (r + c) % 8 == 7 ? Block
                                                               : Empty);
        }
        walls.push_back('\n');
        lattice.push_back('\n');
    }
    for (const std::string& text : {walls, lattice}) {
        const Problem p = problemOf(text);
        FillRequest request;
        request.deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        const GridFill fill = realSession().fill(p.grid, p.slots, request);
        EXPECT_NE(fill.outcome, GridFill::Outcome::OutOfMemory);
        EXPECT_NE(fill.outcome, GridFill::Outcome::NoFill);
#ifndef LEXORIN_SANITIZED // a sanitizer's shadow memory counts as resident
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        EXPECT_LT(usage.ru_maxrss, 200 * 1024) << "KB at the peak";
#endif
    }
}

} // namespace
