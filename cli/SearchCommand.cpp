// search MODE QUERY [--main FILE] [--user FILE]: the words of both dictionaries
// that the query selects, ascending, each once.
#include "Commands.h"
#include "Messages.h"

#include <lexorin32/Engine.h>

#include "Matchers.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace cli {

namespace {

using SearchOperation = std::string (lexorin32::Engine::*)(const std::string&);

std::vector<std::string> allMatches(lexorin32::Engine& engine, std::uint8_t dictionary,
                                    SearchOperation search, const std::string& query)
{
    std::vector<std::string> words;
    engine.start(dictionary);
    for (std::string w = (engine.*search)(query); !w.empty(); w = (engine.*search)(query))
        words.push_back(std::move(w));
    return words;
}

} // namespace

int searchCommand(Arguments arguments)
{
    if (arguments.size() < 2)
        return fail(std::string(usageText()));
    const std::string mode = arguments[0];
    std::string query = arguments[1];
    std::string mainFile = "Main.Dic", userFile = "User.dic";
    for (std::size_t i = 2; i < arguments.size(); i += 2) {
        const std::string option = arguments[i];
        if (i + 1 >= arguments.size() || (option != "--main" && option != "--user"))
            return fail(std::string(usageText()));
        (option == "--main" ? mainFile : userFile) = arguments[i + 1];
    }
    std::transform(query.begin(), query.end(), query.begin(),
                   [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; });

    SearchOperation operation = nullptr;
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
    const bool haveUser = engine.load(lexorin32::Engine::UserDictionary, userFile) != 0;

    const auto main = allMatches(engine, lexorin32::Engine::MainDictionary, operation, query);
    std::vector<std::string> user;
    if (haveUser)
        user = allMatches(engine, lexorin32::Engine::UserDictionary, operation, query);

    // Both lists come ascending: merge them, printing a word of both once.
    std::vector<std::string> all;
    all.reserve(main.size() + user.size());
    std::set_union(main.begin(), main.end(), user.begin(), user.end(), std::back_inserter(all));
    std::string out;
    for (const auto& w : all) {
        out += w;
        out += '\n';
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
}

} // namespace cli
