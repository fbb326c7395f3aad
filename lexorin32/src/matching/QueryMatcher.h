// A query of the command line: an optional crossword expression, an optional
// letter rule and a range of lengths, all of which a word must meet. Each part
// is parsed once (WordPattern, LetterRule); their prefilters are joined into
// one, so the scan of the compiled dictionary rejects most words by their
// letter masks alone.
#pragma once

#include "query/LetterRule.h"
#include "query/WordPattern.h"

#include <algorithm>
#include <bit>
#include <optional>

namespace lexorin32 {

class QueryMatcher
{
public:
    QueryMatcher(std::optional<WordPattern> pattern, std::optional<LetterRule> letters,
                 std::size_t minLength = 1, std::size_t maxLength = MaxWordLength)
        : m_pattern(std::move(pattern)), m_letters(std::move(letters)),
          m_minLength(std::max<std::size_t>(minLength, 1)), m_maxLength(maxLength)
    {
        for (const MaskFilter& f : {m_pattern ? m_pattern->maskFilter() : MaskFilter{},
                                    m_letters ? m_letters->maskFilter() : MaskFilter{}}) {
            // Two filters that disagree on a letter select nothing; the exact
            // rules then refuse every word, whatever the joined filter passes.
            m_filter.select |= f.select;
            m_filter.expected |= f.expected;
            // Only one set of letters of which some must occur is kept: the narrower.
            if (f.anyOf != 0 &&
                (m_filter.anyOf == 0 || std::popcount(f.anyOf) < std::popcount(m_filter.anyOf)))
                m_filter.anyOf = f.anyOf;
        }
        if (m_pattern) {
            m_minLength = std::max(m_minLength, m_pattern->minLength());
            m_maxLength = std::min(m_maxLength, m_pattern->maxLength());
        }
        if (m_letters) {
            m_minLength = std::max(m_minLength, m_letters->minLength());
            m_maxLength = std::min(m_maxLength, m_letters->maxLength());
        }
    }

    bool matches(std::string_view word) const
    {
        return word.size() >= m_minLength && word.size() <= m_maxLength &&
               (!m_pattern || m_pattern->matches(word)) && (!m_letters || m_letters->matches(word));
    }

    MaskFilter maskFilter() const { return m_filter; }
    bool acceptsMask(std::uint32_t mask) const
    {
        return !m_letters || m_letters->acceptsMask(mask);
    }
    const std::optional<WordPattern::Anchor>& anchor() const
    {
        static const std::optional<WordPattern::Anchor> none;
        return m_pattern ? m_pattern->anchor() : none;
    }
    // How the words that can match start (any way, without an expression).
    WordPattern::Start start() const
    {
        return m_pattern ? m_pattern->start() : WordPattern::Start{};
    }
    std::size_t minLength() const { return m_minLength; }
    std::size_t maxLength() const { return m_maxLength; }
    bool operator==(const QueryMatcher&) const = default;

private:
    std::optional<WordPattern> m_pattern;
    std::optional<LetterRule> m_letters;
    std::size_t m_minLength, m_maxLength;
    MaskFilter m_filter;
};

} // namespace lexorin32
