/*
 * Answers lookups and searches straight from the compiled image. A single word is found by binary
 * search in entry, on which contains relies, while find hands the image to a cursor built for the
 * matcher's type.
 */
#include "matching/CompiledDictionary.h"

#include "format/LittleEndian.h"
#include "matching/LengthGroupCursor.h"

namespace lexorin32 {

bool CompiledDictionary::contains(std::string_view word) const
{
    return entry(word).has_value();
}

std::optional<EntryInfo> CompiledDictionary::entry(std::string_view word) const
{
    // Must come first: it turns away texts that are no word before word[0] is read.
    if (!isWord(word))
        return std::nullopt;
    const std::size_t len = word.size();
    // Only the slice of its first letter is searched: in an image that holds
    // some words only, the others may have text no check has seen.
    auto [lo, hi] = m_image.slice(len, word[0]);
    while (lo < hi) {
        const std::uint32_t mid = lo + (hi - lo) / 2;
        const std::string_view w = m_image.word(len, mid);
        // A text match is not enough: the word's mask, four bytes per word, must also be accepted
        // by wordsHeld, or the word counts as absent.
        if (w == word)
            return m_image.wordsHeld().accepts(
                       loadLittleEndian32(m_image.masks(len) + 4 * std::size_t{mid}))
                       ? std::optional(m_image.info(len, mid))
                       : std::nullopt;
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
    // The return type is spelled out because std::visit needs one common type, while each matcher
    // yields a different cursor class.
    return std::visit(
        [&](const auto& m) -> std::unique_ptr<WordCursor> {
            using M = std::decay_t<decltype(m)>;
            return std::make_unique<LengthGroupCursor<M>>(m_image, m, after);
        },
        matcher);
}

} // namespace lexorin32
