// solve EQUATIONS [OPTION...]: the entries that the patterns of the equations
// spell with their variables shared (lexorin32/src/wordplay/Equations.h),
// one answer a line, best first; the variables after the entries with
// --show-vars. Exit status 0 with answers, 1 with none, 4 when a limit of
// time or memory ended the search first (the answers found so far printed).
#include "Commands.h"
#include "Dictionaries.h"
#include "LineOutput.h"
#include "Messages.h"
#include "WordplayRequest.h"

#include "wordplay/EquationParser.h"
#include "wordplay/EquationSolver.h"
#include "wordplay/HugePageAllocator.h"

#include <chrono>
#include <cmath>
#include <vector>

namespace cli {

namespace {

// Room for the answers and the search's own records, well inside what one
// process may take.
constexpr std::size_t SolveMemory = std::size_t{192} << 20;

std::string limitMessage(lexorin32::SolveOutcome outcome, const WordplayRequest& r,
                         std::size_t found)
{
    const std::string answers = std::to_string(found) + (found == 1 ? " answer" : " answers");
    if (outcome == lexorin32::SolveOutcome::OutOfMemory)
        return "the search ran out of memory: " + answers + " found so far";
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%g", r.timeout);
    return std::string("the time limit of ") + seconds + " s ran out: " + answers + " found so far";
}

} // namespace

int solveCommand(Arguments arguments)
{
    const auto start = std::chrono::steady_clock::now();
    auto parsed = parseWordplayRequest(Wordplay::Solve, arguments);
    if (const auto* refused = std::get_if<std::string>(&parsed))
        return fail(*refused);
    const WordplayRequest& request = std::get<WordplayRequest>(parsed);

    auto equations = lexorin32::parseEquations(request.text, request.search.folding);
    if (const auto* e = std::get_if<lexorin32::QueryError>(&equations))
        return fail("invalid equations '" + shown(request.text) + "' at position " +
                    std::to_string(e->position) + ": " + e->reason);
    const auto& model = std::get<lexorin32::Equations>(equations);

    // Only the entries some pattern can spell are read.
    const auto [shortest, longest] = lexorin32::entryLengths(model);
    if (shortest > longest)
        return NothingFound;
    auto loaded = Dictionaries::load(request.search, {shortest, longest});
    if (const auto* refused = std::get_if<std::string>(&loaded))
        return fail(*refused);
    const Dictionaries& dictionaries = std::get<Dictionaries>(loaded);
    lexorin32::LargeArray<lexorin32::ScoredEntry> entries;
    entries.reserve(dictionaries.wordCount());
    // One length at a time: the dictionaries give each length's words
    // without merging them with the others', and the index sorts them anyway.
    for (std::size_t length = shortest; length <= longest; ++length) {
        dictionaries.forEachOfLength(
            length, [&](std::string_view word, lexorin32::EntryInfo info, std::uint32_t letters) {
                if (request.search.admits(info))
                    entries.push_back({word, info.score, letters});
                return true;
            });
    }

    lexorin32::SolveLimits limits;
    limits.limit = request.answers;
    limits.variables = request.showVariables;
    limits.memory = SolveMemory;
    limits.deadline = start + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                  std::chrono::duration<double>(request.timeout));
    lexorin32::RankedAnswers answers(request.answers);
    const auto outcome = lexorin32::solveEquations(model, entries, limits, answers);

    const std::vector<lexorin32::EquationAnswer> found = answers.take();
    LineOutput out;
    for (const lexorin32::EquationAnswer& a : found) {
        std::string line = a.entries;
        if (request.search.showScore)
            line += ';' + std::to_string(a.weakest);
        if (!a.variables.empty())
            line += ' ' + a.variables;
        line += '\n';
        if (!out.write(line))
            break;
    }
    if (const int status = out.finish(); status != 0)
        return status;
    if (outcome != lexorin32::SolveOutcome::Complete) {
        say(limitMessage(outcome, request, found.size()));
        return TimedOut;
    }
    return found.empty() ? NothingFound : 0;
}

} // namespace cli
