// In-Words: a word matches when it can be spelled from the letters of the
// search string, each used at most as often as it occurs there (any length
// from 1 up; the anagrams are included).
#pragma once

#include "matching/LetterCounts.h"
#include "matching/MaskFilter.h"

namespace lexorin32 {

class InwordsMatcher
{
public:
    static std::optional<InwordsMatcher> fromLetters(std::string_view letters)
    {
        auto counts = LetterCounts::of(letters);
        if (!counts)
            return std::nullopt;
        return InwordsMatcher(*counts);
    }

    bool matches(std::string_view word) const
    {
        return word.size() <= static_cast<std::size_t>(m_counts.total()) && m_counts.covers(word);
    }

    MaskFilter maskFilter() const { return {AllLetters & ~m_counts.mask(), 0}; }
    std::size_t minLength() const { return 1; }
    std::size_t maxLength() const { return static_cast<std::size_t>(m_counts.total()); }
    bool operator==(const InwordsMatcher&) const = default;

private:
    explicit InwordsMatcher(const LetterCounts& counts) : m_counts(counts) {}
    LetterCounts m_counts;
};

} // namespace lexorin32
