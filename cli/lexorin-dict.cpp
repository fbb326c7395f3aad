// lexorin-dict: builds compiled dictionaries and searches them from scripts.
//
//   lexorin-dict build WORDLIST... OUTPUT
//   lexorin-dict search crosswords|anagrams|inwords QUERY [--main FILE] [--user FILE]
//
// Bad arguments or an unreadable main dictionary: one line on stderr, exit 2.
#include <lexorin32/Engine.h>

#include "AtomicFile.h"
#include "MainDicFormat.h"
#include "Matchers.h"
#include "WordListMerge.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// Each refusal made through fail() ends with this status, so an unreadable word list or an output
// that cannot be written gives 2 just as bad arguments do.
constexpr int BadUsage = 2;

// Hands back the exit status, so that a caller can report and leave in one statement, `return
// fail(...)`.
int fail(const std::string& message)
{
    std::fprintf(stderr, "lexorin-dict: %s\n", message.c_str());
    return BadUsage;
}

int usage()
{
    return fail("usage: lexorin-dict build WORDLIST... OUTPUT | lexorin-dict search "
                "crosswords|anagrams|inwords QUERY [--main FILE] [--user FILE]");
}

// Lists are merged in the order given, and the first one that is unreadable or holds no valid word
// ends the run. The output is written only after the last list has passed, so a refused list
// leaves an existing file alone.
int build(const std::vector<std::string>& wordLists, const std::string& output)
{
    cli::WordListMerge merge;
    for (const auto& list : wordLists) {
        if (!merge.add(list))
            return fail("cannot read word list " + list);
        if (merge.counts().back().read.words == 0)
            return fail("no valid word in " + list);
    }

    const auto bytes = lexorin32::encodeMainDic(merge.words());
    if (!lexorin32::writeFileAtomically(output, bytes.data(), bytes.size()))
        return fail("cannot write " + output);

    // Per list, every line in one count, so the counts add up to its lines.
    for (const auto& c : merge.counts()) {
        const char* name = c.fileName.c_str();
        std::printf("%s: %zu words kept\n", name, c.kept);
        std::printf("%s: %zu lines skipped: duplicate\n", name, c.duplicates);
        std::printf("%s: %zu lines skipped: not only letters A-Z\n", name, c.read.notLetters);
        std::printf("%s: %zu lines skipped: longer than %zu letters\n", name, c.read.tooLong,
                    lexorin32::MaxWordLength);
        std::printf("%s: %zu lines skipped: empty\n", name, c.read.empty);
        std::printf("%s: %zu lines skipped: one letter other than A, I or O\n", name,
                    c.singleLetters);
    }
    std::printf("%zu words written to %s\n", merge.words().size(), output.c_str());
    return 0;
}

using SearchOperation = std::string (lexorin32::Engine::*)(const std::string&);

// The engine keeps its place between calls: start() picks the dictionary, then each call with the
// same query gives the next match. An empty string means there are no more, so one dictionary is
// read to its end before the next is started.
std::vector<std::string> allMatches(lexorin32::Engine& engine, std::uint8_t dictionary,
                                    SearchOperation search, const std::string& query)
{
    std::vector<std::string> words;
    engine.start(dictionary);
    for (std::string w = (engine.*search)(query); !w.empty(); w = (engine.*search)(query))
        words.push_back(std::move(w));
    return words;
}

// Reads argv[2] and argv[3] unchecked; main() calls it only when argc is at least 4.
int search(int argc, char* argv[])
{
    const std::string mode = argv[2];
    std::string query = argv[3];
    std::string mainFile = "Main.Dic", userFile = "User.dic";
    // Options come in pairs from argv[4] on. A last option without its value is refused, and of a
    // repeated option the last value counts.
    for (int i = 4; i < argc; i += 2) {
        const std::string option = argv[i];
        if (i + 1 >= argc || (option != "--main" && option != "--user"))
            return usage();
        (option == "--main" ? mainFile : userFile) = argv[i + 1];
    }
    // Only a to z change, 'a' (97) becoming 'A' (65); '?' and other bytes reach the matcher as
    // typed.
    std::transform(query.begin(), query.end(), query.begin(),
                   [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; });

    SearchOperation operation = nullptr;
    // The matcher is built here just to judge the query, before a dictionary is opened, because
    // allMatches() returns words alone and could not report a bad query.
    bool valid = false;
    if (mode == "crosswords") {
        operation = &lexorin32::Engine::searchCrosswords;
        valid = lexorin32::CrosswordsMatcher::fromPattern(query).has_value();
    } else if (mode == "anagrams") {
        operation = &lexorin32::Engine::searchAnagrams;
        valid = lexorin32::AnagramsMatcher::fromLetters(query).has_value();
    } else if (mode == "inwords") {
        operation = &lexorin32::Engine::searchInwords;
        valid = lexorin32::InwordsMatcher::fromLetters(query).has_value();
    } else {
        return fail("unknown search mode '" + mode + "' (crosswords, anagrams or inwords)");
    }
    if (!valid)
        return fail("invalid " + mode + " query '" + query + "': 1 to 32 letters" +
                    (mode == "crosswords" ? " or '?'" : ""));

    lexorin32::Engine engine;
    if (!engine.load(lexorin32::Engine::MainDictionary, mainFile))
        return fail("cannot load main dictionary " + mainFile);
    // A user dictionary that does not load is no error: its list stays empty and the main words
    // are printed alone.
    const bool haveUser = engine.load(lexorin32::Engine::UserDictionary, userFile) != 0;

    const auto main = allMatches(engine, lexorin32::Engine::MainDictionary, operation, query);
    std::vector<std::string> user;
    if (haveUser)
        user = allMatches(engine, lexorin32::Engine::UserDictionary, operation, query);

    // Both lists come ascending: merge them, printing a word of both once.
    std::vector<std::string> all;
    all.reserve(main.size() + user.size());
    // Relies on both lists being sorted by plain string order: ANT, TAN and NAT, TAN give ANT,
    // NAT, TAN.
    std::set_union(main.begin(), main.end(), user.begin(), user.end(), std::back_inserter(all));
    std::string out;
    for (const auto& w : all) {
        out += w;
        out += '\n';
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc >= 2 && std::string(argv[1]) == "build") {
        if (argc < 4)
            return usage();
        // The last argument is the output, the ones between are lists: with `build a.txt b.txt
        // Main.Dic` argc is 5, so argv[2] and argv[3] are lists and argv[4] the output.
        return build(std::vector<std::string>(argv + 2, argv + argc - 1), argv[argc - 1]);
    }
    if (argc >= 4 && std::string(argv[1]) == "search")
        return search(argc, argv);
    return usage();
}
