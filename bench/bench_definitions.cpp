// The meanings of words: a tooltip's lookup (every part of speech, the base
// forms, all senses read, the short text made) on a thousand words of the word
// list (and on the words with the most senses), side by side with the WordNet library (libwordnet,
// wordnet-dev) doing the same reading through its own morphology, index lookup and synset reader.
// Also: what making a reader costs before its first lookup (start-up: no file
// is opened), the first lookup (the files opened), and how resident memory
// grows over a thousand lookups.
//
//   lexorin_definitions_bench [--benchmark_...]
#include "DefinitionText.h"
#include "ResidentMemory.h"
#include "WordNet.h"

extern "C" {
#include <wn.h>
}

#include <benchmark/benchmark.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Every n-th word of the list made of letters only, in capitals as the lists
// show them: a thousand in all.
const std::vector<std::string>& words()
{
    static const std::vector<std::string> chosen = [] {
        std::vector<std::string> all;
        std::ifstream list(LEXORIN_WORDLIST);
        for (std::string line; std::getline(list, line);) {
            bool letters = !line.empty();
            for (char& c : line) {
                letters = letters && ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'));
                if (c >= 'a' && c <= 'z')
                    c = static_cast<char>(c - 'a' + 'A');
            }
            if (letters)
                all.push_back(line);
        }
        std::vector<std::string> picked;
        for (std::size_t i = 0; i < all.size() && picked.size() < 1000; i += all.size() / 1000)
            picked.push_back(all[i]);
        return picked;
    }();
    return chosen;
}

std::size_t ourLookup(definitions::WordNet& wordNet, const std::string& word)
{
    const auto meanings = wordNet.meanings(word);
    benchmark::DoNotOptimize(definitions::shortText(word, meanings));
    std::size_t senses = 0;
    for (const auto& m : meanings)
        senses += m.senses.size();
    return senses;
}

// The library's way to the same senses: the word and its base forms per part of
// speech, each one's index entry, and every synset of it read.
std::size_t libraryLookup(const std::string& word)
{
    std::string lower = word;
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    std::size_t senses = 0;
    for (int pos = NOUN; pos <= ADV; ++pos) {
        std::vector<std::string> candidates{lower};
        for (char* base = morphstr(lower.data(), pos); base; base = morphstr(nullptr, pos))
            if (std::find(candidates.begin(), candidates.end(), base) == candidates.end())
                candidates.emplace_back(base);
        for (std::string& candidate : candidates) {
            IndexPtr index = index_lookup(candidate.data(), pos);
            if (!index)
                continue;
            for (int i = 0; i < index->off_cnt; ++i) {
                SynsetPtr synset = read_synset(pos, index->offset[i], candidate.data());
                if (synset) {
                    benchmark::DoNotOptimize(synset->defn);
                    ++senses;
                    free_synset(synset);
                }
            }
            free_index(index);
        }
    }
    return senses;
}

void libraryReady(benchmark::State& state)
{
    static const bool ready = wninit() == 0;
    if (!ready)
        state.SkipWithError("the WordNet library cannot open the database");
}

// The words with the most senses and base forms to read.
const std::vector<std::string> busiest{"SET", "RUN", "BREAK", "TAKE", "CUTS", "LINES"};

template <typename Lookup>
void lookups(benchmark::State& state, Lookup lookup, const std::vector<std::string>& list = words())
{
    std::size_t i = 0, senses = 0;
    for (auto _ : state)
        senses += lookup(list[i++ % list.size()]);
    state.counters["senses_per_lookup"] =
        static_cast<double>(senses) / static_cast<double>(state.iterations());
}

void ToolTip_Lexorin(benchmark::State& state)
{
    definitions::WordNet wordNet;
    if (!wordNet.installed())
        state.SkipWithError("WordNet is not installed");
    lookups(state, [&](const std::string& w) { return ourLookup(wordNet, w); });
}

void ToolTip_WordNetLibrary(benchmark::State& state)
{
    libraryReady(state);
    lookups(state, libraryLookup);
}

void ToolTip_Lexorin_Busiest(benchmark::State& state)
{
    definitions::WordNet wordNet;
    lookups(
        state, [&](const std::string& w) { return ourLookup(wordNet, w); }, busiest);
}

void ToolTip_WordNetLibrary_Busiest(benchmark::State& state)
{
    libraryReady(state);
    lookups(state, libraryLookup, busiest);
}

// A thousand lookups after the first: how much the resident memory grew.
template <typename Lookup> void memory(benchmark::State& state, Lookup lookup)
{
    long grown = 0;
    for (auto _ : state) {
        lookup(words().front());
        const long before = residentBytes();
        for (const std::string& w : words())
            lookup(w);
        grown = residentBytes() - before;
    }
    state.counters["rss_growth_kib"] = static_cast<double>(grown) / 1024.0;
}

void Memory_Lexorin(benchmark::State& state)
{
    definitions::WordNet wordNet;
    memory(state, [&](const std::string& w) { return ourLookup(wordNet, w); });
}

void Memory_WordNetLibrary(benchmark::State& state)
{
    libraryReady(state);
    memory(state, libraryLookup);
}

// Start-up makes the reader: nothing is opened or read until the first lookup.
void StartUp_MakeReader(benchmark::State& state)
{
    for (auto _ : state) {
        definitions::WordNet wordNet;
        benchmark::DoNotOptimize(&wordNet);
    }
    const long before = openFiles();
    const definitions::WordNet wordNet;
    state.counters["files_opened"] = static_cast<double>(openFiles() - before);
}

void FirstLookup_Lexorin(benchmark::State& state)
{
    for (auto _ : state) {
        definitions::WordNet wordNet;
        ourLookup(wordNet, "LISTENED");
    }
}

} // namespace

BENCHMARK(ToolTip_Lexorin)->Unit(benchmark::kMicrosecond);
BENCHMARK(ToolTip_WordNetLibrary)->Unit(benchmark::kMicrosecond);
BENCHMARK(ToolTip_Lexorin_Busiest)->Unit(benchmark::kMicrosecond);
BENCHMARK(ToolTip_WordNetLibrary_Busiest)->Unit(benchmark::kMicrosecond);
BENCHMARK(Memory_Lexorin)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Memory_WordNetLibrary)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(StartUp_MakeReader)->Unit(benchmark::kMicrosecond);
BENCHMARK(FirstLookup_Lexorin)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
