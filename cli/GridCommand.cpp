// grid FILE [OPTION...]: every slot of the grid with the words it can still
// take, those of the greatest arc-consistent domains, best first.
#include "Commands.h"
#include "GridInput.h"
#include "LineOutput.h"
#include "Messages.h"

#include <cstdio>
#include <new>

namespace cli {

namespace {

// Writes a line for each slot with four fields parted by tabs: name, pattern, number of
// candidates, and the words. The lines are written even when the grid cannot be filled; the status
// and the messages on stderr tell that afterwards.
int listCandidates(const GridInput& input)
{
    const auto& [request, file, session] = input;
    const lexorin32::GridCandidates candidates = session.candidates(file.grid, file.slots);

    LineOutput out;
    std::string line;
    // A limit of 0 stands for no limit. It shortens the list only: the count in the third field is
    // asked for without it.
    const std::size_t most = request.limit == 0 ? lexorin32::GridCandidates::All : request.limit;
    for (std::size_t i = 0; i < file.slots.size(); ++i) {
        const auto& slot = file.slots[i];
        std::string pattern;
        for (const int q : slot.squares) {
            const char c = file.grid.squares[static_cast<std::size_t>(q)];
            // Letters stay and empty squares become '?': C, empty, T gives "C?T".
            pattern.push_back(c == lexorin32::Empty ? '?' : c);
        }
        line = slot.name() + '\t' + pattern + '\t' + std::to_string(candidates.count(i)) + '\t';
        // A given slot has its own letters as its one word, so the pattern is repeated in the last
        // field.
        if (candidates.isGiven(i)) {
            line += pattern;
        } else {
            bool first = true;
            for (const lexorin32::GridCandidate& word : candidates.list(i, most)) {
                if (!first)
                    line.push_back(' ');
                first = false;
                line.append(word.text);
            }
        }
        const std::string_view text = line;
        // A refused line ends the loop, as nothing more can be delivered; finish() then tells
        // whether that was a failure.
        if (!out.writeLine({&text, 1}))
            break;
    }
    // Comes before the verdict on the grid, so a failed output is reported as such and not as
    // NothingFound.
    if (out.finish() != 0)
        return OutputFailed;
    if (candidates.fillable())
        return 0;
    // Both reasons are told when both hold, unlike in fillGrid, which names one.
    if (const auto repeated = candidates.repeated())
        say(noEntryTwice(file, *repeated));
    if (const auto emptied = candidates.emptied())
        say("no fill: " + file.slots[*emptied].name() + " has no word that fits its crossings");
    return NothingFound;
}

} // namespace

int gridCommand(Arguments arguments)
{
    try {
        auto input = readGridInput(arguments, false);
        if (const auto* refused = std::get_if<std::string>(&input))
            return fail(*refused);
        return listCandidates(std::get<GridInput>(input));
    } catch (const std::bad_alloc&) {
        return fail("not enough memory to read this grid's candidates");
    }
}

} // namespace cli
