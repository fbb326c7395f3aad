// The runs the variables of a set of equations have taken so far: each
// variable bound or not, a bound one with its letters (capitals) kept here,
// so that a reversed run needs no other home.
#pragma once

#include "matching/Word.h"
#include "wordplay/Equations.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace lexorin32 {

class Assignment
{
public:
    bool isBound(std::size_t v) const { return (m_bound >> v) & 1u; }
    std::uint32_t bound() const { return m_bound; }
    std::size_t length(std::size_t v) const { return m_length[v]; }
    std::string_view value(std::size_t v) const { return {m_text[v].data(), m_length[v]}; }

    // Binds v to `letters` (at most 32), or to them read backwards.
    void bind(std::size_t v, std::string_view letters, bool backwards = false)
    {
        m_length[v] = static_cast<std::uint8_t>(letters.size());
        for (std::size_t i = 0; i < letters.size(); ++i)
            m_text[v][i] = backwards ? letters[letters.size() - 1 - i] : letters[i];
        m_bound |= 1u << v;
    }
    void unbind(std::size_t v) { m_bound &= ~(1u << v); }

private:
    std::uint32_t m_bound = 0;
    std::array<std::uint8_t, VariableCount> m_length{};
    std::array<std::array<char, MaxWordLength>, VariableCount> m_text{};
};

} // namespace lexorin32
