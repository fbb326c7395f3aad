// Solves a set of equations over scored entries: every way to give each
// pattern an entry such that the variables take the same runs throughout and
// the constraints hold, ranked (RankedAnswers.h).
//
// The search binds one pattern at a time, always the one with the fewest
// entries left that could spell it: those that start or end with the
// letters already known (EntryIndex.h), or that spell it whole. Lining a
// pattern up with an entry binds its variables one by one
// (PatternAlignment.h); each run is checked against the constraints
// (ConstraintModel.h) and against the patterns still open, which must keep
// some entry that starts and ends as the run makes them.
//
// For the best N, the search runs first over the best-scoring entries only,
// then over more at a time: once N answers come from entries that all score
// at least some floor, no answer with an entry below it can be among the
// best. Within a pass, once N answers are kept, no entry scoring below the
// weakest of them is tried again.
#pragma once

#include "wordplay/EntryIndex.h"
#include "wordplay/Equations.h"
#include "wordplay/RankedAnswers.h"

#include <chrono>
#include <cstddef>
#include <span>
#include <utility>

namespace lexorin32 {

struct SolveLimits
{
    std::size_t limit = 100; // the best N answers; 0 for all
    bool variables = false;  // answers that differ in their variables only are different
    std::chrono::steady_clock::time_point deadline = std::chrono::steady_clock::time_point::max();
    std::size_t memory = std::size_t{256} << 20; // for the answers and the search's own records
};

enum class SolveOutcome
{
    Complete,   // every answer that could rank among the best was found
    OutOfTime,  // the deadline passed first: the answers are those found so far
    OutOfMemory // the memory ran out first: likewise
};

// `entries`: ascending, each once.
SolveOutcome solveEquations(const Equations& equations, std::span<const ScoredEntry> entries,
                            const SolveLimits& limits, RankedAnswers& answers);

// The shortest and the longest entry any pattern can spell: no other entry
// need be read. An empty range (first > second) when none can.
std::pair<std::size_t, std::size_t> entryLengths(const Equations& equations);

} // namespace lexorin32
