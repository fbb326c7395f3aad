// What the constraints of a set of equations ask of its variables, in the
// form the search checks them in: each time it binds one more variable, the
// run it takes must fit the variable's lengths, its own pattern (V=(...)),
// the variables it must differ from, and leave every sum of lengths within
// reach of the variables still unbound.
//
// The lengths a variable can have are worked out once from all constraints
// and patterns together: |A|=3 fixes A's, |AB|=7 bounds each of A and B by
// what the other leaves, and a pattern of at most 32 letters bounds every
// variable in it by the letters the rest of it needs.
#pragma once

#include "wordplay/Assignment.h"
#include "wordplay/Equations.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace lexorin32 {

class ConstraintModel
{
public:
    explicit ConstraintModel(const Equations& equations);

    // False when some variable can have no length at all: no answer exists.
    bool satisfiable() const { return m_satisfiable; }
    std::size_t minLength(std::size_t v) const { return m_min[v]; }
    std::size_t maxLength(std::size_t v) const { return m_max[v]; }

    // Whether v, just bound in `assignment`, may keep its run there.
    bool admits(std::size_t v, const Assignment& assignment) const;
    // Whether v has a pattern of its own (V=(...)), which rules out most runs.
    bool hasPattern(std::size_t v) const { return !m_patterns[v].empty(); }
    // Whether a run of v may start and end with these letters (capitals): a
    // test that costs less than binding the run.
    bool mayBound(std::size_t v, char first, char last) const
    {
        return ((m_firstLetters[v] >> (first - 'A')) & 1u) &&
               ((m_lastLetters[v] >> (last - 'A')) & 1u);
    }

private:
    struct Sum
    {
        std::uint32_t variables = 0;
        std::size_t least = 0, most = 0;
    };

    bool m_satisfiable = true;
    std::array<std::size_t, VariableCount> m_min{}, m_max{};
    std::vector<Sum> m_sums;                             // of two or more variables
    std::array<std::uint32_t, VariableCount> m_differ{}; // the variables each must differ from
    std::array<std::vector<Pattern>, VariableCount> m_patterns; // V=(...)
    // The letters those patterns let a run start and end with, tried first.
    std::array<std::uint32_t, VariableCount> m_firstLetters{}, m_lastLetters{};
};

// Whether a pattern without variables spells `word` (capitals).
bool spells(const Pattern& pattern, std::string_view word);

} // namespace lexorin32
