// A crossword expression, parsed once: the whole word, position by position.
//
//   A-Z, a-z  that letter          ? .   any one letter
//   @         a vowel (AEIOU)      #     any other letter
//   [ABC]     one of the set       [A-F] a range in a set
//   [^ABC]    one letter not in the set, also written [!ABC]
//   *         any run of letters, also none
//
// Inside, each position is the set of letters it allows; the stars split the
// positions into segments: the first is anchored at the word's start, the last
// at its end, and those between are found left to right, each as early as it
// fits (the earliest place never spoils a later segment's chances).
#pragma once

#include "MaskFilter.h"
#include "QueryError.h"
#include "Word.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <variant>

namespace lexorin32 {

class WordPattern
{
public:
    static std::variant<WordPattern, QueryError> parse(std::string_view expression);

    bool matches(std::string_view word) const
    {
        const std::size_t size = word.size();
        if (size < m_fixed || (!m_star && size != m_fixed))
            return false;
        if (!m_star)
            return fits(word.data(), 0, m_fixed);
        const std::size_t head = m_segmentEnd[0], tail = m_fixed - m_segmentEnd[m_segments - 2];
        if (!fits(word.data(), 0, head) ||
            !fits(word.data() + size - tail, m_segmentEnd[m_segments - 2], m_fixed))
            return false;
        // The segments between the first and the last, each at its earliest place.
        std::size_t at = head;
        const std::size_t limit = size - tail;
        for (std::size_t s = 1; s + 1 < m_segments; ++s) {
            const std::size_t from = m_segmentEnd[s - 1], length = m_segmentEnd[s] - from;
            while (at + length <= limit && !fits(word.data() + at, from, m_segmentEnd[s]))
                ++at;
            if (at + length > limit)
                return false;
            at += length;
        }
        return true;
    }

    // Words must hold every letter that a position fixes; without a star, they
    // may hold no letter that no position allows.
    MaskFilter maskFilter() const { return m_filter; }
    std::size_t minLength() const { return m_fixed; }
    std::size_t maxLength() const { return m_star ? MaxWordLength : m_fixed; }
    bool operator==(const WordPattern&) const = default;

private:
    // Whether text[0..] fits positions [from, to).
    bool fits(const char* text, std::size_t from, std::size_t to) const
    {
        for (std::size_t i = from; i < to; ++i, ++text)
            if (((m_allowed[i] >> letterIndex(*text)) & 1u) == 0)
                return false;
        return true;
    }

    std::array<std::uint32_t, MaxWordLength> m_allowed{}; // letters allowed at each position
    std::array<std::uint8_t, MaxWordLength + 1> m_segmentEnd{};
    std::size_t m_segments = 1; // one more than the stars (runs of stars count once)
    std::size_t m_fixed = 0;    // positions outside the stars
    bool m_star = false;
    MaskFilter m_filter;
};

} // namespace lexorin32
