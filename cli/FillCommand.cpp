// fill FILE [OPTION...]: the grid with every empty square filled, every slot a
// word, no word twice.
#include "Commands.h"
#include "GridInput.h"
#include "LineOutput.h"
#include "Messages.h"

#include <cstdio>
#include <new>

namespace cli {

namespace {

// Runs the search and turns its outcome into messages and an exit status. Only Filled leaves the
// switch; each other outcome returns from it, so the code below has a complete grid.
int fillGrid(const GridInput& input, std::chrono::steady_clock::time_point start)
{
    const auto& [request, file, session] = input;
    lexorin32::FillRequest fill;
    fill.seed = request.seed;
    fill.jobs = request.jobs;
    // The timeout is in seconds and may have a fraction: 1.5 puts the deadline 1500 ms after
    // `start`. The cast to the clock's own ticks drops what is finer than a tick.
    fill.deadline = start + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                std::chrono::duration<double>(request.timeout));
    const lexorin32::GridFill result = session.fill(file.grid, file.slots, fill);
    using Outcome = lexorin32::GridFill::Outcome;
    switch (result.outcome) {
    case Outcome::Filled:
        break;
    case Outcome::TimedOut:
    case Outcome::Cancelled:
        std::fprintf(stderr, "lexorin-dict: no fill found within %g seconds\n", request.timeout);
        return TimedOut;
    case Outcome::OutOfMemory:
        return fail("not enough memory to fill this grid");
    // The most telling reason comes first: a repeated entry, then a slot left without words, and
    // only then the search that ran through every choice.
    case Outcome::NoFill:
        if (result.repeated)
            say(noEntryTwice(file, *result.repeated));
        else if (result.emptied)
            say("no fill: " + file.slots[*result.emptied].name() +
                " has no word that fits its crossings");
        else
            say("no fill: every choice was tried");
        return NothingFound;
    }

    // Made in full before the output is opened, so a refusal leaves standard output empty.
    const auto bytes = filledGridBytes(file, result.grid, request.output);
    if (const auto* refused = std::get_if<gridfiles::Failure>(&bytes)) {
        say("cannot write the fill: " + refused->reason);
        return OutputFailed;
    }
    LineOutput out;
    out.write(std::get<std::string>(bytes));
    return out.finish() != 0 ? OutputFailed : 0;
}

} // namespace

int fillCommand(Arguments arguments)
{
    // Taken before the input is read, so the time spent reading counts towards the timeout.
    const auto start = std::chrono::steady_clock::now();
    try {
        auto input = readGridInput(arguments, true);
        if (const auto* refused = std::get_if<std::string>(&input))
            return fail(*refused);
        return fillGrid(std::get<GridInput>(input), start);
    } catch (const std::bad_alloc&) {
        return fail("not enough memory to fill this grid");
    }
}

} // namespace cli
