// The user dictionary: a changeable set of words kept in ascending order.
#pragma once

#include "matching/Dictionary.h"

#include <set>
#include <string>

namespace lexorin32 {

class UserDictionary final : public Dictionary
{
public:
    bool contains(std::string_view word) const override;
    std::int32_t wordCount() const override;
    std::unique_ptr<WordCursor> find(const Matcher& matcher, std::string_view after) const override;

    // False when the text is no word or is already there.
    bool add(std::string_view word);
    // False when the word is not there.
    bool remove(std::string_view word);
    void clear() { m_words.clear(); }

    using Words = std::set<std::string, std::less<>>;
    const Words& words() const { return m_words; }

private:
    Words m_words;
};

} // namespace lexorin32
