/*
 * Turns typed letters into a rule and condenses the rule into a mask prefilter. Both parsers go
 * through parse() and differ only in the kind they pass, while atMost() builds the same state from
 * ready counts. Counts, mask and total are updated together, since matching relies on their
 * agreement.
 */
#include "query/LetterRule.h"

#include <algorithm>

namespace lexorin32 {

std::variant<LetterRule, QueryError> LetterRule::parseAnagrams(std::string_view letters)
{
    return parse(letters, Kind::Exactly);
}

std::variant<LetterRule, QueryError> LetterRule::parseInwords(std::string_view letters)
{
    return parse(letters, Kind::AtMost);
}

LetterRule LetterRule::atMost(const Counts& counts)
{
    LetterRule rule;
    rule.m_kind = Kind::AtMost;
    rule.m_counts = counts;
    for (int i = 0; i < AlphabetSize; ++i)
        if (counts[static_cast<std::size_t>(i)] != 0) {
            rule.m_mask |= 1u << i;
            rule.m_letters += counts[static_cast<std::size_t>(i)];
        }
    return rule;
}

std::variant<LetterRule, QueryError> LetterRule::parse(std::string_view letters, Kind kind)
{
    if (letters.empty())
        return QueryError{1, "the query is empty"};
    LetterRule rule;
    rule.m_kind = kind;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        const char c = toCapital(letters[i]);
        // Stars may repeat and stand anywhere: "A*B*" gives AtLeast with two letters. For In-Words
        // the star falls through to the refusal below.
        if (c == '*' && kind != Kind::AtMost) {
            rule.m_kind = Kind::AtLeast;
            continue;
        }
        if (c == '?' || c == '.')
            ++rule.m_blanks;
        else if (isCapital(c)) {
            ++rule.m_counts[static_cast<std::size_t>(letterIndex(c))];
            rule.m_mask |= 1u << letterIndex(c);
            ++rule.m_letters;
        } else
            return QueryError{i + 1, describeCharacter(c) + " is not part of the query language"};
        // Checked after each character, so the one-byte counts cannot wrap however long the input
        // is.
        if (rule.m_letters + rule.m_blanks > MaxWordLength)
            return QueryError{i + 1, "no word is longer than 32 letters"};
    }
    return rule;
}

MaskFilter LetterRule::maskFilter() const
{
    switch (m_kind) {
    case Kind::Exactly:
        // Without blanks, the word's letters are exactly the given ones.
        return m_blanks == 0 ? MaskFilter{AllLetters, m_mask} : MaskFilter{m_mask, m_mask};
    case Kind::AtLeast:
        return {m_mask, m_mask};
    case Kind::AtMost:
        // Without blanks, every letter not given must be absent; a blank could be any letter, so
        // then nothing can be ruled out.
        return m_blanks == 0 ? MaskFilter{AllLetters & ~m_mask, 0} : MaskFilter{0, 0};
    }
    return {};
}

} // namespace lexorin32
