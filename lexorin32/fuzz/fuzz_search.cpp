// The three searches and plain listing on hostile queries over a fuzzed word
// list: the compiled dictionary's indexed search and the user dictionary's
// scan must both find exactly what the naive reference rules find, ascending,
// also when the enumeration is resumed after an arbitrary word.
//
// Input: one byte mode, one byte query length, the query, then the word list.
#include "CompiledDictionary.h"
#include "FuzzCheck.h"
#include "MainDicFormat.h"
#include "NaiveReference.h"
#include "UserDictionary.h"
#include "WordListReader.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

std::optional<lexorin32::Matcher> matcherFor(std::uint8_t mode, std::string_view query)
{
    switch (mode % 4) {
    case 0:
        return lexorin32::Matcher(lexorin32::AllWordsMatcher());
    case 1:
        if (auto m = lexorin32::CrosswordsMatcher::fromPattern(query))
            return lexorin32::Matcher(*m);
        break;
    case 2:
        if (auto m = lexorin32::AnagramsMatcher::fromLetters(query))
            return lexorin32::Matcher(*m);
        break;
    default:
        if (auto m = lexorin32::InwordsMatcher::fromLetters(query))
            return lexorin32::Matcher(*m);
        break;
    }
    return std::nullopt;
}

std::vector<std::string> drain(lexorin32::WordCursor& cursor)
{
    std::vector<std::string> words;
    while (auto w = cursor.next())
        words.emplace_back(*w);
    return words;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    const std::uint8_t mode = data[0];
    const std::size_t queryLength = std::min<std::size_t>(data[1], size - 2);
    const std::string query(reinterpret_cast<const char*>(data) + 2, queryLength);
    const auto matcher = matcherFor(mode, query);
    if (!matcher)
        return 0;

    lexorin32::UserDictionary scanned;
    lexorin32::WordListReader reader([&](std::string_view w) { scanned.add(w); });
    reader.feed(reinterpret_cast<const char*>(data) + 2 + queryLength, size - 2 - queryLength);
    reader.finish();
    if (scanned.wordCount() == 0)
        return 0;
    const std::vector<std::string> words(scanned.words().begin(), scanned.words().end());
    const auto bytes = lexorin32::encodeMainDic(words);
    auto image = lexorin32::MainDicImage::parse(bytes.data(), bytes.size());
    FUZZ_REQUIRE(image.has_value());
    const lexorin32::CompiledDictionary compiled(std::move(*image));

    std::vector<std::string> expected;
    for (const auto& w : words) {
        const bool hit = mode % 4 == 0   ? true
                         : mode % 4 == 1 ? naive::crosswords(query, w)
                         : mode % 4 == 2 ? naive::anagram(query, w)
                                         : naive::inword(query, w);
        if (hit)
            expected.push_back(w);
    }
    FUZZ_REQUIRE(drain(*compiled.find(*matcher, "")) == expected);
    FUZZ_REQUIRE(drain(*scanned.find(*matcher, "")) == expected);

    // Resumed after one of the words (the query's own text when it is one).
    const std::string& after = words[queryLength % words.size()];
    std::vector<std::string> rest;
    for (const auto& w : expected)
        if (w > after)
            rest.push_back(w);
    FUZZ_REQUIRE(drain(*compiled.find(*matcher, after)) == rest);
    FUZZ_REQUIRE(drain(*scanned.find(*matcher, after)) == rest);
    return 0;
}
