// Anagrams of a phrase in several words: each multiset once, repeated and
// single words included, and the limits on words, lengths and answers.
#include "PhraseLines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Answers = std::vector<std::string>;

// The list is ascending and has no repeats, and both tests search it. TANTAN is both a word here
// and a phrase below, so one phrase can be answered by a single word and by pairs.
const std::vector<std::string_view> words = {"A",           "ABCDEFGHIJK", "ABCDEFGHIJKLMNOPQRSTUV",
                                             "ANT",         "ANTS",        "AT",
                                             "LMNOPQRSTUV", "NAT",         "SAT",
                                             "STAN",        "TA",          "TAN",
                                             "TANS",        "TANTAN",      "ZOO"};

// Takes capitals A to Z only, since any other character would index outside the 26 counts. "ATTA"
// gives 2 at index 0 and 2 at index 19, zero elsewhere.
std::array<std::size_t, 26> lettersOf(std::string_view phrase)
{
    std::array<std::size_t, 26> counts{};
    for (char c : phrase)
        ++counts[static_cast<std::size_t>(c - 'A')];
    return counts;
}

struct PhraseCase
{
    const char* name;
    const char* phrase;
    std::size_t maxWords, minLength;
    // Empty asks for nothing; otherwise each answer must include this word.
    const char* contain;
    Answers expected; // each answer's words joined by spaces, answers sorted
};

std::ostream& operator<<(std::ostream& os, const PhraseCase& c)
{
    return os << c.name;
}

// TANTAN has two each of T, A and N: three words of three letters make six pairs when a word may
// repeat, and the word TANTAN is the seventh answer. All letters must be used, so ZOOT has no
// answer: ZOO leaves a T over.
const PhraseCase phraseCases[] = {
    {"SingleWords", "TAN", 3, 3, "", {"ANT", "NAT", "TAN"}},
    {"RepeatedWords",
     "TANTAN",
     3,
     3,
     "",
     {"ANT ANT", "ANT NAT", "ANT TAN", "NAT NAT", "NAT TAN", "TAN TAN", "TANTAN"}},
    {"OneWordOnly", "TANTAN", 1, 3, "", {"TANTAN"}},
    {"ShortWordsAllowed", "ATTA", 3, 2, "", {"AT AT", "AT TA", "TA TA"}},
    {"ShortWordsKeptOut", "ATTA", 3, 3, "", {}},
    {"Contain", "TANTAN", 3, 3, "NAT", {"ANT NAT", "NAT NAT", "NAT TAN"}},
    {"ContainNoWord", "TANTAN", 3, 3, "NTA", {}},
    {"NoAnswer", "ZOOT", 3, 3, "", {}},
    // 22 letters twice each: their counts take more than one machine word.
    {"TwoMachineWords",
     "ABCDEFGHIJKLMNOPQRSTUVABCDEFGHIJKLMNOPQRSTUV",
     4,
     3,
     "",
     {"ABCDEFGHIJK ABCDEFGHIJK LMNOPQRSTUV LMNOPQRSTUV",
      "ABCDEFGHIJK ABCDEFGHIJKLMNOPQRSTUV LMNOPQRSTUV",
      "ABCDEFGHIJKLMNOPQRSTUV ABCDEFGHIJKLMNOPQRSTUV"}},
};

class PhraseAnagrams : public ::testing::TestWithParam<PhraseCase>
{};

TEST_P(PhraseAnagrams, FindEachMultisetOnce)
{
    const PhraseCase& c = GetParam();
    lexorin32::PhraseQuery query;
    query.letters = lettersOf(c.phrase);
    query.maxWords = c.maxWords;
    query.minLength = c.minLength;
    query.contain = c.contain;
    const PhraseLines found = phraseLines(query, words);
    // A search that finds nothing still has to end as Complete, as in the cases with an empty
    // expected list.
    EXPECT_EQ(found.outcome, lexorin32::PhraseSearch::Complete);
    EXPECT_TRUE(found.wordsAscending);
    EXPECT_EQ(found.lines, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Phrases, PhraseAnagrams, ::testing::ValuesIn(phraseCases),
                         [](const auto& c) { return std::string(c.param.name); });

TEST(PhraseAnagramLimits, StopWhenAskedAndRefuseWhatCannotBePacked)
{
    lexorin32::PhraseQuery query;
    query.letters = lettersOf("TANTAN");
    std::size_t calls = 0;
    // The callback returns true at the first answer and false at the second, so a count of 2 shows
    // that no call follows a false.
    EXPECT_EQ(lexorin32::findPhrases(query, words, [&](auto) { return ++calls < 2; }),
              lexorin32::PhraseSearch::Stopped);
    EXPECT_EQ(calls, 2u);

    // A count of 200 needs 8 bits, so 26 of them take 208 bits, more than the 128 in two 64-bit
    // words.
    query.letters.fill(200); // no two machine words hold 26 counts this large
    EXPECT_EQ(lexorin32::findPhrases(query, words, [&](auto) { return true; }),
              lexorin32::PhraseSearch::TooManyLetters);
}

} // namespace
