// The command line's queries in-process on the real compiled main dictionary:
// each plain query of the window's modes next to the same query through the
// command line's matcher (the extended language must cost no more), then
// expressions, letters with blanks and stars, and phrase anagrams, each a
// whole enumeration (for phrases: collecting the candidates included); and
// loading the file whole against loading the lengths of a query only.
//
//   lexorin32_query_bench [--benchmark_...] [Main.Dic]
#include "matching/CompiledDictionary.h"
#include "matching/Matchers.h"
#include "phrases/PhraseAnagrams.h"

#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

std::string mainDic = LEXORIN_REAL_MAIN_DIC;

const lexorin32::CompiledDictionary& dictionary()
{
    static const auto* loaded = [] {
        auto image = lexorin32::MainDicImage::read(mainDic);
        if (!image)
            throw std::runtime_error("cannot load " + mainDic);
        return new lexorin32::CompiledDictionary(std::move(*image));
    }();
    return *loaded;
}

void enumerate(benchmark::State& state, const lexorin32::Matcher& matcher)
{
    std::size_t words = 0;
    for (auto _ : state) {
        words = 0;
        const auto cursor = dictionary().find(matcher, {});
        while (cursor->next())
            ++words;
    }
    state.counters["words"] = static_cast<double>(words);
}

lexorin32::QueryMatcher expression(const std::string& text)
{
    return {std::get<lexorin32::WordPattern>(lexorin32::WordPattern::parse(text)), std::nullopt};
}

lexorin32::QueryMatcher letters(bool anagrams, const std::string& text)
{
    auto rule = anagrams ? lexorin32::LetterRule::parseAnagrams(text)
                         : lexorin32::LetterRule::parseInwords(text);
    return {std::nullopt, std::get<lexorin32::LetterRule>(rule)};
}

void phrases(benchmark::State& state, const std::string& phrase)
{
    lexorin32::PhraseQuery query;
    query.order = lexorin32::PhraseOrder::Ranked;
    lexorin32::LetterRule::Counts counts{};
    for (char c : phrase) {
        ++query.letters[static_cast<std::size_t>(c - 'A')];
        ++counts[static_cast<std::size_t>(c - 'A')];
    }
    const lexorin32::QueryMatcher spelled(std::nullopt, lexorin32::LetterRule::atMost(counts), 3);
    std::size_t answers = 0;
    for (auto _ : state) {
        std::vector<std::string_view> candidates;
        const auto cursor = dictionary().find(spelled, {});
        while (auto w = cursor->next())
            candidates.push_back(*w);
        // Ranked, as the command line puts them by default.
        lexorin32::PhraseAnswers found;
        lexorin32::findPhrases(query, candidates, {}, found);
        answers = found.size();
    }
    state.counters["answers"] = static_cast<double>(answers);
}

// Reads and validates the lengths from `shortest` to `longest`.
void loadLengths(benchmark::State& state, lexorin32::LengthRange lengths)
{
    for (auto _ : state) {
        auto image = lexorin32::MainDicImage::read(mainDic, nullptr, lengths);
        if (!image)
            state.SkipWithError("cannot load the main dictionary");
        benchmark::DoNotOptimize(image);
    }
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (argc > 1)
        mainDic = argv[1];
    const auto add = [](const std::string& name, const lexorin32::Matcher& m) {
        benchmark::RegisterBenchmark(name.c_str(), enumerate, m)->Unit(benchmark::kMicrosecond);
    };
    // Plain queries, by the window's matchers and by the command line's.
    for (const char* q : {"A?O??", "Q???", "??????????X??", "?????????????????S"}) {
        add(std::string("Plain/Crosswords/") + q, *lexorin32::CrosswordsMatcher::fromPattern(q));
        add(std::string("Query/Crosswords/") + q, expression(q));
    }
    for (const char* q : {"LISTEN", "AEINRST"}) {
        add(std::string("Plain/Anagrams/") + q, *lexorin32::AnagramsMatcher::fromLetters(q));
        add(std::string("Query/Anagrams/") + q, letters(true, q));
    }
    for (const char* q : {"RETAINS", "COUNTERREVOLUTIONARY"}) {
        add(std::string("Plain/Inwords/") + q, *lexorin32::InwordsMatcher::fromLetters(q));
        add(std::string("Query/Inwords/") + q, letters(false, q));
    }
    // The new forms: a leading star, sets, classes, a long run of stars.
    for (const char* q : {"COL*R", "*NESS", "Q[^U]*", "@@@#", "[AEIOU][^AEIOU][A-F]*[RST]",
                          "#@#@#@#@", "*A*E*I*O*U*", "*Q*Z*", "[!AEIOU]*ING"})
        add(std::string("Expression/") + q, expression(q));
    for (const char* q : {"ELBOW??", "RETAIN?", "QU*", "E*??"})
        add(std::string("Anagrams/") + q, letters(true, q));
    for (const char* q : {"RETAINS??", "CONSTRUCTION?"})
        add(std::string("Inwords/") + q, letters(false, q));
    for (const char* p : {"ASTRONOMERS", "CONVERSATION", "THECOUNTRYSIDE", "ELECTIONRESULTS"})
        benchmark::RegisterBenchmark((std::string("Phrases/") + p).c_str(), phrases, std::string(p))
            ->Unit(benchmark::kMillisecond);
    // The lengths of a whole file, of Q???, of ??????????X?? and of Q[^U]*.
    for (const auto& [name, lengths] : {std::pair{"1-32", lexorin32::LengthRange{1, 32}},
                                        {"4", {4, 4}},
                                        {"13", {13, 13}},
                                        {"2-32", {2, 32}}})
        benchmark::RegisterBenchmark((std::string("Load/") + name).c_str(), loadLengths, lengths)
            ->Unit(benchmark::kMicrosecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
