// The engine on the real compiled main dictionary: loading it (read and fully
// validated), and whole enumerations (no word limit) of representative and of
// expensive queries in each mode. The dictionary's file may be given as the
// first argument after the Google Benchmark options.
//
//   lexorin32_bench [--benchmark_...] [Main.Dic]
#include <lexorin32/Engine.h>

#include "ResidentMemory.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <string>
#include <sys/stat.h>

namespace {

std::string mainDic = LEXORIN_REAL_MAIN_DIC;

using Search = std::string (lexorin32::Engine::*)(const std::string&);

lexorin32::Engine& loadedEngine()
{
    static lexorin32::Engine engine;
    static const bool loaded = engine.load(0, mainDic) != 0;
    if (!loaded)
        throw std::runtime_error("cannot load " + mainDic);
    return engine;
}

void enumerate(benchmark::State& state, Search search, const std::string& query)
{
    lexorin32::Engine& engine = loadedEngine();
    std::size_t words = 0;
    for (auto _ : state) {
        words = 0;
        engine.start(0);
        while (!(engine.*search)(query).empty())
            ++words;
    }
    state.counters["words"] = static_cast<double>(words);
}

void Load(benchmark::State& state)
{
    lexorin32::Engine engine;
    for (auto _ : state)
        if (!engine.load(0, mainDic))
            state.SkipWithError("cannot load the main dictionary");
    struct stat st
    {};
    ::stat(mainDic.c_str(), &st);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * st.st_size);
    state.counters["words"] = engine.countWords(0);
}

void ResidentMemory(benchmark::State& state)
{
    long grown = 0;
    for (auto _ : state) {
        const long before = residentBytes();
        auto engine = std::make_unique<lexorin32::Engine>();
        engine->load(0, mainDic);
        grown = residentBytes() - before;
        benchmark::DoNotOptimize(engine.get());
    }
    struct stat st
    {};
    ::stat(mainDic.c_str(), &st);
    state.counters["rss_growth_bytes"] = static_cast<double>(grown);
    state.counters["file_bytes"] = static_cast<double>(st.st_size);
    state.counters["ratio"] = static_cast<double>(grown) / static_cast<double>(st.st_size);
}

} // namespace

BENCHMARK(Load)->Unit(benchmark::kMillisecond);
BENCHMARK(ResidentMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

struct Query
{
    const char* mode;
    Search search;
    const char* text;
};

// Everyday queries and the expensive ones of each mode: long patterns with a
// single known letter, a 20-letter anagram without answer, In-Words of 7, 12
// and 20 letters.
const Query queries[] = {
    {"Crosswords", &lexorin32::Engine::searchCrosswords, "A?O??"},
    {"Crosswords", &lexorin32::Engine::searchCrosswords, "?A?E?"},
    {"Crosswords", &lexorin32::Engine::searchCrosswords, "Q???"},
    {"Crosswords", &lexorin32::Engine::searchCrosswords, "?R?S?W?R?"},
    {"Crosswords", &lexorin32::Engine::searchCrosswords, "????????E"},
    {"Crosswords", &lexorin32::Engine::searchCrosswords, "??????????X??"},
    {"Crosswords", &lexorin32::Engine::searchCrosswords, "?????????????????S"},
    {"Anagrams", &lexorin32::Engine::searchAnagrams, "LISTEN"},
    {"Anagrams", &lexorin32::Engine::searchAnagrams, "AEINRST"},
    {"Anagrams", &lexorin32::Engine::searchAnagrams, "QWERTYUIOPASDFGHJKLZ"},
    {"Inwords", &lexorin32::Engine::searchInwords, "RETAINS"},
    {"Inwords", &lexorin32::Engine::searchInwords, "CONSTRUCTION"},
    {"Inwords", &lexorin32::Engine::searchInwords, "COUNTERREVOLUTIONARY"},
};

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (argc > 1)
        mainDic = argv[1];
    for (const Query& q : queries)
        benchmark::RegisterBenchmark((std::string(q.mode) + "/" + q.text).c_str(), enumerate,
                                     q.search, std::string(q.text))
            ->Unit(benchmark::kMicrosecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
