// Fills a grid part by part. Slots that share no empty square with one
// another's part fill independently, but for the rule of no word twice: a
// grid of separate corners, or of open squares between walls of blocks,
// fills one part after another, each taking none of the words the parts
// before it took, each search no deeper than its part. Should a part then
// find no fill, though it has one with the words the others took still
// free, the grid is filled whole instead, so that "no fill" still means
// that there is none.
//
// A grid without blocks is searched letter by letter first
// (DenseGridFiller.h), the word-by-word filler taking what that leaves;
// others are filled several ways at once (FillPortfolio.h).
#pragma once

#include "grid/FillStop.h"
#include "grid/Filler.h"
#include "grid/Grid.h"
#include "grid/Slots.h"
#include "grid/WordIndex.h"

#include <cstdint>
#include <vector>

namespace lexorin32 {

// The parts: each the slots, not given, linked by the empty squares they
// share, in the order of their first slot.
std::vector<std::vector<std::size_t>> gridParts(const Grid& grid, const std::vector<Slot>& slots);

// As fillBestOfRuns (FillPortfolio.h) says of its result. `dense`: whether a
// grid without blocks may be searched letter by letter (every square of it
// in the slots given).
FillResult fillByParts(const Grid& grid, const std::vector<Slot>& slots, const WordIndex& words,
                       std::uint64_t seed, const FillStop& stop, std::size_t threads,
                       bool dense = true);

} // namespace lexorin32
