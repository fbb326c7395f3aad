// The grid session in process, as a construction window uses it, on the real
// main dictionary: the word index built once; then, for each grid, the
// candidates of every slot (with the current slot listed whole) after one
// changed letter, over random edits of the grid as given, half filled and
// filled; then how soon a fill returns once it is cancelled from another
// thread. Prints the 50th and 95th percentiles and the worst, in
// milliseconds, and the peak resident memory.
//
//   lexorin32_grid_bench [Main.Dic] [GRID...]
#include "ResidentMemory.h"

#include "format/MainDicFormat.h"
#include "grid/GridSession.h"
#include "grid/GridText.h"
#include "grid/GridWordList.h"
#include "matching/CompiledDictionary.h"
#include "matching/Word.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using namespace lexorin32;

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

struct Percentiles
{
    double median, p95, worst;
};

Percentiles percentiles(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    const auto at = [&](double q) {
        return times[std::min(times.size() - 1, static_cast<std::size_t>(q * times.size()))];
    };
    return {at(0.5), at(0.95), times.back()};
}

std::string fileText(const std::string& name)
{
    std::ifstream in(name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

long peakResidentKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// The candidates after `edits` random one-letter edits of the grid: a square
// that holds a letter loses it or gets another, an empty one gets one. The
// current slot (one through the square) is listed whole.
std::vector<double> timeEdits(const GridSession& session, const Grid& grid,
                              const std::vector<Slot>& slots, int edits, std::mt19937& random)
{
    std::vector<int> open;
    for (std::size_t q = 0; q < grid.squares.size(); ++q)
        if (grid.squares[q] != Block)
            open.push_back(static_cast<int>(q));
    std::vector<double> times;
    for (int e = 0; e < edits; ++e) {
        Grid edited = grid;
        const int q = open[random() % open.size()];
        char& square = edited.squares[static_cast<std::size_t>(q)];
        square =
            isCapital(square) && random() % 2 == 0 ? Empty : static_cast<char>('A' + random() % 26);
        std::size_t current = 0;
        for (std::size_t i = 0; i < slots.size(); ++i)
            if (std::count(slots[i].squares.begin(), slots[i].squares.end(), q) > 0)
                current = i;
        const auto start = Clock::now();
        const GridCandidates candidates = session.candidates(edited, slots);
        const auto listed = candidates.list(current);
        std::size_t empty = 0;
        for (std::size_t i = 0; i < slots.size(); ++i)
            empty += candidates.count(i) == 0;
        times.push_back(millisecondsSince(start));
        if (listed.size() > candidates.count(current) || empty > slots.size())
            std::abort(); // keeps the work from being optimised away
    }
    return times;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string mainDic = argc > 1 ? argv[1] : LEXORIN_REAL_MAIN_DIC;
    std::vector<std::string> grids;
    for (int i = 2; i < argc; ++i)
        grids.push_back(argv[i]);
    if (grids.empty())
        for (const char* name : {"british15", "american15", "themeless15", "american21"})
            grids.push_back(std::string(LEXORIN_BENCH_GRIDS) + "/" + name + ".txt");

    auto image = MainDicImage::read(mainDic);
    if (!image) {
        std::fprintf(stderr, "cannot read %s\n", mainDic.c_str());
        return 2;
    }
    const CompiledDictionary dictionary(std::move(*image));
    auto start = Clock::now();
    // Every length a window's grid may have.
    GridSession session(
        gatherGridWords(dictionary, nullptr, {}, std::vector<bool>(MaxWordLength + 1, true)));
    std::printf("word index, every length: %.1f ms\n\n", millisecondsSince(start));

    std::printf("%-14s %6s %-8s %8s %8s %8s\n", "grid", "slots", "state", "p50 ms", "p95 ms",
                "worst");
    std::mt19937 random(25);
    for (const std::string& name : grids) {
        const auto read = readGridText(fileText(name));
        if (!std::holds_alternative<Grid>(read)) {
            std::fprintf(stderr, "cannot read grid %s\n", name.c_str());
            return 2;
        }
        const Grid grid = std::get<Grid>(read);
        const auto found = findSlots(grid);
        if (!std::holds_alternative<std::vector<Slot>>(found)) {
            std::fprintf(stderr, "grid %s has no slots\n", name.c_str());
            return 2;
        }
        const auto& slots = std::get<std::vector<Slot>>(found);
        const std::string title = name.substr(name.find_last_of('/') + 1);
        // As given, and filled: a window's grid is mostly somewhere between.
        FillRequest quick;
        quick.deadline = Clock::now() + std::chrono::seconds(20);
        const GridFill filled = session.fill(grid, slots, quick);
        // Half filled: every other letter the fill wrote taken out again.
        Grid half = filled.grid;
        for (std::size_t q = 0; q < half.squares.size(); ++q)
            if (grid.squares[q] == Empty && random() % 2 == 0)
                half.squares[q] = Empty;
        const struct
        {
            const char* name;
            const Grid& grid;
        } states[] = {{"given", grid}, {"half", half}, {"filled", filled.grid}};
        for (const auto& state : states) {
            if (&state.grid != &grid && filled.outcome != GridFill::Outcome::Filled)
                continue;
            const auto p = percentiles(timeEdits(session, state.grid, slots, 100, random));
            std::printf("%-14s %6zu %-8s %8.2f %8.2f %8.2f\n", title.c_str(), slots.size(),
                        state.name, p.median, p.p95, p.worst);
        }
    }

    // A fill cancelled from another thread after a while: how long until it
    // returns.
    std::printf("\n%-14s %8s %8s %8s\n", "cancel", "p50 ms", "p95 ms", "worst");
    std::vector<std::string> cancelled = grids;
    cancelled.push_back(std::string(LEXORIN_BENCH_GRIDS) + "/open7.txt");
    for (const std::string& name : cancelled) {
        const Grid grid = std::get<Grid>(readGridText(fileText(name)));
        const auto slots = std::get<std::vector<Slot>>(findSlots(grid));
        std::vector<double> times;
        for (int trial = 0; trial < 20; ++trial) {
            std::atomic<bool> cancel{false};
            FillRequest request;
            request.seed = static_cast<std::uint64_t>(trial);
            request.cancel = &cancel;
            Clock::time_point cancelledAt;
            std::thread canceller([&] {
                std::this_thread::sleep_for(std::chrono::milliseconds(5 + 7 * trial));
                cancelledAt = Clock::now();
                cancel = true;
            });
            const GridFill fill = session.fill(grid, slots, request);
            const auto returned = Clock::now();
            canceller.join();
            if (fill.outcome == GridFill::Outcome::Cancelled)
                times.push_back(
                    std::chrono::duration<double, std::milli>(returned - cancelledAt).count());
        }
        if (times.empty())
            continue; // every fill ended before its cancel
        const auto p = percentiles(times);
        std::printf("%-14s %8.2f %8.2f %8.2f  (%zu of 20 cancelled)\n",
                    name.substr(name.find_last_of('/') + 1).c_str(), p.median, p.p95, p.worst,
                    times.size());
    }
    std::printf("\npeak resident memory: %ld KB\n", peakResidentKilobytes());
    return 0;
}
