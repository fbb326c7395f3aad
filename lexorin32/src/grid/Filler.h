// Fills a grid: every slot a word, no word twice. A depth-first search keeps
// the domains arc consistent after every choice (GridDomains.h), takes the
// slot with the fewest words left first (ties to the slot that ran out most
// often), and tries its words best first: common words before rare ones, and
// of a slot's best words the one that leaves its crossings the most room,
// weighed with its score. It
// restarts now and then with a larger budget of dead ends, letting a seeded
// random draw pass over some of the best words, so that one bad early choice
// does not hold it for long. The same seed takes the same path: the deadline
// only stops it, as does the most dead ends it may meet.
#pragma once

#include "grid/FillStop.h"
#include "grid/GridDomains.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace lexorin32 {

struct FillResult
{
    enum Outcome
    {
        Filled,
        NoFill,  // every choice was tried, or a slot had no word from the start
        TimedOut // or met its most dead ends
    };
    Outcome outcome = NoFill;
    // Filled: the word of each slot that is not given (an index among the
    // words of its length).
    std::vector<std::size_t> words;
    // NoFill: the slot that had no word left before any choice, if one did.
    std::optional<std::size_t> emptied;
};

// maxDeadEnds: how many dead ends the whole search may meet. settled: the
// floors it starts from, as settleFloors gave them for these domains (else
// it settles them itself); reached: where the floors were when it filled.
FillResult fillGrid(GridDomains& domains, std::uint64_t seed, const FillStop& stop,
                    std::uint64_t maxDeadEnds = ~std::uint64_t{0},
                    const std::vector<std::size_t>* settled = nullptr,
                    std::vector<std::size_t>* reached = nullptr,
                    std::vector<double>* weights = nullptr);

// The floors of a fill: each slot starts with the words that score at least
// floorScore(level) (level 0 the highest, the last one 0). settleFloors
// lowers the levels given, slot by slot, until the consistent domains at
// those floors leave every slot a word; the domains are left as they were.
std::uint8_t floorScore(std::size_t level);
std::vector<std::size_t> settleFloors(GridDomains& domains, std::vector<std::size_t> level,
                                      const FillStop& stop = {});

// The fill whose scores, over the slots that are not given, add up to the
// most, as far as `maxDeadEnds` dead ends can tell: a search that keeps the
// best fill met and cuts every branch whose best words could not add up to
// more. Only fills that add up to more than `toBeat` count. Filled with the
// best fill met, or NoFill (none better exists, or none was met) or TimedOut.
FillResult bestFill(GridDomains& domains, int toBeat, std::uint64_t seed, const FillStop& stop,
                    std::uint64_t maxDeadEnds);

} // namespace lexorin32
