/*
 * Splits the slots into groups that no empty square links, then fills the groups in turn on a
 * working copy of the grid, where each finished group's letters make its slots count as given for
 * the next. Slots are renumbered for each group's search, so its results are mapped back to the
 * caller's indices. A grid of one group, or of none, skips all this and is filled whole, as is one
 * where a later group fails only after earlier ones took their words.
 */
#include "grid/FillParts.h"

#include "grid/DenseGridFiller.h"
#include "grid/FillImprover.h"
#include "grid/FillPortfolio.h"
#include "grid/GridDomains.h"
#include "matching/Word.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace lexorin32 {

namespace {

// One part, or the whole grid, filled.
FillResult fillPart(const Grid& grid, const std::vector<Slot>& slots, const WordIndex& words,
                    std::uint64_t seed, const FillStop& stop, std::size_t threads, bool dense,
                    const FillPortfolioSize& size = {})
{
    if (dense && suitsDenseFill(grid)) {
        GridDomains domains(grid, slots, words);
        // Taken before makeConsistent narrows the domains, so that improveFill leaves alone just
        // the slots the grid itself gives.
        const std::vector<bool> given = domains.givenSlots();
        FillResult result;
        result.outcome = FillResult::TimedOut;
        if (domains.makeConsistent())
            result = fillDenseGrid(grid, slots, words, domains, seed, stop, threads);
        else
            result.emptied = domains.emptied(), result.outcome = FillResult::NoFill;
        // TimedOut has two causes: the deadline, or the dense search spending its rounds. Only
        // after the second is there time left to search word by word, from the same consistent
        // domains.
        if (result.outcome == FillResult::TimedOut && !stop.reached())
            result = fillGrid(domains, seed, stop);
        if (result.outcome == FillResult::Filled)
            improveFill(grid, slots, words, given, result.words, seed, stop);
        return result;
    }
    return fillBestOfRuns(grid, slots, words, seed, stop, threads, size);
}

} // namespace

std::vector<std::vector<std::size_t>> gridParts(const Grid& grid, const std::vector<Slot>& slots)
{
    // Union-find over the slots, joined at every empty square they share.
    std::vector<std::size_t> root(slots.size());
    std::iota(root.begin(), root.end(), 0);
    const auto find = [&](std::size_t i) {
        // Each step also points a slot at its grandparent, which shortens the path for later
        // lookups.
        while (root[i] != i)
            i = root[i] = root[root[i]];
        return i;
    };
    const auto through = slotsThrough(grid, slots);
    for (std::size_t q = 0; q < grid.squares.size(); ++q) {
        // A lettered square joins nothing: its letter is fixed, so the slots crossing there don't
        // constrain each other through it. A negative slot means that no slot runs that way.
        if (grid.squares[q] != Empty || through[q][0].slot < 0 || through[q][1].slot < 0)
            continue;
        const std::size_t a = find(static_cast<std::size_t>(through[q][0].slot));
        const std::size_t b = find(static_cast<std::size_t>(through[q][1].slot));
        // The smaller index stays the root: joining slots 2 and 5, then 5 and 7, leaves all three
        // under 2.
        root[std::max(a, b)] = std::min(a, b);
    }
    std::vector<std::vector<std::size_t>> parts;
    std::vector<std::size_t> partOf(slots.size(), ~std::size_t{0});
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (isGiven(grid, slots[i]))
            continue;
        const std::size_t r = find(i);
        // partOf is indexed by root and holds ~0 until the first open slot of that root opens its
        // part.
        if (partOf[r] == ~std::size_t{0}) {
            partOf[r] = parts.size();
            parts.emplace_back();
        }
        parts[partOf[r]].push_back(i);
    }
    return parts;
}

FillResult fillByParts(const Grid& grid, const std::vector<Slot>& slots, const WordIndex& words,
                       std::uint64_t seed, const FillStop& stop, std::size_t threads, bool dense)
{
    const auto parts = gridParts(grid, slots);
    if (parts.size() <= 1)
        return fillPart(grid, slots, words, seed, stop, threads, dense);

    // Many parts fill fewer ways each, as much work in all as one grid.
    FillPortfolioSize size;
    // 12 runs over 3 parts would give 4 each, over 10 parts the least, 2.
    size.runs = std::max<std::size_t>(2, size.runs / parts.size());
    size.raised = std::min(size.raised, size.runs);
    FillResult whole;
    whole.outcome = FillResult::Filled;
    // Given slots keep index 0 here, which names no word of theirs; readers must skip them.
    whole.words.assign(slots.size(), 0);
    Grid filled = grid;
    std::vector<std::size_t> given;
    for (std::size_t i = 0; i < slots.size(); ++i)
        if (isGiven(grid, slots[i]))
            given.push_back(i);
    std::vector<std::size_t> done; // the slots of the parts filled so far
    for (std::size_t n = 0; n < parts.size(); ++n) {
        const auto& part = parts[n];
        // The part, with every slot whose word is known for the rule of no
        // word twice: those given, and those of the parts before.
        std::vector<Slot> partSlots;
        std::vector<std::size_t> from;
        // The part must come first: the copying below relies on result.words[j] belonging to
        // part[j].
        for (const std::vector<std::size_t>* list :
             std::array<const std::vector<std::size_t>*, 3>{&part, &given, &done})
            for (const std::size_t i : *list) {
                partSlots.push_back(slots[i]);
                from.push_back(i);
            }
        FillResult result =
            fillPart(filled, partSlots, words, seed + n, stop, threads, false, size);
        if (result.outcome == FillResult::TimedOut)
            return result;
        if (result.outcome == FillResult::NoFill) {
            // The first part competed with given words only, so its failure holds for the whole
            // grid.
            if (n == 0) {
                if (result.emptied)
                    result.emptied = from[*result.emptied];
                return result;
            }
            // Without the words the parts before took, would it fill?
            std::vector<Slot> alone;
            for (const std::size_t i : part)
                alone.push_back(slots[i]);
            for (const std::size_t i : given)
                alone.push_back(slots[i]);
            // Uses the original grid and leaves out the slots in done, so an emptied domain here
            // owes nothing to the earlier parts' choices.
            GridDomains domains(grid, alone, words);
            if (!domains.makeConsistent()) {
                result.emptied = part[*domains.emptied()];
                return result;
            }
            // Consistent domains don't prove a fill exists, so the whole grid is searched afresh
            // and the parts' words are dropped.
            return fillPart(grid, slots, words, seed, stop, threads, dense);
        }
        for (std::size_t j = 0; j < part.size(); ++j) {
            const std::size_t i = part[j];
            whole.words[i] = result.words[j];
            const std::string_view word = words.word(slots[i].length(), result.words[j]);
            for (std::size_t p = 0; p < word.size(); ++p)
                filled.squares[static_cast<std::size_t>(slots[i].squares[p])] = word[p];
        }
        // From here on these slots are passed along with their letters, which keeps later parts
        // from reusing their words.
        done.insert(done.end(), part.begin(), part.end());
    }
    return whole;
}

} // namespace lexorin32
