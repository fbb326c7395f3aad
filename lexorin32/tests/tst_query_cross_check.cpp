// Random queries of the command line's language on the real compiled main
// dictionary, each against a naive reference: a regular expression for every
// crossword expression, letter counting for blanks and stars, and a plain
// recursive enumeration for phrase anagrams.
#include "NaiveReference.h"

#include "PhraseLines.h"
#include "matching/CompiledDictionary.h"
#include "matching/QueryMatcher.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <regex>

namespace {

using Words = std::vector<std::string>;

// Sanitizer builds run many times slower: they check fewer queries.
#ifdef LEXORIN_SANITIZED
constexpr int Queries = 3, Phrases = 2;
#else
// The letter query test runs four times Queries, so 100 rounds here.
constexpr int Queries = 25, Phrases = 30;
#endif

// The dictionary and its word list are static and shared by the suite's tests, which only read
// them. The random generator belongs to each test object, so a test draws the same queries whether
// it runs alone or with the others.
class QueryCrossCheck : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        auto image = lexorin32::MainDicImage::read(LEXORIN_REAL_MAIN_DIC);
        ASSERT_TRUE(image.has_value());
        dictionary = new lexorin32::CompiledDictionary(std::move(*image));
        words = new Words;
        // The reference list is filled by the dictionary's own cursor. Naive results therefore
        // come in the same order as the engine's, and the two can be compared as vectors without
        // sorting.
        const auto all = dictionary->find(lexorin32::AllWordsMatcher(), {});
        while (auto w = all->next())
            words->emplace_back(*w);
    }
    static void TearDownTestSuite()
    {
        // Deleting a null pointer does nothing, so this also holds after a setup that stopped at
        // its assertion.
        delete dictionary;
        delete words;
    }

    static Words engineSearch(const lexorin32::QueryMatcher& matcher)
    {
        Words found;
        const auto cursor = dictionary->find(matcher, {});
        while (auto w = cursor->next())
            found.emplace_back(*w);
        return found;
    }

    // The same search on a load of only the lengths the query can match.
    static Words partialSearch(const lexorin32::QueryMatcher& matcher)
    {
        // The lengths to load come from the matcher itself. If it reported too narrow a range,
        // words would be absent here and the comparison would fail, although the search on the
        // whole dictionary passes.
        auto image = lexorin32::MainDicImage::read(LEXORIN_REAL_MAIN_DIC, nullptr,
                                                   {matcher.minLength(), matcher.maxLength()});
        // No word has brackets or small letters, so a failed load shows as a mismatch. An empty
        // list could pass for a query that rightly finds nothing.
        if (!image)
            return {"(not loaded)"};
        const lexorin32::CompiledDictionary part(std::move(*image));
        Words found;
        const auto cursor = part.find(matcher, {});
        while (auto w = cursor->next())
            found.emplace_back(*w);
        return found;
    }

    // Puts every word to the rule, with no prefilter or length limit that could hide a mistake
    // shared with the engine.
    template <typename Rule> static Words naiveSearch(Rule rule)
    {
        Words found;
        for (const auto& w : *words)
            if (rule(w))
                found.push_back(w);
        return found;
    }

    const std::string& pick() { return (*words)[below(words->size())]; }
    // Gives 0 to n - 1. n must be at least 1, since 0 - 1 wraps round to the largest size.
    std::size_t below(std::size_t n)
    {
        return std::uniform_int_distribution<std::size_t>(0, n - 1)(random);
    }
    bool chance(double p) { return std::bernoulli_distribution(p)(random); }
    char letter() { return static_cast<char>('A' + below(26)); }

    // An expression that a dictionary word matches (most of the time): its
    // letters kept, widened to wildcards, classes and sets, or swallowed by stars.
    std::string expressionFrom(std::string word)
    {
        if (chance(0.2)) // now and then one that no word may match
            word[below(word.size())] = letter();
        static const std::string vowels = "AEIOU";
        std::string e;
        for (std::size_t i = 0; i < word.size(); ++i) {
            const char c = word[i];
            // Of ten equal chances three keep the letter, two make a wildcard, one a vowel or
            // consonant class, one a set with a range, one a negated set and two a star.
            const std::size_t kind = below(10);
            if (kind < 3)
                e += chance(0.2) ? static_cast<char>(c - 'A' + 'a') : c;
            else if (kind < 5)
                e += chance(0.5) ? '?' : '.';
            else if (kind < 6)
                e += vowels.find(c) != std::string::npos ? '@' : '#';
            else if (kind < 7) {
                // The range starts at most two letters before c and never before A, so it always
                // holds c and never runs backwards, which the parser refuses. For B less two the
                // start is lifted to A, giving A-B.
                const char from = static_cast<char>(std::max<int>('A', c - int(below(3))));
                e += std::string("[") + letter() + from + '-' + c + ']';
            } else if (kind < 8) {
                char other = letter();
                // Drawn again until it differs from c, as a set that excludes c would stop the
                // word from matching its own expression.
                while (other == c)
                    other = letter();
                e += std::string(chance(0.5) ? "[^" : "[!") + other + ']';
            } else {
                e += '*';
                // May step past the end of the word, which simply ends the loop. With COLOR, a
                // star at the first O that covers two more letters continues at R, so a kept C and
                // R give C*R.
                i += below(3); // the star also covers the next letters
            }
        }
        return e;
    }

    // Turns a word into a letter query: shuffled, with about a fifth of its letters made blanks in
    // either spelling. Anagram queries may then trade letters for a star; In-Words queries gain up
    // to four letters, so that shorter and other words fit too.
    std::string lettersFrom(const std::string& word, bool anagram)
    {
        std::string q = word;
        std::shuffle(q.begin(), q.end(), random);
        for (char& c : q)
            if (chance(0.2))
                c = chance(0.5) ? '?' : '.';
        if (anagram && chance(0.3)) {
            // At least one letter is left, because below() stays under the size. The star can land
            // anywhere, both ends included: TEAR less two letters is AR, which may become *AR, A*R
            // or AR*.
            q.erase(0, below(q.size())); // fewer letters, then any further ones
            q.insert(below(q.size() + 1), 1, '*');
        }
        if (!anagram)
            for (std::size_t n = below(5); n > 0; --n)
                q += letter();
        // Added letters could take a word of 30 to 34. The parser refuses more than 32, and
        // std::get in the caller would then throw.
        return q.substr(0, 32);
    }

    static inline lexorin32::CompiledDictionary* dictionary = nullptr;
    static inline Words* words = nullptr;
    // The seed is fixed, so a query that fails comes up again in the next run with the same
    // standard library and dictionary.
    std::mt19937 random{2026};
};

