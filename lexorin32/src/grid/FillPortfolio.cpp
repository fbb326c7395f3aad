#include "grid/FillPortfolio.h"

#include "grid/FillImprover.h"
#include "grid/GridDomains.h"
#include "grid/OnThreads.h"
#include "grid/SlotRefit.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <numeric>
#include <optional>

namespace lexorin32 {

namespace {

// Entries this long count as long ones, and the least score they keep.
constexpr int LongEntry = 13;
constexpr std::uint8_t CommonScore = 60;
// What the searches of all runs at once may hold, beyond the shared start:
// the runs on threads of their own are as many as fit in it.
constexpr std::size_t RunsMemory = std::size_t{48} << 20;

// The short raise of every run, and the whole one of the best: each may do
// as much work as the runs' searches did, on average or in all, times this,
// and at least MinRaiseWork, so that a grid filled at once is still raised.
// Most whole raises end first where half a turn raises nothing; the work
// bounds those on grids whose searches work hard.
constexpr double QuickRaiseWork = 1;
constexpr double WholeRaiseWork = 2;
constexpr std::uint64_t MinRaiseWork = 2'000'000;

struct RunResult
{
    FillResult fill;
    int total = -1;         // of the fill polished, then raised
    std::uint64_t work = 0; // of its search
};

int totalOf(const std::vector<Slot>& slots, const WordIndex& words, const std::vector<bool>& given,
            const std::vector<std::size_t>& fill)
{
    int total = 0;
    for (std::size_t i = 0; i < slots.size(); ++i)
        if (!given[i])
            total += words.score(slots[i].length(), fill[i]);
    return total;
}

// A start the runs share: the grid's consistent domains, with the long
// entries held to common words or not, the floors settled for them, and
// (after the first run from it) the floors where a fill was found and the
// weights of the slots that ran out most.
struct Start
{
    std::optional<GridDomains> domains;
    std::vector<std::size_t> floors;
    std::vector<double> weights;
};

} // namespace

FillResult fillBestOfRuns(const Grid& grid, const std::vector<Slot>& slots, const WordIndex& words,
                          std::uint64_t seed, const FillStop& stop, std::size_t threads,
                          const FillPortfolioSize& size)
{
    FillResult none;
    GridDomains root(grid, slots, words);
    if (!root.makeConsistent(stop)) {
        if (stop.reached()) {
            none.outcome = FillResult::TimedOut;
            return none;
        }
        none.emptied = root.emptied();
        return none;
    }
    const std::vector<bool> given = root.givenSlots();
    const std::size_t runs = std::max<std::size_t>(size.runs, 1);

    // The plain start, and the one that holds the long entries to common
    // words where that leaves a fill possible (else every run is a plain one).
    std::array<Start, 2> starts;
    starts[0].domains.emplace(root);
    starts[0].floors =
        settleFloors(*starts[0].domains, std::vector<std::size_t>(slots.size(), 0), stop);
    {
        std::vector<std::uint8_t> least(slots.size(), 0);
        bool any = false;
        for (std::size_t i = 0; i < slots.size(); ++i)
            if (slots[i].length() >= LongEntry && !given[i]) {
                least[i] = CommonScore;
                any = true;
            }
        GridDomains held(root);
        if (any && held.keepScoring(least, stop)) {
            starts[1].domains.emplace(std::move(held));
            starts[1].floors =
                settleFloors(*starts[1].domains, std::vector<std::size_t>(slots.size(), 0), stop);
        }
    }
    const auto startOf = [&](std::size_t run) -> Start& {
        return starts[run % 2 == 1 && starts[1].domains ? 1 : 0];
    };

    // Every run fills from its start with a seed of its own and polishes its
    // fill entry by entry.
    std::vector<RunResult> results(runs);
    std::size_t runMemory = 0;
    const auto fillRun = [&](std::size_t i, bool first) {
        Start& start = startOf(i);
        GridDomains domains(*start.domains);
        RunResult& run = results[i];
        std::vector<std::size_t> reached = start.floors;
        std::vector<double> weights = start.weights;
        const std::uint64_t before = domains.work();
        run.fill = fillGrid(domains, seed * runs + i, stop, ~std::uint64_t{0}, &start.floors,
                            &reached, &weights);
        run.work = domains.work() - before;
        if (first) {
            start.floors = std::move(reached);
            start.weights = std::move(weights);
            runMemory = std::max(runMemory, domains.memory());
        }
        if (run.fill.outcome != FillResult::Filled)
            return;
        SlotRefit(grid, slots, words, given, run.fill.words).refitAll(100, &stop);
        run.total = totalOf(slots, words, given, run.fill.words);
    };
    // The first run of each start, alone, finds the floors at which a fill
    // turns up soon and which slots are hard; the others start from there,
    // side by side, as many at once as their memory allows.
    fillRun(0, true);
    // A plain run that searched every choice proves that there is no fill.
    if (results[0].fill.outcome == FillResult::NoFill || stop.reached())
        return results[0].fill;
    if (runs > 1 && starts[1].domains)
        fillRun(1, true);
    const std::size_t side = std::clamp<std::size_t>(
        RunsMemory / std::max<std::size_t>(runMemory, 1), 1, std::max<std::size_t>(threads, 1));
    std::atomic<std::size_t> next{starts[1].domains ? 2u : 1u};
    const auto fillRuns = [&] {
        for (std::size_t i; (i = next.fetch_add(1)) < runs;)
            fillRun(i, false);
    };
    runOnThreads(std::min(side, runs), fillRuns);
    if (stop.reached()) {
        none.outcome = FillResult::TimedOut;
        return none;
    }

    // A short raise of every fill tells better than its polished scores
    // which ones are worth the whole raise; then the best are raised in full.
    std::uint64_t fillWork = 0;
    for (const RunResult& r : results)
        fillWork += r.work;
    RaiseLimits quick;
    quick.turns = 0.5;
    quick.refillDeadEnds = 40;
    quick.bestRefillDeadEnds = 20;
    quick.work =
        std::max(MinRaiseWork,
                 static_cast<std::uint64_t>(QuickRaiseWork * static_cast<double>(fillWork / runs)));
    const std::size_t raised = std::min(std::max<std::size_t>(size.raised, 1), runs);
    RaiseLimits whole;
    whole.work =
        std::max(MinRaiseWork, static_cast<std::uint64_t>(WholeRaiseWork *
                                                          static_cast<double>(fillWork / raised)));
    if (FillWatch* watch = stop.watch()) {
        watch->raising();
        watch->report(true);
    }
    next = 0;
    const auto quickRuns = [&] {
        for (std::size_t i; (i = next.fetch_add(1)) < runs;) {
            RunResult& run = results[i];
            if (run.total < 0)
                continue;
            improveFill(grid, slots, words, given, run.fill.words, seed * runs + i, stop, quick);
            run.total = totalOf(slots, words, given, run.fill.words);
        }
    };
    runOnThreads(std::min(side, runs), quickRuns);

    std::vector<std::size_t> order(runs);
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return results[a].total > results[b].total;
    });
    const auto best = std::min<std::size_t>(
        raised,
        static_cast<std::size_t>(std::count_if(results.begin(), results.end(),
                                               [](const RunResult& r) { return r.total >= 0; })));
    next = 0;
    const auto raiseRuns = [&] {
        for (std::size_t j; (j = next.fetch_add(1)) < best;) {
            RunResult& run = results[order[j]];
            improveFill(grid, slots, words, given, run.fill.words, seed * runs + order[j] + 0x9E37,
                        stop, whole);
            run.total = totalOf(slots, words, given, run.fill.words);
        }
    };
    runOnThreads(std::min(side, best), raiseRuns);

    // Of those raised in full, the one whose scores add up to the most, the
    // first in the runs' order on a tie.
    const RunResult* winner = nullptr;
    for (std::size_t j = 0; j < best; ++j) {
        const RunResult& r = results[order[j]];
        if (!winner || r.total > winner->total || (r.total == winner->total && &r < winner))
            winner = &r;
    }
    if (winner)
        return winner->fill;
    // No fill: a plain run's proof stands; one that held the long entries
    // proves nothing about the whole grid.
    for (std::size_t i = 0; i < runs; ++i)
        if (&startOf(i) == &starts[0] && results[i].fill.outcome == FillResult::NoFill)
            return results[i].fill;
    FillResult timedOut;
    timedOut.outcome = FillResult::TimedOut;
    return timedOut;
}

} // namespace lexorin32
