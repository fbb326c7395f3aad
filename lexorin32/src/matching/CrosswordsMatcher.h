// Crosswords: a word matches when it has exactly the pattern's length and holds
// the pattern's letter at every position that is not '?'; each '?' stands for
// exactly one letter.
#pragma once

#include "matching/MaskFilter.h"
#include "matching/Word.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace lexorin32 {

class CrosswordsMatcher
{
public:
    // A pattern of 1 to 32 characters, each a capital or '?'.
    static std::optional<CrosswordsMatcher> fromPattern(std::string_view pattern)
    {
        if (pattern.empty() || pattern.size() > MaxWordLength)
            return std::nullopt;
        CrosswordsMatcher m;
        m.m_length = pattern.size();
        for (std::size_t i = 0; i < pattern.size(); ++i) {
            const char c = pattern[i];
            if (c == '?')
                continue;
            if (!isCapital(c))
                return std::nullopt;
            m.m_known[m.m_knownCount++] = {static_cast<std::uint8_t>(i), c};
            m.m_requiredMask |= 1u << letterIndex(c);
        }
        return m;
    }

    bool matches(std::string_view word) const
    {
        if (word.size() != m_length)
            return false;
        for (std::size_t k = 0; k < m_knownCount; ++k)
            if (word[m_known[k].position] != m_known[k].letter)
                return false;
        return true;
    }

    MaskFilter maskFilter() const { return {m_requiredMask, m_requiredMask}; }
    std::size_t minLength() const { return m_length; }
    std::size_t maxLength() const { return m_length; }
    bool operator==(const CrosswordsMatcher&) const = default;

private:
    struct Known
    {
        std::uint8_t position = 0;
        char letter = 0;
        bool operator==(const Known&) const = default;
    };
    std::array<Known, MaxWordLength> m_known{};
    std::size_t m_knownCount = 0;
    std::size_t m_length = 0;
    std::uint32_t m_requiredMask = 0;
};

} // namespace lexorin32
