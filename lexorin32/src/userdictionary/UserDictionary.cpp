#include "userdictionary/UserDictionary.h"

#include "phrases/RadixSort.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace lexorin32 {

namespace {

class UserDictionaryCursor final : public WordCursor
{
public:
    UserDictionaryCursor(const UserDictionary& dictionary, std::size_t first, std::size_t end,
                         const Matcher& matcher)
        : m_dictionary(dictionary), m_index(first), m_end(end), m_matcher(matcher)
    {}

    std::optional<std::string_view> next() override
    {
        while (m_index != m_end) {
            const std::string_view word = m_dictionary.word(m_index++);
            if (matches(m_matcher, word))
                return word;
        }
        return std::nullopt;
    }

    EntryInfo info() const override { return UserWordInfo; }

private:
    const UserDictionary& m_dictionary;
    std::size_t m_index, m_end;
    Matcher m_matcher;
};

// Sort keys: a word's first eight letters, five bits each (0 past its end,
// so that a word sorts before the longer words it begins), above the bits
// that hold its place in the builder's table. Eight letters tell nearly all
// words apart; the few that share them are compared whole afterwards.
constexpr unsigned PlaceBits = 24;
constexpr unsigned KeyLetters = 8;
constexpr std::uint64_t PlaceMask = (std::uint64_t{1} << PlaceBits) - 1;

std::uint64_t prefixKey(std::string_view word)
{
    std::uint64_t key = 0;
    for (std::size_t i = 0; i < KeyLetters; ++i)
        key = key << 5 | (i < word.size() ? static_cast<unsigned>(word[i] - 'A' + 1) : 0u);
    return key << PlaceBits;
}

void appendWord(std::string& text, std::string_view word)
{
    text.push_back(static_cast<char>(word.size()));
    text.append(word);
}

// Writes the word behind its length byte at `at`, where there is room for both.
void putWord(char* at, std::string_view word)
{
    *at = static_cast<char>(word.size());
    std::memcpy(at + 1, word.data(), word.size());
}

} // namespace

bool UserDictionary::contains(std::string_view word) const
{
    const std::size_t i = lowerBound(word);
    return i < m_starts.size() && this->word(i) == word;
}

std::int32_t UserDictionary::wordCount() const
{
    // The engine never lets it grow that far, but a count must not wrap.
    constexpr auto most = std::numeric_limits<std::int32_t>::max();
    return m_starts.size() > std::size_t{most} ? most : static_cast<std::int32_t>(m_starts.size());
}

std::unique_ptr<WordCursor> UserDictionary::find(const Matcher& matcher,
                                                 std::string_view after) const
{
    std::size_t first = lowerBound(after);
    if (first < m_starts.size() && word(first) == after)
        ++first;
    return std::make_unique<UserDictionaryCursor>(*this, first, m_starts.size(), matcher);
}

bool UserDictionary::add(std::string_view word)
{
    if (!isWord(word))
        return false;
    const std::size_t i = lowerBound(word);
    if (i < m_starts.size() && this->word(i) == word)
        return false;
    m_starts.insert(m_starts.begin() + static_cast<std::ptrdiff_t>(i),
                    static_cast<std::uint32_t>(m_text.size()));
    appendWord(m_text, word);
    return true;
}

bool UserDictionary::remove(std::string_view word)
{
    const std::size_t i = lowerBound(word);
    if (i == m_starts.size() || this->word(i) != word)
        return false;
    m_starts.erase(m_starts.begin() + static_cast<std::ptrdiff_t>(i));
    m_unusedBytes += word.size() + 1;
    // The text of removed words is given back once it is most of the text.
    if (m_unusedBytes > m_text.size() / 2)
        compact();
    return true;
}

void UserDictionary::clear()
{
    m_text.clear();
    m_starts.clear();
    m_unusedBytes = 0;
}

