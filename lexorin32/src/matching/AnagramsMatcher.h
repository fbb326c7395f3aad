// Anagrams: a word matches when it uses exactly the letters of the search
// string, each as often as there (the string itself is listed when it is a word).
#pragma once

#include "matching/LetterCounts.h"
#include "matching/MaskFilter.h"

namespace lexorin32 {

class AnagramsMatcher
{
public:
    static std::optional<AnagramsMatcher> fromLetters(std::string_view letters)
    {
        auto counts = LetterCounts::of(letters);
        if (!counts)
            return std::nullopt;
        return AnagramsMatcher(*counts);
    }

    bool matches(std::string_view word) const
    {
        return word.size() == static_cast<std::size_t>(m_counts.total()) && m_counts.covers(word);
    }

    MaskFilter maskFilter() const { return {AllLetters, m_counts.mask()}; }
    std::size_t minLength() const { return static_cast<std::size_t>(m_counts.total()); }
    std::size_t maxLength() const { return static_cast<std::size_t>(m_counts.total()); }
    bool operator==(const AnagramsMatcher&) const = default;

private:
    explicit AnagramsMatcher(const LetterCounts& counts) : m_counts(counts) {}
    LetterCounts m_counts;
};

} // namespace lexorin32
