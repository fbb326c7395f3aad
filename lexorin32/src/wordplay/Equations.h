// The equations of the command line's `solve`, parsed (EquationParser.h): a
// few patterns, each of which must spell one entry, and constraints on the
// variables the patterns share.
//
// Equations are separated by ';'; each is a pattern or a constraint. The
// items of a pattern:
//
//   a-z        that letter              .          any one letter
//   @          a vowel (AEIOU)          #          any other letter
//   [abc]      one of the set           [a-f]      a range in a set
//   [^abc]     one letter not in the set, also written [!abc]
//   *          any run of letters, also none
//   A-Z        a variable: a run of one or more letters, the same run
//              wherever it stands, in this pattern or any other
//   ~A         the run of variable A reversed
//   /abc       any arrangement of the letters abc; each '.' in it is one
//              blank letter (/ab. is three letters, two of them a and b);
//              the letters run up to the first character that is neither a
//              small letter nor '.'
//
// Letters other than A-Z (é, ß) count as the letters they fold to. The
// constraints:
//
//   |A|=5  |A|>=2  |A|<=4   the length of a variable, or with several
//   |AB|=7                  variables the sum of their lengths
//   !=ABC                   the variables named all take different runs
//   A=(PATTERN)             A's run matches PATTERN, of the items above
//                           without variables
//
// Every variable of a constraint must stand in some pattern. Blanks around
// an equation are ignored.
#pragma once

#include "matching/Word.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace lexorin32 {

inline constexpr std::size_t VariableCount = 26;
// One bit per pattern of a query: more are refused when parsed.
inline constexpr std::size_t MostPatterns = 64;

// The letters of an arrangement item (/abc): how often each occurs, and the
// blanks that stand for any letter.
struct AnagramItem
{
    std::array<std::uint8_t, AlphabetSize> counts{};
    std::uint8_t blanks = 0;
    std::uint8_t length = 0; // letters and blanks together
};

struct PatternItem
{
    enum class Kind : std::uint8_t
    {
        Letter,   // one letter of `letters`
        Star,     // any run, also none
        Variable, // the run of `variable`
        Reversed, // that run reversed
        Anagram,  // an arrangement of anagrams[anagram]
    };
    Kind kind = Kind::Letter;
    std::uint8_t variable = 0; // 0 for A .. 25 for Z
    std::uint16_t anagram = 0; // index into the pattern's anagrams
    std::uint32_t letters = 0; // bit i: letter 'A' + i
};

struct Pattern
{
    std::vector<PatternItem> items;
    std::vector<AnagramItem> anagrams;

    // Bit v: variable v stands in the pattern.
    std::uint32_t variables() const
    {
        std::uint32_t mask = 0;
        for (const PatternItem& item : items)
            if (item.kind == PatternItem::Kind::Variable ||
                item.kind == PatternItem::Kind::Reversed)
                mask |= 1u << item.variable;
        return mask;
    }
};

// |VARIABLES| RELATION VALUE: the sum of the variables' lengths.
struct LengthConstraint
{
    enum class Relation : std::uint8_t
    {
        Equal,
        AtLeast,
        AtMost
    };
    std::uint32_t variables = 0;
    Relation relation = Relation::Equal;
    std::size_t value = 0;
};

struct Equations
{
    std::vector<Pattern> patterns; // in the order written: the order of an answer's entries
    std::vector<LengthConstraint> lengths;
    std::vector<std::uint32_t> distinct; // each: the variables that all differ
    // VARIABLE=(PATTERN): the variable's run matches the pattern (no variables in it).
    struct VariablePattern
    {
        std::uint8_t variable = 0;
        Pattern pattern;
    };
    std::vector<VariablePattern> variablePatterns;

    // Bit v: variable v stands in some pattern.
    std::uint32_t variables() const
    {
        std::uint32_t mask = 0;
        for (const Pattern& p : patterns)
            mask |= p.variables();
        return mask;
    }
};

} // namespace lexorin32
