#include "grid/FillPortfolio.h"

#include "grid/FillImprover.h"
#include "grid/GridDomains.h"
#include "grid/OnThreads.h"

#include <array>
#include <atomic>

namespace lexorin32 {

namespace {

// Runs in all, two to a seed: the odd ones hold the long entries to common
// words.
constexpr std::size_t Runs = 12;
// Entries this long count as long ones, and the least score they keep.
constexpr int LongEntry = 13;
constexpr std::uint8_t CommonScore = 60;

struct RunResult
{
    FillResult fill;
    int total = 0;
};

RunResult runOnce(const Grid& grid, const std::vector<Slot>& slots, const WordIndex& words,
                  std::uint64_t seed, bool holdLong, const FillStop& stop)
{
    RunResult run;
    GridDomains domains(grid, slots, words);
    if (holdLong) {
        std::vector<std::uint8_t> least(slots.size(), 0);
        bool any = false;
        for (std::size_t i = 0; i < slots.size(); ++i)
            if (slots[i].length() >= LongEntry && !domains.isGiven(i)) {
                least[i] = CommonScore;
                any = true;
            }
        // Without long entries the run is one more seed.
        if (any)
            domains.keepScoring(least);
    }
    run.fill = fillGrid(domains, seed, stop);
    if (run.fill.outcome != FillResult::Filled)
        return run;
    const std::vector<bool> given = domains.givenSlots();
    improveFill(grid, slots, words, given, run.fill.words, seed, stop);
    for (std::size_t i = 0; i < slots.size(); ++i)
        if (!given[i])
            run.total += words.score(slots[i].length(), run.fill.words[i]);
    return run;
}

} // namespace

FillResult fillBestOfRuns(const Grid& grid, const std::vector<Slot>& slots, const WordIndex& words,
                          std::uint64_t seed, const FillStop& stop, std::size_t threads)
{
    std::array<RunResult, Runs> results;
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        for (std::size_t i; (i = next.fetch_add(1)) < Runs;)
            results[i] = runOnce(grid, slots, words, seed * (Runs / 2) + i / 2, i % 2 == 1, stop);
    };
    runOnThreads(std::min(threads, Runs), work);

    const RunResult* best = nullptr;
    for (const RunResult& r : results)
        if (r.fill.outcome == FillResult::Filled && (!best || r.total > best->total))
            best = &r;
    if (best)
        return best->fill;
    // No fill: a plain run's proof stands; one that held the long entries
    // proves nothing about the whole grid.
    for (std::size_t i = 0; i < Runs; i += 2)
        if (results[i].fill.outcome == FillResult::NoFill)
            return results[i].fill;
    FillResult timedOut;
    timedOut.outcome = FillResult::TimedOut;
    return timedOut;
}

} // namespace lexorin32