TEST_F(QueryCrossCheck, CrosswordExpressionsMatchTheirRegularExpressions)
{
    for (int i = 0; i < Queries; ++i) {
        const std::string expression = expressionFrom(pick());
        const std::regex re(naive::expressionRegex(expression), std::regex::optimize);
        // std::get throws if the parser refuses the expression, so expressionFrom must build legal
        // ones only.
        auto pattern = std::get<lexorin32::WordPattern>(lexorin32::WordPattern::parse(expression));
        const Words expected =
            naiveSearch([&](const std::string& w) { return std::regex_match(w, re); });
        const lexorin32::QueryMatcher matcher(pattern, std::nullopt);
        ASSERT_EQ(engineSearch(matcher), expected) << expression;
        ASSERT_EQ(partialSearch(matcher), expected) << expression << " on its lengths alone";
        // The fuzz target's reference agrees, on the words found and a sample.
        for (const auto& w : expected)
            ASSERT_TRUE(naive::expressionMatches(expression, w)) << expression << " " << w;
        // Samples every 97th word from a start that moves with the query: 0, 97, 194 for the
        // first, 1, 98, 195 for the second. This also puts words that do not match to the
        // reference, which the loop above leaves out.
        for (std::size_t at = i; at < words->size(); at += 97)
            ASSERT_EQ(naive::expressionMatches(expression, (*words)[at]),
                      std::regex_match((*words)[at], re))
                << expression << " " << (*words)[at];
    }
}

