// The letters a word must be spelled from, for the command line's Anagrams and
// In-Words queries: letters, each '?' or '.' a blank that stands for any one
// letter, and for Anagrams a '*' that allows any further letters.
//
//   Exactly  the word uses every given letter as often as given, and one
//            letter more for each blank (an anagram with blanks);
//   AtLeast  the word holds every given letter at least as often as given
//            and is no shorter than letters and blanks together ('*');
//   AtMost   the word uses each letter at most as often as given, the blanks
//            for any others (In-Words).
#pragma once

#include "matching/MaskFilter.h"
#include "matching/Word.h"
#include "query/QueryError.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <variant>

namespace lexorin32 {

class LetterRule
{
public:
    enum class Kind
    {
        Exactly,
        AtLeast,
        AtMost
    };
    using Counts = std::array<std::uint8_t, AlphabetSize>;

    static std::variant<LetterRule, QueryError> parseAnagrams(std::string_view letters);
    static std::variant<LetterRule, QueryError> parseInwords(std::string_view letters);
    // The words that can be spelled from these letters (any number of them).
    static LetterRule atMost(const Counts& counts);

    bool matches(std::string_view word) const
    {
        Counts left = m_counts;
        std::size_t unmatched = 0; // letters of the word beyond the given ones
        // Beyond the blanks, a word of at most the given letters has failed.
        const std::size_t allowed = m_kind == Kind::AtLeast ? word.size() : m_blanks;
        for (char c : word) {
            std::uint8_t& n = left[static_cast<std::size_t>(letterIndex(c))];
            if (n != 0)
                --n;
            else if (++unmatched > allowed)
                return false;
        }
        switch (m_kind) {
        case Kind::Exactly:
            return word.size() == m_letters + m_blanks && unmatched <= m_blanks;
        case Kind::AtLeast:
            return word.size() >= m_letters + m_blanks && word.size() - unmatched == m_letters;
        case Kind::AtMost:
            return word.size() <= m_letters + m_blanks && unmatched <= m_blanks;
        }
        return false;
    }

    MaskFilter maskFilter() const;
    // A quick necessary condition on the word's letter mask, for what the mask
    // filter cannot say: no more letters outside the given ones than blanks.
    bool acceptsMask(std::uint32_t mask) const
    {
        if (m_kind == Kind::AtLeast)
            return true;
        std::uint32_t outside = mask & ~m_mask;
        for (std::size_t i = 0; i < m_blanks && outside != 0; ++i)
            outside &= outside - 1; // one blank covers one letter
        return outside == 0;
    }
    std::size_t minLength() const
    {
        return m_kind == Kind::AtMost ? 1 : std::max<std::size_t>(m_letters + m_blanks, 1);
    }
    std::size_t maxLength() const
    {
        return m_kind == Kind::AtLeast ? MaxWordLength : m_letters + m_blanks;
    }
    bool operator==(const LetterRule&) const = default;

private:
    static std::variant<LetterRule, QueryError> parse(std::string_view letters, Kind kind);

    Counts m_counts{};
    std::uint32_t m_mask = 0;  // the letters given
    std::size_t m_letters = 0; // how many, blanks not counted
    std::size_t m_blanks = 0;
    Kind m_kind = Kind::Exactly;
};

} // namespace lexorin32
