// The command line's query language: what each expression and letter query
// selects, and where a malformed one is refused.
#include "matching/LetterCounts.h"
#include "matching/MaskFilter.h"
#include "matching/QueryMatcher.h"
#include "query/LetterRule.h"
#include "query/WordPattern.h"

#include <gtest/gtest.h>

namespace {

using lexorin32::LetterRule;
using lexorin32::QueryError;
using lexorin32::QueryMatcher;
using lexorin32::WordPattern;

// An expression with words it must select and words it must leave.
struct PatternCase
{
    std::string expression;
    std::vector<std::string> matching, failing;
};

// A star may stand for no letters, so col*r takes COLR, but COOLR fails because L must follow CO
// directly, and COLORS because the whole word has to match. Small letters in an expression mean
// capitals. Y counts as a consonant, which is why #@# refuses ZYZ.
const PatternCase patternCases[] = {
    {"col*r", {"COLOR", "COLR", "COLOUR"}, {"COLORS", "CLR", "COOLR"}},
    {"*ness", {"NESS", "KINDNESS"}, {"NES", "NESSES"}},
    {"Q[^U]*", {"QAT", "QI"}, {"QUIT", "Q", "AQA"}},
    {"[!U]?", {"AB", "ZZ"}, {"UB", "A", "ABC"}},
    {"@@@#", {"AEON", "IOUS"}, {"AEIO", "BEON", "AEO"}},
    {"#@#", {"BAT", "ZAZ"}, {"BTA", "AAA", "ZYZ"}},
    {"[A-CX]?.", {"ABC", "XYZ", "CAT"}, {"DAB", "AB"}},
    {"*A*E*I*O*U*", {"AEIOU", "FACETIOUS", "ABSTEMIOUS"}, {"AEIUO", "UOIEA", "AEIO"}},
    {"A*B*A", {"ABA", "AXBYA", "ABBA"}, {"AB", "ABAB", "BA"}},
    {"**X**", {"X", "AXA", "XX"}, {"A", "AB"}},
    {"*AB*AB*", {"ABAB", "XABYABZ"}, {"ABA", "ABB"}},
    {"*[XZ]?[XZ]*", {"XAX", "ZAX", "BOXZAZ"}, {"XZ", "XAAZ", "ZEBRA"}},
    {"[JQ]*[XZ]", {"JAX", "QZ", "JAZZ"}, {"JAXA", "XAJ", "Q"}},
    {"*", {"A", std::string(32, 'Z')}, {}},
    // The most runs of stars a legal expression has: one before, between and
    // after each of 32 letters.
    {[] {
         // Builds 65 characters that hold 32 letters, so the limit of 32 counts letters and not
         // stars. All the stars may be empty, which lets 32 As match, while 31 are too few.
         std::string most = "*";
         for (int i = 0; i < 32; ++i)
             most += "A*";
         return most;
     }(),
     {std::string(32, 'A')},
     {std::string(31, 'A'), std::string(31, 'A') + "B"}},
};

// GoogleTest finds this by the namespace of its argument, so it must stay beside PatternCase.
// Without it a failing case is printed as raw bytes.
void PrintTo(const PatternCase& c, std::ostream* os)
{
    *os << c.expression;
}

class WordPatterns : public ::testing::TestWithParam<PatternCase>
{};

TEST_P(WordPatterns, SelectTheWholeWord)
{
    const PatternCase& c = GetParam();
    auto parsed = WordPattern::parse(c.expression);
    // The reason is fetched only when the assertion fails. On a successful parse
    // std::get<QueryError> would throw.
    ASSERT_TRUE(std::holds_alternative<WordPattern>(parsed)) << std::get<QueryError>(parsed).reason;
    const auto& pattern = std::get<WordPattern>(parsed);
    for (const auto& w : c.matching) {
        EXPECT_TRUE(pattern.matches(w)) << w;
        // The prefilter and the lengths are necessary conditions.
        EXPECT_TRUE(pattern.maskFilter().accepts(lexorin32::letterMask(w))) << w;
        // COLR has four letters, so col*r may not report a least length above 4; a bound that is
        // too tight would lose words before matches() sees them.
        EXPECT_GE(w.size(), pattern.minLength()) << w;
        EXPECT_LE(w.size(), pattern.maxLength()) << w;
    }
    // Only matches() is asked here, because the prefilter and lengths may let a wrong word
    // through: BTA has the letters and length of BAT, yet #@# must refuse it.
    for (const auto& w : c.failing)
        EXPECT_FALSE(pattern.matches(w)) << w;
}

INSTANTIATE_TEST_SUITE_P(Expressions, WordPatterns, ::testing::ValuesIn(patternCases));

// A refused query with the position reported, counted from 1, and a piece of the reason.
// Expressions and letter queries share it.
struct RefusedCase
{
    const char* query;
    std::size_t position;
    const char* reason;
};

// An unclosed set is reported at its opening bracket, so Q[^U gives 2 and not the end. A backwards
// range is reported at its first letter. In the last case the star at 33 is no letter, so the 33rd
// letter, G, stands at 34.
const RefusedCase refusedExpressions[] = {
    {"", 1, "empty"},
    {"A1O??", 2, "'1' is not part of the query language"},
    {"AB C", 3, "a space"},
    {"\xC3\x84?", 1, "byte 0xC3"},
    {"Q[^U", 2, "not closed"},
    {"Q[]", 2, "empty"},
    {"Q[^]", 2, "empty"},
    {"[^A-Z]", 1, "no letter"},
    {"[AB?]", 4, "'?' is no letter"},
    {"[A-]", 3, "'-' is no letter"},
    {"[A-9]", 4, "'9' is no letter"},
    {"[Z-A]", 2, "backwards"},
    {"X]", 2, "']'"},
    {"ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEF*G", 34, "32 letters"},
};

class RefusedExpressions : public ::testing::TestWithParam<RefusedCase>
{};

TEST_P(RefusedExpressions, NameThePosition)
{
    const RefusedCase& c = GetParam();
    auto parsed = WordPattern::parse(c.query);
    ASSERT_TRUE(std::holds_alternative<QueryError>(parsed)) << c.query;
    const auto& error = std::get<QueryError>(parsed);
    EXPECT_EQ(error.position, c.position) << c.query;
    // Looks for a piece of the reason only, so the wording around it can change without breaking
    // the test.
    EXPECT_NE(error.reason.find(c.reason), std::string::npos) << error.reason;
}

INSTANTIATE_TEST_SUITE_P(Expressions, RefusedExpressions, ::testing::ValuesIn(refusedExpressions));

struct LettersCase
{
    bool anagrams; // else inwords
    const char* letters;
    std::vector<std::string> matching, failing;
};

const LettersCase lettersCases[] = {
    {true, "listen", {"SILENT", "LISTEN"}, {"SILENTS", "LISTED", "SILEN"}},
    {true, "LIST?N", {"LISTEN", "LISTON", "SNTILX"}, {"LISTENS", "LISTN", "LISXXN"}},
    {true, "..", {"AB", "ZZ"}, {"A", "ABC"}},
    {true, "ELBOW??", {"BOWLERS", "ELBOWED", "WOBBLED"}, {"ELBOWS", "BOWLER", "BELLOWER"}},
    {true, "QU*", {"QUIT", "UQ", "SQUEEZE"}, {"Q", "QAT", "U"}},
    {true, "Q*U?", {"QUA", "QUIT"}, {"QU", "QAT"}},
    {true, "*", {"A", "ZEBRA"}, {}},
    {false, "TAN", {"A", "ANT", "TAN", "NA"}, {"TANA", "TEN", "ANTS"}},
    {false, "TA?", {"ANT", "TAX", "ZA", "X"}, {"TAXI", "XY", "TTT"}},
    {false, "???", {"ZZZ", "Q"}, {"ZZZZ"}},
};

void PrintTo(const LettersCase& c, std::ostream* os)
{
    *os << (c.anagrams ? "anagrams " : "inwords ") << c.letters;
}

class LetterRules : public ::testing::TestWithParam<LettersCase>
{};

TEST_P(LetterRules, CountLettersAndBlanks)
{
    const LettersCase& c = GetParam();
    auto parsed =
        c.anagrams ? LetterRule::parseAnagrams(c.letters) : LetterRule::parseInwords(c.letters);
    ASSERT_TRUE(std::holds_alternative<LetterRule>(parsed)) << c.letters;
    const auto& rule = std::get<LetterRule>(parsed);
    for (const auto& w : c.matching) {
        EXPECT_TRUE(rule.matches(w)) << c.letters << " " << w;
        // A blank lets in letters the query does not name, such as the Z of ZA for TA?, and the
        // prefilter has to allow for them.
        EXPECT_TRUE(rule.maskFilter().accepts(lexorin32::letterMask(w))) << w;
        EXPECT_GE(w.size(), rule.minLength()) << w;
        EXPECT_LE(w.size(), rule.maxLength()) << w;
    }
    for (const auto& w : c.failing)
        EXPECT_FALSE(rule.matches(w)) << c.letters << " " << w;
}

INSTANTIATE_TEST_SUITE_P(Letters, LetterRules, ::testing::ValuesIn(lettersCases));

TEST(LetterRules, RefuseWhatIsNoLetterOrBlank)
{
    // Blanks count towards the limit: 26 letters and seven blanks make 33, and the first one too
    // many is reported.
    const RefusedCase cases[] = {
        {"", 1, "empty"},
        {"AB*C", 3, "'*'"}, // a star means nothing for In-Words
        {"AB-", 3, "'-'"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZ???????", 33, "32 letters"},
    };
    for (const auto& c : cases) {
        auto parsed = LetterRule::parseInwords(c.query);
        ASSERT_TRUE(std::holds_alternative<QueryError>(parsed)) << c.query;
        EXPECT_EQ(std::get<QueryError>(parsed).position, c.position) << c.query;
        EXPECT_NE(std::get<QueryError>(parsed).reason.find(c.reason), std::string::npos)
            << std::get<QueryError>(parsed).reason;
    }
    // The text refused above at its star is legal for anagrams, so the two parsers must keep
    // separate rules.
    EXPECT_TRUE(std::holds_alternative<LetterRule>(LetterRule::parseAnagrams("AB*C")));
}

TEST(QueryMatchers, MeetEveryPartAndTheLengths)
{
    auto pattern = std::get<WordPattern>(WordPattern::parse("?O*"));
    auto letters = std::get<LetterRule>(LetterRule::parseInwords("BOWLERS"));
    // The limits are narrower than the parts allow: the pattern needs two letters and the rule has
    // seven. BOWLERS meets both parts and fails on its length alone, and the reported lengths are
    // the narrower 4 and 6.
    const QueryMatcher m(pattern, letters, 4, 6);
    EXPECT_TRUE(m.matches("BOWL"));
    EXPECT_TRUE(m.matches("BOWLER"));
    EXPECT_FALSE(m.matches("BOW"));     // too short
    EXPECT_FALSE(m.matches("BOWLERS")); // too long
    EXPECT_FALSE(m.matches("BLOWER"));  // no O second
    EXPECT_FALSE(m.matches("BOOWL"));   // one O only
    EXPECT_EQ(m.minLength(), 4u);
    EXPECT_EQ(m.maxLength(), 6u);
    // Parts that cannot meet select nothing, even where the prefilter passes.
    const QueryMatcher none(std::get<WordPattern>(WordPattern::parse("Q*")),
                            std::get<LetterRule>(LetterRule::parseInwords("ABC")));
    EXPECT_FALSE(none.matches("Q"));
    EXPECT_FALSE(none.matches("A"));
}

} // namespace

// The scan tests two masks at once: it must pass a pair exactly when one of
// them passes alone.
TEST(MaskFilters, TestTwoMasksAtOnceAsEachAlone)
{
    using lexorin32::MaskFilter;
    constexpr std::uint32_t A = 1, B = 2, X = 1u << 23, Z = 1u << 25;
    const MaskFilter filters[] = {
        {},
        {A | B, A},
        {lexorin32::AllLetters, A | Z},
        {0, 0, X | Z},
        {A, A, X | Z},
        {lexorin32::AllLetters & ~(A | X | Z), 0, X},
    };
    const std::uint32_t masks[] = {
        0, A, B, A | B, X, Z, A | X, A | Z, B | X, X | Z, A | Z, A | B | X, lexorin32::AllLetters};
    // Takes every ordered pair of masks, so each is tried in both halves beside each neighbour,
    // with accepts() on single masks as the reference. The high mask is widened to 64 bits before
    // the shift, since shifting a 32-bit value by 32 is undefined.
    for (const MaskFilter& f : filters)
        for (const std::uint32_t low : masks)
            for (const std::uint32_t high : masks)
                EXPECT_EQ(f.acceptsEitherOf(std::uint64_t{high} << 32 | low),
                          f.accepts(low) || f.accepts(high))
                    << f.select << "/" << f.expected << "/" << f.anyOf << ": " << low << ", "
                    << high;
}
