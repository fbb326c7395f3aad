// Raises the scores of a fill. Round after round the entry with the lowest
// score and the entries that cross it are cleared and filled afresh, common
// words first (Filler.h), around a rare entry by the best refill a short
// search finds, the rest of the grid kept as it is; the new entries
// stay when their scores add up to more than the old ones, and each fill kept
// is polished entry by entry with its crossings (SlotRefit.h). The rounds are
// counted, so that a seed gives the same fill; the deadline only stops them.
#pragma once

#include "grid/FillStop.h"
#include "grid/Grid.h"
#include "grid/Slots.h"
#include "grid/WordIndex.h"

#include <cstdint>
#include <vector>

namespace lexorin32 {

// How long a raise goes on: the rounds, as turns over the entries, and the
// dead ends a refill may meet (a refill that finds nothing soon is given up:
// most of them either find better words quickly or not at all), or one that
// looks for the best refill around a rare entry.
struct RaiseLimits
{
    double turns = 3;
    std::uint64_t refillDeadEnds = 300;
    std::uint64_t bestRefillDeadEnds = 150;
    // The work (GridDomains::work) its refills may do in all; 0 for no end.
    std::uint64_t work = 0;
};

// words: the word of each slot that is not given, as FillResult has them;
// given: which slots are given.
void improveFill(const Grid& grid, const std::vector<Slot>& slots, const WordIndex& index,
                 const std::vector<bool>& given, std::vector<std::size_t>& words,
                 std::uint64_t seed, const FillStop& stop, const RaiseLimits& limits = {});

} // namespace lexorin32
