// Fills a grid without blocks, where every across slot crosses every down
// slot. Choosing whole words (Filler.h) stalls there: each word fixes a
// letter of every crossing slot, and the arc-consistent domains of thousands
// of words cost much to keep while pruning little. This search goes square
// by square in reading order instead, each slot a node of a trie of its
// words' prefixes (PrefixTrie.h); after each letter the slots through the
// square, and those whose squares that narrows, are checked against their
// tries, so that a slot that can no longer be a word, or only one already
// used, stops the search early. Its runs take seeded turns among the best
// letters and meet a counted number of squares, more round after round; in
// their fixed order they go to threads as threads come free, and the first
// in that order that succeeds wins, so the seed alone decides the fill. The
// deadline only stops it.
#pragma once

#include "grid/FillStop.h"
#include "grid/Filler.h"
#include "grid/GridDomains.h"
#include "grid/Slots.h"
#include "grid/WordIndex.h"

#include <cstdint>
#include <vector>

namespace lexorin32 {

// A grid this search is for: one without blocks.
bool suitsDenseFill(const Grid& grid);

// domains: the grid's, made consistent; the search starts from its letters.
// NoFill when a run searched every choice; TimedOut at the deadline or when
// every round was spent (the word-by-word filler may then go on).
FillResult fillDenseGrid(const Grid& grid, const std::vector<Slot>& slots, const WordIndex& words,
                         const GridDomains& domains, std::uint64_t seed, const FillStop& stop,
                         std::size_t threads = 1);

} // namespace lexorin32
