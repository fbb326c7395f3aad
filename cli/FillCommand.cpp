// fill FILE [OPTION...]: the grid with every empty square filled, every slot a
// word, no word twice.
#include "Commands.h"
#include "GridInput.h"
#include "LineOutput.h"
#include "Messages.h"

#include "grid/DenseGridFiller.h"
#include "grid/FillImprover.h"
#include "grid/FillPortfolio.h"
#include "grid/Filler.h"

#include <cstdio>

namespace cli {

int fillCommand(Arguments arguments)
{
    const auto start = std::chrono::steady_clock::now();
    auto input = readGridInput(arguments, true);
    if (const auto* refused = std::get_if<std::string>(&input))
        return fail(*refused);
    const auto& [request, file, words] = std::get<GridInput>(input);

    lexorin32::GridDomains domains(file.grid, file.slots, words);
    const auto deadline = start + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                      std::chrono::duration<double>(request.timeout));
    const std::vector<bool> given = domains.givenSlots();
    // A grid without blocks is searched letter by letter first; the word by
    // word filler takes what that leaves: the time left, or a grid whose
    // domains run out at once. Other grids are filled and raised several
    // ways at once.
    lexorin32::FillResult result;
    result.outcome = lexorin32::FillResult::TimedOut;
    if (lexorin32::suitsDenseFill(file.grid)) {
        if (domains.makeConsistent())
            result = lexorin32::fillDenseGrid(file.grid, file.slots, words, domains, request.seed,
                                              deadline);
        if (result.outcome == lexorin32::FillResult::TimedOut &&
            std::chrono::steady_clock::now() < deadline)
            result = lexorin32::fillGrid(domains, request.seed, deadline);
        if (result.outcome == lexorin32::FillResult::Filled)
            lexorin32::improveFill(file.grid, file.slots, words, given, result.words, request.seed,
                                   deadline);
    } else {
        result = lexorin32::fillBestOfRuns(file.grid, file.slots, words, request.seed, deadline);
    }
    if (result.outcome == lexorin32::FillResult::TimedOut) {
        std::fprintf(stderr, "lexorin-dict: no fill found within %g seconds\n", request.timeout);
        return TimedOut;
    }
    if (result.outcome == lexorin32::FillResult::NoFill) {
        if (result.emptied)
            std::fprintf(stderr, "lexorin-dict: no fill: %s has no word that fits its crossings\n",
                         file.slots[*result.emptied].name().c_str());
        else
            std::fprintf(stderr, "lexorin-dict: no fill: every choice was tried\n");
        return NothingFound;
    }

    lexorin32::Grid filled = file.grid;
    for (std::size_t i = 0; i < file.slots.size(); ++i) {
        if (domains.isGiven(i))
            continue;
        const auto& slot = file.slots[i];
        const std::string_view word = words.word(slot.length(), result.words[i]);
        for (std::size_t p = 0; p < word.size(); ++p)
            filled.squares[static_cast<std::size_t>(slot.squares[p])] = word[p];
    }
    const auto bytes = filledGridBytes(file, filled, request.output);
    if (const auto* refused = std::get_if<gridfiles::Failure>(&bytes)) {
        say("cannot write the fill: " + refused->reason);
        return OutputFailed;
    }
    LineOutput out;
    out.write(std::get<std::string>(bytes));
    return out.finish() != 0 ? OutputFailed : 0;
}

} // namespace cli
