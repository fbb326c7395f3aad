/*
 * Answers lookups by binary search in the one group that holds words of the sought length, and
 * hands enumerations to a cursor that merges the groups.
 */
#include "CompiledDictionary.h"

#include "LengthGroupCursor.h"

namespace lexorin32 {

bool CompiledDictionary::contains(std::string_view word) const
{
    return entry(word).has_value();
}

std::optional<EntryInfo> CompiledDictionary::entry(std::string_view word) const
{
    // Must come first, since the length then selects a group.
    if (!isWord(word))
        return std::nullopt;
    const std::size_t len = word.size();
    std::uint32_t lo = 0, hi = m_image.group(len).count;
    // A match can only lie in [lo, hi); an empty group skips the loop.
    while (lo < hi) {
        const std::uint32_t mid = lo + (hi - lo) / 2;
        const std::string_view w = m_image.word(len, mid);
        if (w == word)
            return m_image.info(len, mid);
        if (w < word)
            lo = mid + 1;
        else
            hi = mid;
    }
    return std::nullopt;
}

std::int32_t CompiledDictionary::wordCount() const
{
    return static_cast<std::int32_t>(m_image.wordCount());
}

std::unique_ptr<WordCursor> CompiledDictionary::find(const Matcher& matcher,
                                                     std::string_view after) const
{
    // Each matcher type gets its own cursor type. The cursor copies the matcher but refers to
    // m_image, so this dictionary must outlive it.
    return std::visit(
        [&](const auto& m) -> std::unique_ptr<WordCursor> {
            using M = std::decay_t<decltype(m)>;
            return std::make_unique<LengthGroupCursor<M>>(m_image, m, after);
        },
        matcher);
}

} // namespace lexorin32
