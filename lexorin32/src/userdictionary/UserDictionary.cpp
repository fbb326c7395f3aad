#include "userdictionary/UserDictionary.h"

#include <limits>

namespace lexorin32 {

namespace {

class UserDictionaryCursor final : public WordCursor
{
public:
    UserDictionaryCursor(const UserDictionary::Words& words, const Matcher& matcher,
                         std::string_view after)
        : m_it(words.upper_bound(after)), m_end(words.end()), m_matcher(matcher)
    {}

    std::optional<std::string_view> next() override
    {
        while (m_it != m_end) {
            const std::string& word = *m_it++;
            if (matches(m_matcher, word))
                return word;
        }
        return std::nullopt;
    }

    EntryInfo info() const override { return UserWordInfo; }

private:
    UserDictionary::Words::const_iterator m_it, m_end;
    Matcher m_matcher;
};

} // namespace

bool UserDictionary::contains(std::string_view word) const
{
    return m_words.find(word) != m_words.end();
}

std::int32_t UserDictionary::wordCount() const
{
    // The engine never lets it grow that far, but a count must not wrap.
    constexpr auto most = std::numeric_limits<std::int32_t>::max();
    return m_words.size() > std::size_t{most} ? most : static_cast<std::int32_t>(m_words.size());
}

std::unique_ptr<WordCursor> UserDictionary::find(const Matcher& matcher,
                                                 std::string_view after) const
{
    return std::make_unique<UserDictionaryCursor>(m_words, matcher, after);
}

bool UserDictionary::add(std::string_view word)
{
    if (!isWord(word))
        return false;
    // Files hold their words in ascending order, so the end is where each one
    // read goes: hinted there, the set compares it with its last word only.
    const auto size = m_words.size();
    m_words.emplace_hint(m_words.end(), word);
    return m_words.size() != size;
}

bool UserDictionary::remove(std::string_view word)
{
    const auto it = m_words.find(word);
    if (it == m_words.end())
        return false;
    m_words.erase(it);
    return true;
}

} // namespace lexorin32
