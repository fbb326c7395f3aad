// The three searches and plain listing, and the command line's queries, on
// hostile queries over a fuzzed word list: the compiled dictionary's indexed
// search and the user dictionary's scan must both find exactly what the naive
// reference rules find, ascending, also when the enumeration is resumed after
// an arbitrary word. A malformed command-line query must be refused, never
// crash or hang; phrase anagrams must equal a plain enumeration.
//
// Input: one byte mode, one byte query length, the query, then the word list.
// Modes (the byte modulo 8): 0 listing, 1-3 the three modes, 4 a crossword
// expression, 5 anagram letters, 6 in-words letters (5 and 6: a '|' in the
// query starts an expression the words must also match), 7 a phrase. The
// mode byte's upper bits give the command line's length limits and the
// phrase's number of words.
#include "FuzzCheck.h"
#include "NaiveReference.h"
#include "PhraseLines.h"
#include "files/WordListReader.h"
#include "format/MainDicFormat.h"
#include "matching/CompiledDictionary.h"
#include "matching/QueryMatcher.h"
#include "userdictionary/UserDictionary.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

// The query split at its first '|': letters, then an expression.
std::pair<std::string, std::string> lettersAndExpression(const std::string& query)
{
    const auto bar = query.find('|');
    if (bar == std::string::npos)
        return {query, ""};
    return {query.substr(0, bar), query.substr(bar + 1)};
}

std::size_t leastLength(std::uint8_t mode)
{
    return 1 + (mode >> 3) % 4;
}

std::size_t mostLength(std::uint8_t mode)
{
    return (mode >> 5) == 0 ? 32 : 4 * (mode >> 5);
}

// The command line's query as one matcher; nothing when it is refused.
std::optional<lexorin32::QueryMatcher> queryMatcherFor(std::uint8_t mode, const std::string& query)
{
    std::optional<lexorin32::WordPattern> pattern;
    std::optional<lexorin32::LetterRule> letters;
    const auto [text, expression] = lettersAndExpression(query);
    if (mode % 8 == 4 || !expression.empty()) {
        auto parsed = lexorin32::WordPattern::parse(mode % 8 == 4 ? query : expression);
        if (std::holds_alternative<lexorin32::QueryError>(parsed))
            return std::nullopt;
        pattern = std::get<lexorin32::WordPattern>(parsed);
    }
    if (mode % 8 != 4) {
        auto parsed = mode % 8 == 5 ? lexorin32::LetterRule::parseAnagrams(text)
                                    : lexorin32::LetterRule::parseInwords(text);
        if (std::holds_alternative<lexorin32::QueryError>(parsed))
            return std::nullopt;
        letters = std::get<lexorin32::LetterRule>(parsed);
    }
    return lexorin32::QueryMatcher(pattern, letters, leastLength(mode), mostLength(mode));
}

bool naiveQuery(std::uint8_t mode, const std::string& query, const std::string& w)
{
    if (w.size() < leastLength(mode) || w.size() > mostLength(mode))
        return false;
    if (mode % 8 == 4)
        return naive::expressionMatches(query, w);
    const auto [text, expression] = lettersAndExpression(query);
    return naive::lettersFit(text, w, mode % 8 == 5) &&
           (expression.empty() || naive::expressionMatches(expression, w));
}

// Phrase anagrams of the query's capitals from the words, against the plain
// enumeration.
void checkPhrases(std::uint8_t mode, const std::string& query,
                  const std::vector<std::string>& words)
{
    std::string phrase;
    for (char c : query)
        if (lexorin32::isCapital(c) && phrase.size() < 10)
            phrase += c;
    if (phrase.empty())
        return;
    lexorin32::PhraseQuery q;
    for (char c : phrase)
        ++q.letters[static_cast<std::size_t>(c - 'A')];
    q.maxWords = 1 + (mode >> 3) % 3;
    q.minLength = 1 + (mode >> 5) % 3;
    const std::vector<std::string_view> views(words.begin(), words.end());
    const PhraseLines found = phraseLines(q, views);
    FUZZ_REQUIRE(found.outcome == lexorin32::PhraseSearch::Complete && found.wordsAscending);
    std::vector<std::string> candidates;
    for (const auto& w : words)
        if (naive::inword(phrase, w))
            candidates.push_back(w);
    FUZZ_REQUIRE(found.lines == naive::phrases(candidates, phrase, q.maxWords, q.minLength));
}

std::optional<lexorin32::Matcher> matcherFor(std::uint8_t mode, const std::string& query)
{
    if (mode % 8 >= 4) {
        if (auto m = queryMatcherFor(mode, query))
            return lexorin32::Matcher(*m);
        return std::nullopt;
    }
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
    const auto matcher = mode % 8 == 7 ? std::nullopt : matcherFor(mode, query);
    if (!matcher && mode % 8 != 7)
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
    if (mode % 8 == 7) {
        checkPhrases(mode, query, words);
        return 0;
    }

    std::vector<std::string> expected;
    for (const auto& w : words) {
        const bool hit = mode % 8 >= 4   ? naiveQuery(mode, query, w)
                         : mode % 4 == 0 ? true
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
