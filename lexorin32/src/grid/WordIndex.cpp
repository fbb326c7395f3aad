/*
 * Stores words by length in best-first order and answers lookups by text, by score and by letter
 * at a position. Both constructors make an empty group per length, and addLength fills one group
 * at a time, copying the texts so that the caller's views are not needed afterwards. A word is
 * known by its place in the best-first order, which the scores, the texts and the bitsets share.
 * makeBits fills the bitsets of one position later, when withLetter finds them not yet made.
 */
#include "grid/WordIndex.h"

#include "matching/Word.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace lexorin32 {

WordIndex::WordIndex() : m_groups(MaxWordLength + 1) {}

WordIndex::WordIndex(std::span<const ScoredWord> words, const std::vector<bool>& wanted)
    : m_groups(MaxWordLength + 1)
{
    const auto bySize = [](const ScoredWord& a, const ScoredWord& b) {
        return a.text.size() < b.text.size();
    };
    // Words handed over length by length are read where they lie; others are
    // gathered by length first.
    const bool grouped = std::is_sorted(words.begin(), words.end(), bySize);
    std::vector<std::vector<ScoredWord>> byLength(grouped ? 0 : MaxWordLength + 1);
    if (!grouped)
        for (const ScoredWord& w : words)
            if (w.text.size() <= MaxWordLength)
                byLength[w.text.size()].push_back(w);
    for (std::size_t length = 2; length <= MaxWordLength; ++length) {
        // A wanted list that is too short leaves the longer lengths out, and their groups stay
        // empty.
        if (length >= wanted.size() || !wanted[length])
            continue;
        std::span<const ScoredWord> list;
        if (grouped) {
            const auto from =
                std::partition_point(words.begin(), words.end(), [length](const ScoredWord& w) {
                    return w.text.size() < length;
                });
            const auto to = std::partition_point(from, words.end(), [length](const ScoredWord& w) {
                return w.text.size() == length;
            });
            list = {from, to};
        } else {
            list = byLength[length];
        }
        addLength(length, list);
    }
}

void WordIndex::addLength(std::size_t length, std::span<const ScoredWord> list)
{
    // Each text once, with its best score, in text order: the
    // dictionaries hand their words over so already, and only other
    // lists are copied to be put so.
    const auto fits = [length](const ScoredWord& w) {
        return w.text.size() == length && isWord(w.text);
    };
    // Finding a neighbour that is not strictly greater catches both a wrong order and a repeated
    // text.
    const bool clean =
        std::all_of(list.begin(), list.end(), fits) &&
        std::adjacent_find(list.begin(), list.end(), [](const ScoredWord& a, const ScoredWord& b) {
            return !(a.text < b.text);
        }) == list.end();
    std::vector<ScoredWord> owned;
    if (!clean) {
        std::copy_if(list.begin(), list.end(), std::back_inserter(owned), fits);
        // Among equal texts the highest score comes first, and that is the one std::unique keeps.
        std::sort(owned.begin(), owned.end(), [](const ScoredWord& a, const ScoredWord& b) {
            return a.text != b.text ? a.text < b.text : a.score > b.score;
        });
        owned.erase(
            std::unique(owned.begin(), owned.end(),
                        [](const ScoredWord& a, const ScoredWord& b) { return a.text == b.text; }),
            owned.end());
        list = owned;
    }
    // Best first: a stable counting sort over the scores, highest first,
    // straight into place.
    std::array<std::size_t, 257> starts{};
    for (const ScoredWord& w : list)
        ++starts[255 - w.score + 1];
    for (std::size_t i = 1; i < starts.size(); ++i)
        starts[i] += starts[i - 1];
    Group& g = m_groups[length];
    g.count = list.size();
    g.text.resize(g.count * length);
    g.scores.resize(g.count);
    g.alphabetical.clear();
    g.alphabetical.reserve(g.count);
    for (const ScoredWord& w : list) {
        const std::size_t k = starts[255 - w.score]++;
        // The list is in text order, so pushing each place as it is assigned leaves alphabetical
        // sorted by text, as find needs.
        g.alphabetical.push_back(static_cast<std::uint32_t>(k));
        std::copy(w.text.begin(), w.text.end(),
                  g.text.begin() + static_cast<std::ptrdiff_t>(k * length));
        g.scores[k] = w.score;
    }
    // The bits are left unwritten while the made flags start false, so nothing may read a position
    // before its flag is set. Replacing the array also ends the life of pointers withLetter gave
    // out for this length.
    g.bits = std::make_unique_for_overwrite<std::uint64_t[]>(length * 26 * ((g.count + 63) / 64));
    g.made = std::make_unique<std::atomic<bool>[]>(length);
}

void WordIndex::makeBits(int length, int position) const
{
    const std::lock_guard lock(*m_making);
    const Group& g = group(length);
    const auto p = static_cast<std::size_t>(position);
    // Another thread may have made the position while this one waited for the lock. The lock
    // already orders the two, so a relaxed load is enough.
    if (g.made[p].load(std::memory_order_relaxed))
        return;
    const auto n = static_cast<std::size_t>(length);
    const std::size_t blockCount = blocks(length);
    // Block by block, each block's 26 letters at once, so that every word of
    // the bitsets is written once and in order.
    for (std::size_t b = 0; b < blockCount; ++b) {
        std::array<std::uint64_t, 26> block{};
        // The last block may be partly filled; its bits past the count stay zero.
        const std::size_t end = std::min(g.count, (b + 1) * 64);
        for (std::size_t k = b * 64; k < end; ++k)
            block[static_cast<std::size_t>(letterIndex(g.text[k * n + p]))] |= std::uint64_t{1}
                                                                               << (k % 64);
        for (std::size_t letter = 0; letter < 26; ++letter)
            g.bits[(p * 26 + letter) * blockCount + b] = block[letter];
    }
    // Set only after all the bits are written: the release pairs with the acquire in withLetter,
    // so a thread that sees true also sees the bits.
    g.made[p].store(true, std::memory_order_release);
}

std::size_t WordIndex::countScoring(int length, std::uint8_t least) const
{
    const auto& scores = group(length).scores;
    return static_cast<std::size_t>(
        std::partition_point(scores.begin(), scores.end(),
                             [least](std::uint8_t score) { return score >= least; }) -
        scores.begin());
}

std::optional<std::size_t> WordIndex::find(std::string_view text) const
{
    if (text.size() < 2 || text.size() > MaxWordLength)
        return std::nullopt;
    const int length = static_cast<int>(text.size());
    const auto& order = group(length).alphabetical;
    // Searches the places in text order, but the result is the place in best-first order, ready
    // for word() and score(). A length with no words gives nothing.
    const auto at =
        std::lower_bound(order.begin(), order.end(), text,
                         [&](std::uint32_t k, std::string_view t) { return word(length, k) < t; });
    if (at != order.end() && word(length, *at) == text)
        return *at;
    return std::nullopt;
}

} // namespace lexorin32