std::size_t UserDictionary::lowerBound(std::string_view word) const
{
    const auto it =
        std::partition_point(m_starts.begin(), m_starts.end(), [&](std::uint32_t start) {
            const char* at = m_text.data() + start;
            return std::string_view(at + 1, static_cast<unsigned char>(*at)) < word;
        });
    return static_cast<std::size_t>(it - m_starts.begin());
}

// Writes the words' text anew in their order, without gaps.
void UserDictionary::compact()
{
    std::size_t total = 0;
    for (const std::uint32_t start : m_starts)
        total += static_cast<unsigned char>(m_text[start]) + std::size_t{1};
    std::string text(total, '\0');
    std::size_t size = 0;
    for (std::uint32_t& start : m_starts) {
        const char* at = m_text.data() + start;
        const std::string_view word(at + 1, static_cast<unsigned char>(*at));
        start = static_cast<std::uint32_t>(size);
        putWord(text.data() + size, word);
        size += word.size() + 1;
    }
    m_text = std::move(text);
    m_unusedBytes = 0;
}

void UserDictionary::Builder::add(std::string_view word)
{
    // A file of at most a few MiB holds far fewer words than the key has
    // places for; the rest would not fit in a list anyway.
    if (!isWord(word) || m_dictionary.m_starts.size() > PlaceMask)
        return;
    // The text grows in large steps and is written in place: tens of
    // thousands of words are added one after another.
    std::string& text = m_dictionary.m_text;
    const std::size_t end = m_textSize + 1 + word.size();
    if (end > text.size())
        text.resize(std::max(end, 2 * text.size()));
    putWord(text.data() + m_textSize, word);
    m_dictionary.m_starts.push_back(static_cast<std::uint32_t>(m_textSize));
    m_textSize = end;
}

UserDictionary UserDictionary::Builder::finish() &&
{
    UserDictionary& d = m_dictionary;
    d.m_text.resize(m_textSize);
    const std::size_t n = d.m_starts.size();
    const auto wordAt = [&](std::uint32_t start) {
        const char* at = d.m_text.data() + start;
        return std::string_view(at + 1, static_cast<unsigned char>(*at));
    };
    // A file the program saved is in order already: nothing to sort.
    bool ascending = true;
    for (std::size_t i = 1; i < n && ascending; ++i)
        ascending = wordAt(d.m_starts[i - 1]) < wordAt(d.m_starts[i]);
    if (!ascending) {
        std::vector<std::uint64_t> keys(n);
        for (std::size_t i = 0; i < n; ++i)
            keys[i] = prefixKey(wordAt(d.m_starts[i])) | i;
        radixSort(keys, PlaceBits);
        std::vector<std::uint32_t> sorted(n);
        for (std::size_t i = 0; i < n; ++i)
            sorted[i] = d.m_starts[keys[i] & PlaceMask];
        // Runs that share their first letters, in full order.
        for (std::size_t i = 0; i < n;) {
            std::size_t j = i + 1;
            while (j < n && (keys[j] & ~PlaceMask) == (keys[i] & ~PlaceMask))
                ++j;
            if (j - i > 1)
                std::sort(sorted.begin() + static_cast<std::ptrdiff_t>(i),
                          sorted.begin() + static_cast<std::ptrdiff_t>(j),
                          [&](std::uint32_t a, std::uint32_t b) { return wordAt(a) < wordAt(b); });
            i = j;
        }
        sorted.erase(
            std::unique(sorted.begin(), sorted.end(),
                        [&](std::uint32_t a, std::uint32_t b) { return wordAt(a) == wordAt(b); }),
            sorted.end());
        d.m_unusedBytes = d.m_text.size();
        for (const std::uint32_t start : sorted)
            d.m_unusedBytes -= static_cast<unsigned char>(d.m_text[start]) + std::size_t{1};
        d.m_starts = std::move(sorted);
        // Laid out in their order, the words are read from one run of memory.
        d.compact();
    }
    d.m_starts.shrink_to_fit();
    d.m_text.shrink_to_fit();
    return std::move(d);
}

} // namespace lexorin32
