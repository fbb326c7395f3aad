// grid FILE [OPTION...]: every slot of the grid with the words it can still
// take, those of the greatest arc-consistent domains, best first.
#include "Commands.h"
#include "GridInput.h"
#include "LineOutput.h"
#include "Messages.h"

#include "grid/GridDomains.h"

#include <cstdio>

namespace cli {

int gridCommand(Arguments arguments)
{
    auto input = readGridInput(arguments, false);
    if (const auto* refused = std::get_if<std::string>(&input))
        return fail(*refused);
    const auto& [request, file, words] = std::get<GridInput>(input);

    lexorin32::GridDomains domains(file.grid, file.slots, words);
    const bool consistent = domains.makeConsistent();

    LineOutput out;
    std::string line;
    for (std::size_t i = 0; i < file.slots.size(); ++i) {
        const auto& slot = file.slots[i];
        std::string pattern;
        for (const int q : slot.squares) {
            const char c = file.grid.squares[static_cast<std::size_t>(q)];
            pattern.push_back(c == lexorin32::Empty ? '?' : c);
        }
        line = slot.name() + '\t' + pattern + '\t' + std::to_string(domains.count(i)) + '\t';
        if (domains.isGiven(i)) {
            line += pattern;
        } else {
            std::size_t shown = 0;
            domains.forEachWord(i, [&](std::size_t k) {
                if (shown > 0)
                    line.push_back(' ');
                line.append(words.word(slot.length(), k));
                return ++shown != request.limit;
            });
        }
        const std::string_view text = line;
        if (!out.writeLine({&text, 1}))
            break;
    }
    if (out.finish() != 0)
        return OutputFailed;
    if (consistent)
        return 0;
    std::fprintf(stderr, "lexorin-dict: no fill: %s has no word that fits its crossings\n",
                 file.slots[*domains.emptied()].name().c_str());
    return NothingFound;
}

} // namespace cli
