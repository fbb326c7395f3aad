// Equations from hostile text, over a fuzzed word list: the parser must
// refuse (naming a position within the text and what it expected) or
// accept, never crash; what it accepts must be solved within a few
// milliseconds or stopped by the deadline, and when it is solved and small
// enough for the plain reference (EquationReference.h), every answer, with
// and without the variables, and the best three, must be the reference's.
//
// Input: the equations, then a NUL byte, then the word list (one a line; the
// first six lines of two to five letters A-Z are taken, in capitals);
// with no NUL, a fixed small list. A word's score follows from its letters.
#include "EquationReference.h"
#include "FuzzCheck.h"

#include "wordplay/EquationParser.h"
#include "wordplay/EquationSolver.h"

#include <algorithm>
#include <bit>
#include <cctype>
#include <chrono>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

std::vector<naive::ScoredWord> wordsOf(std::string_view list)
{
    std::set<std::string> taken;
    for (std::size_t from = 0; from < list.size() && taken.size() < 6;) {
        const std::size_t end = std::min(list.find('\n', from), list.size());
        std::string w(list.substr(from, end - from));
        from = end + 1;
        for (char& c : w)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        if (w.size() >= 2 && w.size() <= 5 &&
            std::all_of(w.begin(), w.end(), [](char c) { return c >= 'A' && c <= 'Z'; }))
            taken.insert(w);
    }
    std::vector<naive::ScoredWord> words;
    for (const std::string& w : taken) {
        int score = 0;
        for (char c : w)
            score = (score * 31 + c) % 101;
        words.push_back({w, score});
    }
    return words;
}

std::vector<std::string> solved(const lexorin32::Equations& equations,
                                const std::vector<naive::ScoredWord>& words, std::size_t limit,
                                bool variables, lexorin32::SolveOutcome& outcome)
{
    std::vector<lexorin32::ScoredEntry> entries;
    for (const naive::ScoredWord& w : words)
        entries.push_back({w.word, static_cast<std::uint8_t>(w.score)});
    lexorin32::SolveLimits limits;
    limits.limit = limit;
    limits.variables = variables;
    limits.memory = std::size_t{16} << 20;
    limits.deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(200);
    lexorin32::RankedAnswers answers(limit);
    outcome = lexorin32::solveEquations(equations, entries, limits, answers);
    std::vector<std::string> lines;
    for (const auto& a : answers.take())
        lines.push_back(a.entries + (a.variables.empty() ? "" : " " + a.variables));
    return lines;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t nul = input.find('\0');
    const std::string_view text = input.substr(0, std::min<std::size_t>(nul, 200));
    const auto words = wordsOf(nul == std::string_view::npos
                                   ? std::string_view("AT\nTA\nTEA\nEAT\nTON\nNOT\nSTAR\nRATS\n")
                                   : input.substr(nul + 1));

    auto parsed = lexorin32::parseEquations(text);
    if (const auto* error = std::get_if<lexorin32::QueryError>(&parsed)) {
        FUZZ_REQUIRE(error->position >= 1 && error->position <= text.size() + 1);
        FUZZ_REQUIRE(error->reason.rfind("expected ", 0) == 0);
        return 0;
    }
    const auto& equations = std::get<lexorin32::Equations>(parsed);
    FUZZ_REQUIRE(!equations.patterns.empty());
    if (words.empty())
        return 0;

    lexorin32::SolveOutcome outcome{};
    const auto all = solved(equations, words, 0, true, outcome);
    if (outcome != lexorin32::SolveOutcome::Complete)
        return 0;
    // The reference reads ASCII only, tries runs for two variables at most,
    // and writes each arrangement out in every order.
    const bool ascii = std::all_of(text.begin(), text.end(),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    std::size_t longest = 0;
    for (const auto& p : equations.patterns)
        for (const auto& a : p.anagrams)
            longest = std::max<std::size_t>(longest, a.length);
    for (const auto& vp : equations.variablePatterns)
        for (const auto& a : vp.pattern.anagrams)
            longest = std::max<std::size_t>(longest, a.length);
    if (!ascii || std::popcount(equations.variables()) > 2 || longest > 5)
        return 0;
    const std::string equationsText(text);
    FUZZ_REQUIRE(all == naive::EquationReference::answers(equationsText, words, true));
    const auto plain = naive::EquationReference::answers(equationsText, words, false);
    FUZZ_REQUIRE(solved(equations, words, 0, false, outcome) == plain);
    const auto best = solved(equations, words, 3, false, outcome);
    FUZZ_REQUIRE(outcome == lexorin32::SolveOutcome::Complete);
    FUZZ_REQUIRE(
        best == std::vector<std::string>(
                    plain.begin(), plain.begin() + std::min<std::ptrdiff_t>(3, std::ssize(plain))));
    return 0;
}
