// Fills a grid several ways at once and keeps the best: runs with seeds of
// their own, half of them holding the long entries to common words from the
// start, each filled (Filler.h) and raised (FillImprover.h) on a thread of
// its own. A grid's long entries decide much of its quality but are fixed
// by the first choices, which a later raise seldom undoes; runs that start
// apart end apart. The fill whose scores add up to the most wins, the first
// in the runs' fixed order on a tie, so the seed alone decides the fill
// whenever every run ends within the deadline.
#pragma once

#include "grid/FillStop.h"
#include "grid/Filler.h"
#include "grid/Grid.h"
#include "grid/Slots.h"
#include "grid/WordIndex.h"

#include <cstdint>
#include <vector>

namespace lexorin32 {

// The first run is the plain one: fillGrid and improveFill with seed * 6,
// so that the result scores no less than they would alone.
// Filled with the best run's raised fill; NoFill when a run that held no
// entry to common words found that no fill exists (emptied as Filler.h
// says); TimedOut when no run filled the grid in time.
FillResult fillBestOfRuns(const Grid& grid, const std::vector<Slot>& slots, const WordIndex& words,
                          std::uint64_t seed, const FillStop& stop, std::size_t threads = 1);

} // namespace lexorin32