TEST_F(QueryCrossCheck, LetterQueriesCountBlanksStarsPatternsAndLengths)
{
    // The remainders of i choose the mix, which repeats every twelve rounds: even rounds are
    // anagrams, and expressions and length limits fall on both kinds of query.
    for (int i = 0; i < 4 * Queries; ++i) {
        const bool anagram = i % 2 == 0;
        const std::string letters = lettersFrom(pick(), anagram);
        auto rule = anagram ? lexorin32::LetterRule::parseAnagrams(letters)
                            : lexorin32::LetterRule::parseInwords(letters);
        // Every fourth query also has an expression, every third limits lengths.
        std::optional<lexorin32::WordPattern> pattern;
        std::string expression;
        // True for two rounds in each four, 0, 1, 4, 5 and so on. The expression is one letter and
        // a star, so the naive rule below need only compare first letters.
        if (i % 4 < 2) {
            expression = std::string(1, pick()[0]) + "*";
            pattern = std::get<lexorin32::WordPattern>(lexorin32::WordPattern::parse(expression));
        }
        // least is 1 to 8 and most is up to seven above it, so the range is never backwards. Other
        // rounds take 1 to 32, which shuts out no word.
        const std::size_t least = i % 3 == 0 ? 1 + below(8) : 1,
                          most = i % 3 == 0 ? least + below(8) : 32;
        const lexorin32::QueryMatcher matcher(pattern, std::get<lexorin32::LetterRule>(rule), least,
                                              most);
        const Words expected = naiveSearch([&](const std::string& w) {
            return naive::lettersFit(letters, w, anagram) && w.size() >= least &&
                   w.size() <= most && (expression.empty() || w[0] == expression[0]);
        });
        ASSERT_EQ(engineSearch(matcher), expected)
            << (anagram ? "anagrams " : "inwords ") << letters << " " << expression << " " << least
            << "-" << most;
        ASSERT_EQ(partialSearch(matcher), expected) << letters << " on its lengths alone";
    }
}

TEST_F(QueryCrossCheck, PhraseAnagramsEqualAPlainEnumeration)
{
    for (int i = 0; i < Phrases; ++i) {
        // Two or three short words make a phrase that has answers.
        std::string phrase;
        // At most five letters are added to at most six, so a phrase has 7 to 11 letters. This
        // keeps the plain enumeration affordable.
        while (phrase.size() < 7) {
            const std::string& w = pick();
            if (w.size() <= 5)
                phrase += w;
        }
        phrase = phrase.substr(0, 12);
        const std::size_t maxWords = 1 + below(3), minLength = 2 + below(2);

        lexorin32::PhraseQuery query;
        // Counts each letter at its distance from A: NOON gives 2 at index 13 and 2 at index 14.
        for (char c : phrase)
            ++query.letters[static_cast<std::size_t>(c - 'A')];
        query.maxWords = maxWords;
        query.minLength = minLength;
        // A word that needs a letter the phrase lacks can be in no answer. Both sides get the same
        // candidates in the same order, so only the way they combine words is compared.
        const Words candidates = naiveSearch([&](const std::string& w) {
            return w.size() >= minLength && naive::inword(phrase, w);
        });
        // The views point into candidates, which must stay alive and unchanged until the
        // comparison is done.
        std::vector<std::string_view> views(candidates.begin(), candidates.end());
        ASSERT_EQ(phraseLines(query, views).lines,
                  naive::phrases(candidates, phrase, maxWords, minLength))
            << phrase << " up to " << maxWords << " words of " << minLength;
    }
}

} // namespace
