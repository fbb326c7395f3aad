// How often each letter A-Z occurs in a text, and the set of letters as a bit
// mask: the basis of the Anagrams and In-Words matching and their prefilters.
#pragma once

#include "matching/Word.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace lexorin32 {

// Bit i set when letter 'A' + i occurs in the word (capitals only).
inline std::uint32_t letterMask(std::string_view word)
{
    std::uint32_t mask = 0;
    for (char c : word)
        mask |= 1u << letterIndex(c);
    return mask;
}

class LetterCounts
{
public:
    // The counts of a text of 1 to 32 capitals; nothing for any other text.
    static std::optional<LetterCounts> of(std::string_view letters)
    {
        if (!isWord(letters))
            return std::nullopt;
        LetterCounts counts;
        for (char c : letters)
            ++counts.m_counts[static_cast<std::size_t>(letterIndex(c))];
        counts.m_mask = letterMask(letters);
        counts.m_total = static_cast<int>(letters.size());
        return counts;
    }

    std::uint32_t mask() const { return m_mask; }
    int total() const { return m_total; }

    // True when the capitals of word use no letter more often than counted here.
    bool covers(std::string_view word) const
    {
        std::array<std::uint8_t, AlphabetSize> left = m_counts;
        for (char c : word) {
            std::uint8_t& n = left[static_cast<std::size_t>(letterIndex(c))];
            if (n == 0)
                return false;
            --n;
        }
        return true;
    }

    bool operator==(const LetterCounts&) const = default;

private:
    std::array<std::uint8_t, AlphabetSize> m_counts{};
    std::uint32_t m_mask = 0;
    int m_total = 0;
};

} // namespace lexorin32
