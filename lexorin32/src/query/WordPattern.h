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

#include "matching/MaskFilter.h"
#include "matching/Word.h"
#include "query/QueryError.h"

#include <array>
#include <bit>
#include <cstdint>
#include <optional>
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
        if (!m_star) {
            // Only the positions that rule letters out need a look.
            for (std::size_t k = 0; k < m_constrainedCount; ++k) {
                const std::size_t i = m_constrained[k];
                if (((m_allowed[i] >> letterIndex(word[i])) & 1u) == 0)
                    return false;
            }
            return true;
        }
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

    // The words that can match start with `fixed` and then a letter from
    // `first` to `last`; all of them sort into one range of a length group.
    struct Start
    {
        std::string_view fixed;
        char first = 'A', last = 'Z';
    };
    Start start() const
    {
        Start s{{m_prefix.data(), m_prefixLength}};
        if (m_prefixLength < m_segmentEnd[0]) {
            const std::uint32_t next = m_allowed[m_prefixLength];
            s.first = static_cast<char>('A' + std::countr_zero(next));
            s.last = static_cast<char>('A' + 31 - std::countl_zero(next));
        }
        return s;
    }

    // A few neighbouring positions at a fixed distance from the word's start or
    // end that most words fail: a scan tests these letters before anything else.
    struct Anchor
    {
        bool fromEnd = false;
        std::uint8_t offset = 0; // of the window, from the start or back from the end
        std::uint8_t count = 0;
        // The window's positions, the one fewest letters pass first.
        std::array<std::uint8_t, 4> at{};
        std::array<std::uint32_t, 4> allowed{};
        // The window's letters that a position fixes, as the four bytes from
        // the window's start read little-endian, and which of those bytes
        // count: most words fail this one comparison.
        std::uint32_t fixedBytes = 0, fixedMask = 0;

        // `window` points at the window's first letter in the word.
        bool fits(const char* window) const
        {
            for (std::size_t i = 0; i < count; ++i)
                if (((allowed[i] >> letterIndex(window[at[i]])) & 1u) == 0)
                    return false;
            return true;
        }
        bool operator==(const Anchor&) const = default;
    };
    const std::optional<Anchor>& anchor() const { return m_anchor; }

    // Words must hold every letter that a position fixes; without a star, they
    // may hold no letter that no position allows.
    MaskFilter maskFilter() const { return m_filter; }
    std::size_t minLength() const { return m_fixed; }
    std::size_t maxLength() const { return m_star ? MaxWordLength : m_fixed; }
    bool operator==(const WordPattern&) const = default;

private:
    std::optional<Anchor> chooseAnchor() const;

    // Whether text[0..] fits positions [from, to).
    bool fits(const char* text, std::size_t from, std::size_t to) const
    {
        for (std::size_t i = from; i < to; ++i, ++text)
            if (((m_allowed[i] >> letterIndex(*text)) & 1u) == 0)
                return false;
        return true;
    }

    std::array<std::uint32_t, MaxWordLength> m_allowed{}; // letters allowed at each position
    // Where each segment ends. Runs of stars before, between and after the
    // most letters are MaxWordLength + 1, which make MaxWordLength + 2 segments.
    std::array<std::uint8_t, MaxWordLength + 2> m_segmentEnd{};
    std::array<std::uint8_t, MaxWordLength> m_constrained{}; // positions not allowing every letter
    std::size_t m_constrainedCount = 0;
    std::array<char, MaxWordLength> m_prefix{}; // the letters fixed before any choice
    std::size_t m_prefixLength = 0;
    std::size_t m_segments = 1; // one more than the stars (runs of stars count once)
    std::size_t m_fixed = 0;    // positions outside the stars
    bool m_star = false;
    MaskFilter m_filter;
    std::optional<Anchor> m_anchor;
};

} // namespace lexorin32
