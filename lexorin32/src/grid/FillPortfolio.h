// Fills a grid several ways and keeps the best: runs with seeds of their
// own, every other one holding the long entries to common words from the
// start, each filled (Filler.h) and polished entry by entry (SlotRefit.h);
// the few that score the most are then raised (FillImprover.h). A grid's long
// entries decide much of its quality but are fixed by the first choices,
// which a later raise seldom undoes; runs that start apart end apart. The
// runs share what does not depend on their seed: the consistent domains and
// the floors of scores they start from.
//
// The runs may go on threads of their own, but each is decided by its seed
// and counted dead ends alone, and the winner is the raised fill whose scores
// add up to the most, the first in the runs' order on a tie: the seed alone
// decides the fill whenever every run ends within the deadline.
#pragma once

#include "grid/FillStop.h"
#include "grid/Filler.h"
#include "grid/Grid.h"
#include "grid/Slots.h"
#include "grid/WordIndex.h"

#include <cstdint>
#include <vector>

namespace lexorin32 {

struct FillPortfolioSize
{
    std::size_t runs = 8;   // fills found
    std::size_t raised = 2; // of them, raised in full
};

// Filled with the best run's raised fill; NoFill when a run that held no
// entry to common words found that no fill exists (emptied as Filler.h
// says); TimedOut when no run filled the grid in time.
FillResult fillBestOfRuns(const Grid& grid, const std::vector<Slot>& slots, const WordIndex& words,
                          std::uint64_t seed, const FillStop& stop, std::size_t threads = 1,
                          const FillPortfolioSize& size = {});

} // namespace lexorin32
