// The matching rule of each search mode, and input that matches nothing.
#include "EngineFixture.h"

namespace {

enum class Mode
{
    Crosswords,
    Anagrams,
    Inwords
};

// One query and the complete answer to it. The name becomes part of the test's name, so it must be
// unique and made of letters and digits.
struct MatchCase
{
    const char* name;
    Mode mode;
    std::string query;
    std::vector<std::string> expected; // from the main dictionary
};

// Lets GoogleTest print a case by its name in failure messages instead of dumping its bytes.
std::ostream& operator<<(std::ostream& os, const MatchCase& c)
{
    return os << c.name;
}

// 26 + 6 = 32 letters, the longest query that still finds a word here; the cases of 33 expect
// nothing. A to F occur twice, so an anagram of it has to count letters, not just note which
// occur. It must stay above the table, which copies it while being initialised.
const std::string Long32 = "ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEF";

const MatchCase matchCases[] = {
    {"CrosswordsKnownLetters", Mode::Crosswords, "A?O??", {"ABODE", "ALOHA", "AMONG", "ATOLL"}},
    {"CrosswordsOnlyWildcards", Mode::Crosswords, "??", {"AN", "AT", "TA"}},
    {"CrosswordsOneLetter", Mode::Crosswords, "?", {"A", "I"}},
    {"CrosswordsLastLetter", Mode::Crosswords, "?????T", {"ENLIST", "SILENT"}},
    {"CrosswordsNoWordOfThatLength", Mode::Crosswords, "???????", {}},
    {"CrosswordsFullWord", Mode::Crosswords, "MANGO", {"MANGO"}},
    {"Crosswords32", Mode::Crosswords, std::string(31, '?') + "F", {Long32}},
    {"Crosswords33", Mode::Crosswords, std::string(33, '?'), {}},
    {"CrosswordsLowercase", Mode::Crosswords, "a?o??", {}},
    {"CrosswordsBlank", Mode::Crosswords, "A O??", {}},
    {"CrosswordsDigit", Mode::Crosswords, "A?0??", {}},
    {"CrosswordsOtherWildcard", Mode::Crosswords, "A.O..", {}},
    {"CrosswordsNonAscii", Mode::Crosswords, "\xC3\x84?O??", {}},
    {"CrosswordsNulByte", Mode::Crosswords, std::string("A?O?\0", 5), {}},
    {"CrosswordsEmpty", Mode::Crosswords, "", {}},
    {"AnagramsAllArrangements",
     Mode::Anagrams,
     "LISTEN",
     {"ENLIST", "INLETS", "LISTEN", "SILENT", "TINSEL"}},
    {"AnagramsShuffled", Mode::Anagrams, "NTA", {"ANT", "NAT", "TAN"}},
    {"AnagramsSingleLetter", Mode::Anagrams, "I", {"I"}},
    {"AnagramsNeedEveryLetter", Mode::Anagrams, "ANTT", {}},
    {"AnagramsLetterTwice", Mode::Anagrams, "AOLHA", {"ALOHA"}},
    {"Anagrams32", Mode::Anagrams, "FEDCBAZYXWVUTSRQPONMLKJIHGFEDCBA", {Long32}},
    {"Anagrams33", Mode::Anagrams, Long32 + "A", {}},
    {"AnagramsWildcard", Mode::Anagrams, "LIST?N", {}},
    {"AnagramsLowercase", Mode::Anagrams, "listen", {}},
    {"AnagramsEmpty", Mode::Anagrams, "", {}},
    {"InwordsSubWords", Mode::Inwords, "TAN", {"A", "AN", "ANT", "AT", "NAT", "TA", "TAN"}},
    {"InwordsEachLetterAtMostOnce", Mode::Inwords, "AT", {"A", "AT", "TA"}},
    {"InwordsMoreLettersMoreWords",
     Mode::Inwords,
     "TANE",
     {"A", "AN", "ANT", "AT", "NAT", "NET", "TA", "TAN", "TEN"}},
    {"InwordsRepeatedLetters", Mode::Inwords, "TTOLLAA", {"A", "AT", "ATOLL", "TA"}},
    {"InwordsNoneFit", Mode::Inwords, "QXZ", {}},
    {"Inwords33", Mode::Inwords, Long32 + "A", {}},
    {"InwordsBlank", Mode::Inwords, "TA N", {}},
    {"InwordsHighBytes", Mode::Inwords, "\xFF\x80T", {}},
    {"InwordsEmpty", Mode::Inwords, "", {}},
};

class EngineMatching : public EngineFixture, public ::testing::WithParamInterface<MatchCase>
{
protected:
    // Starts once, before draining: a start inside the lambda would go back to the first word on
    // each call, and the enumeration would never end.
    std::vector<std::string> search(std::uint8_t dictionary, const MatchCase& c)
    {
        engine.start(dictionary);
        return drain([&] {
            switch (c.mode) {
            case Mode::Crosswords:
                return engine.searchCrosswords(c.query);
            case Mode::Anagrams:
                return engine.searchAnagrams(c.query);
            case Mode::Inwords:
                return engine.searchInwords(c.query);
            }
            // Not reached for the three modes; it gives the lambda a result on every path.
            return std::string();
        });
    }
};

} // namespace

TEST_P(EngineMatching, MainDictionary)
{
    EXPECT_EQ(search(Main, GetParam()), GetParam().expected);
}

// Creating the user dictionary anew drops the fixture's own user words. ANTE, for one, would
// otherwise turn up among the in-words of TANE, which the expected list does not have.
TEST_P(EngineMatching, SameWordsFromAUserDictionary)
{
    // The user dictionary is searched by plain scanning, the main dictionary
    // through its indexes: both must follow the same rule.
    ASSERT_EQ(engine.create(User), 1);
    for (const auto& w : mainWords())
        ASSERT_EQ(engine.addWord(User, w), 1);
    EXPECT_EQ(search(User, GetParam()), GetParam().expected);
}

// The last argument names each test after its case instead of its index, so a single rule can be
// picked with a test filter.
INSTANTIATE_TEST_SUITE_P(Rules, EngineMatching, ::testing::ValuesIn(matchCases),
                         [](const auto& p) { return std::string(p.param.name); });
