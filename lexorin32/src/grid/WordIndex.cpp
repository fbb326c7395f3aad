#include "grid/WordIndex.h"

#include "Word.h"

#include <algorithm>
#include <array>

namespace lexorin32 {

WordIndex::WordIndex(std::span<const ScoredWord> words, const std::vector<bool>& wanted)
    : m_groups(MaxWordLength + 1)
{
    std::vector<std::vector<ScoredWord>> byLength(MaxWordLength + 1);
    for (const ScoredWord& w : words)
        if (w.text.size() >= 2 && isWord(w.text) && w.text.size() < wanted.size() &&
            wanted[w.text.size()])
            byLength[w.text.size()].push_back(w);
    for (std::size_t length = 2; length <= MaxWordLength; ++length) {
        auto& list = byLength[length];
        // Each text once, with its best score; then best first. The
        // dictionaries hand their words over in order already.
        const auto byText = [](const ScoredWord& a, const ScoredWord& b) {
            return a.text != b.text ? a.text < b.text : a.score > b.score;
        };
        if (!std::is_sorted(list.begin(), list.end(), byText))
            std::sort(list.begin(), list.end(), byText);
        list.erase(
            std::unique(list.begin(), list.end(),
                        [](const ScoredWord& a, const ScoredWord& b) { return a.text == b.text; }),
            list.end());
        // A stable counting sort over the scores, highest first.
        std::array<std::size_t, 257> starts{};
        for (const ScoredWord& w : list)
            ++starts[255 - w.score + 1];
        for (std::size_t i = 1; i < starts.size(); ++i)
            starts[i] += starts[i - 1];
        Group& g = m_groups[length];
        std::vector<ScoredWord> best(list.size());
        g.alphabetical.reserve(list.size());
        for (const ScoredWord& w : list) {
            g.alphabetical.push_back(static_cast<std::uint32_t>(starts[255 - w.score]));
            best[starts[255 - w.score]++] = w;
        }
        list = std::move(best);
        g.count = list.size();
        const std::size_t blockCount = (g.count + 63) / 64;
        g.text.reserve(g.count * length);
        g.scores.reserve(g.count);
        g.bits.resize(length * 26 * blockCount);
        for (const ScoredWord& w : list) {
            g.text.append(w.text);
            g.scores.push_back(w.score);
        }
        // Block by block, each block's 26 letters at once, so that every word
        // of the bitsets is written once and in order.
        for (std::size_t p = 0; p < length; ++p)
            for (std::size_t b = 0; b < blockCount; ++b) {
                std::array<std::uint64_t, 26> block{};
                const std::size_t end = std::min(g.count, (b + 1) * 64);
                for (std::size_t k = b * 64; k < end; ++k)
                    block[static_cast<std::size_t>(letterIndex(g.text[k * length + p]))] |=
                        std::uint64_t{1} << (k % 64);
                for (std::size_t letter = 0; letter < 26; ++letter)
                    g.bits[(p * 26 + letter) * blockCount + b] = block[letter];
            }
    }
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
    const auto at =
        std::lower_bound(order.begin(), order.end(), text,
                         [&](std::uint32_t k, std::string_view t) { return word(length, k) < t; });
    if (at != order.end() && word(length, *at) == text)
        return *at;
    return std::nullopt;
}

} // namespace lexorin32
