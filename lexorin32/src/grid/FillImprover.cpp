#include "grid/FillImprover.h"

#include "grid/Filler.h"
#include "grid/GridDomains.h"
#include "grid/SlotRefit.h"

#include <algorithm>

namespace lexorin32 {

namespace {

// Refits rarely go past a few turns before nothing is raised; the cap only
// bounds a long run of tiny raises.
constexpr std::size_t RefitTurns = 100;
// Entries below this score are rare ones: around them the best refill is
// worth its search (the scores of most grids' weakest entries lie between
// 40 and 60, where the first better refill seldom lifts them far).
constexpr int RareScore = 50;

int scoreOf(const std::vector<Slot>& slots, const WordIndex& index,
            const std::vector<std::size_t>& words, std::size_t slot)
{
    return index.score(slots[slot].length(), words[slot]);
}

} // namespace

void improveFill(const Grid& grid, const std::vector<Slot>& slots, const WordIndex& index,
                 const std::vector<bool>& given, std::vector<std::size_t>& words,
                 std::uint64_t seed, const FillStop& stop, const RaiseLimits& limits)
{
    std::vector<std::size_t> open;
    for (std::size_t i = 0; i < slots.size(); ++i)
        if (!given[i])
            open.push_back(i);
    // Which slots run through each square.
    std::vector<std::vector<std::size_t>> through(grid.squares.size());
    for (std::size_t i = 0; i < slots.size(); ++i)
        for (const int q : slots[i].squares)
            through[static_cast<std::size_t>(q)].push_back(i);

    // Rounds go through the entries, lowest first, again and again, and stop
    // once half a turn has raised nothing: the rounds after that seldom do.
    const auto rounds = static_cast<std::size_t>(limits.turns * static_cast<double>(open.size()));
    // Each fill, the first and every raised one, is polished by exchanging
    // single entries and their crossings, which is exact and cheap.
    SlotRefit(grid, slots, index, given, words).refitAll(RefitTurns, &stop);
    std::size_t sinceRaised = 0;
    std::uint64_t work = 0;
    std::vector<bool> cleared(slots.size());
    for (std::size_t round = 0; round < rounds; ++round) {
        if (stop.reached() || open.empty() || 2 * sinceRaised >= open.size() ||
            (limits.work != 0 && work >= limits.work))
            return;
        ++sinceRaised;
        std::vector<std::size_t> order = open;
        std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            return scoreOf(slots, index, words, a) < scoreOf(slots, index, words, b);
        });
        const std::size_t target = order[round % order.size()];
        std::fill(cleared.begin(), cleared.end(), false);
        // The target, the slots that cross it, and the slots that cross
        // those: enough room for its crossings to change as well.
        cleared[target] = true;
        std::vector<std::size_t> ring{target};
        for (int step = 0; step < 2; ++step) {
            std::vector<std::size_t> next;
            for (const std::size_t slot : ring)
                for (const int q : slots[slot].squares)
                    for (const std::size_t other : through[static_cast<std::size_t>(q)])
                        if (!given[other] && !cleared[other]) {
                            cleared[other] = true;
                            next.push_back(other);
                        }
            ring = std::move(next);
        }

        // The grid as filled, less the squares, not given, that lie in cleared
        // slots only.
        Grid part = grid;
        for (const std::size_t i : open) {
            const std::string_view word = index.word(slots[i].length(), words[i]);
            for (std::size_t p = 0; p < word.size(); ++p)
                part.squares[static_cast<std::size_t>(slots[i].squares[p])] = word[p];
        }
        for (std::size_t q = 0; q < part.squares.size(); ++q)
            if (grid.squares[q] == Empty && !through[q].empty() &&
                std::all_of(through[q].begin(), through[q].end(),
                            [&](std::size_t i) { return cleared[i]; }))
                part.squares[q] = Empty;

        GridDomains domains(part, slots, index);
        // A cleared slot whose every square another slot keeps stands whole in
        // the part grid: it is given there, keeps its word and has no index in
        // the refill.
        for (const std::size_t i : open)
            if (cleared[i] && domains.isGiven(i))
                cleared[i] = false;
        int before = 0;
        for (const std::size_t i : open)
            if (cleared[i])
                before += scoreOf(slots, index, words, i);
        // A rare target is worth the search for the best refill; for the
        // others the first better one will do, and is much quicker.
        const FillResult refill =
            scoreOf(slots, index, words, target) < RareScore
                ? bestFill(domains, before, seed + round + 1, stop, limits.bestRefillDeadEnds)
                : fillGrid(domains, seed + round + 1, stop, limits.refillDeadEnds);
        work += domains.work();
        if (refill.outcome != FillResult::Filled)
            continue;
        int after = 0;
        for (const std::size_t i : open)
            if (cleared[i])
                after += index.score(slots[i].length(), refill.words[i]);
        if (after <= before)
            continue;
        for (const std::size_t i : open)
            if (cleared[i])
                words[i] = refill.words[i];
        SlotRefit(grid, slots, index, given, words).refitAll(RefitTurns, &stop);
        sinceRaised = 0;
    }
}

} // namespace lexorin32
