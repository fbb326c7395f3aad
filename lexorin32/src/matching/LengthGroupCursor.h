// Enumerates the selected words of a compiled dictionary in ascending order.
// Each length group the matcher allows is scanned on its own (mask prefilter,
// then the exact rule), and the groups' next words are merged through a small
// tournament, so that a whole enumeration costs one look at each candidate
// plus a logarithm of the number of groups per word found. A matcher that knows how
// its words start (start()) has each group's scan narrowed to the range of
// words that start so, found by binary search.
#pragma once

#include "format/LittleEndian.h"
#include "format/MainDicFormat.h"
#include "matching/MaskFilter.h"
#include "matching/WordCursor.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

namespace lexorin32 {

template <typename M> class LengthGroupCursor final : public WordCursor
{
public:
    LengthGroupCursor(const MainDicImage& image, const M& matcher, std::string_view after)
        : m_image(image), m_matcher(matcher),
          m_filter(withHeld(matcher.maskFilter(), image.wordsHeld()))
    {
        // An image that holds some words only may have text no check has
        // seen: only the masks lead to words there, never a search of the text.
        m_textSearchable = image.wordsHeld() == MaskFilter{};
        const std::size_t last = std::min(matcher.maxLength(), MaxWordLength);
        for (std::size_t len = std::max<std::size_t>(matcher.minLength(), 1); len <= last; ++len) {
            const std::uint32_t count = image.group(len).count;
            if (count == 0)
                continue;
            Lane lane{
                len, m_textSearchable ? firstAfter(len, after) : 0, count, image.masks(len), {}, 0};
            if constexpr (requires { matcher.start(); })
                if (m_textSearchable) {
                    const auto [from, to] = startRange(len, matcher.start());
                    lane.index = std::max(lane.index, from);
                    lane.end = to;
                }
            bool found = advance(lane);
            // Without a search of the text, the words up to `after` are skipped one by one.
            while (found && !m_textSearchable && lane.head <= after) {
                ++lane.index;
                found = advance(lane);
            }
            if (found)
                m_lanes[m_laneCount++] = lane;
        }
        buildTournament();
    }

    std::optional<std::string_view> next() override
    {
        if (m_laneCount == 0 || m_lanes[m_winner].done)
            return std::nullopt;
        // The winner's head is taken, its lane moves on, and the matches on
        // its path to the root are replayed: one comparison a level.
        Lane& lane = m_lanes[m_winner];
        const std::string_view word = lane.head;
        m_info = m_image.info(lane.length, lane.index);
        ++lane.index;
        if (!advance(lane))
            lane.done = true;
        replay(m_winner);
        return word;
    }

    EntryInfo info() const override { return m_info; }

private:
    struct Lane
    {
        std::size_t length = 0;
        std::uint32_t index = 0; // next word of the group to look at
        std::uint32_t end = 0;
        const unsigned char* masks = nullptr;
        std::string_view head; // the group's next selected word
        std::uint64_t headKey = 0;
        bool done = false; // no selected word left
    };

    // A filter that passes only masks the image's filter passes, and as few
    // others the matcher's rejects as it can: its anyOf is the image's when
    // both have one (the matcher's exact rule still applies).
    static MaskFilter withHeld(MaskFilter matcher, const MaskFilter& held)
    {
        if (((matcher.expected ^ held.expected) & matcher.select & held.select) != 0)
            return {1u, 2u, 0}; // they disagree on a letter: no mask passes
        matcher.select |= held.select;
        matcher.expected |= held.expected;
        if (held.anyOf != 0)
            matcher.anyOf = held.anyOf;
        return matcher;
    }

    // The first eight letters as a number that sorts like them (zeros after a
    // shorter word): most comparisons of two heads are settled by it. Words
    // lie inside the image with at least eight bytes after their start.
    static std::uint64_t orderKey(std::string_view word)
    {
        std::uint64_t v;
        std::memcpy(&v, word.data(), sizeof v);
        if constexpr (std::endian::native == std::endian::little)
            v = __builtin_bswap64(v);
        return word.size() >= 8 ? v : v & ~(~std::uint64_t{0} >> (8 * word.size()));
    }

    // Whether lane a's head comes before lane b's; lanes that are done come last.
    bool before(std::uint32_t a, std::uint32_t b) const
    {
        const Lane &x = m_lanes[a], &y = m_lanes[b];
        if (x.done || y.done)
            return !x.done || (y.done && a < b);
        if (x.headKey != y.headKey)
            return x.headKey < y.headKey;
        return x.head < y.head;
    }

    // A tournament over the lanes, padded with lanes that are done to a power
    // of two: each inner node keeps the loser of its match, m_winner the
    // overall winner.
    void buildTournament()
    {
        while (m_leaves < m_laneCount)
            m_leaves *= 2;
        for (std::size_t i = m_laneCount; i < m_leaves; ++i)
            m_lanes[i].done = true;
        std::array<std::uint32_t, 2 * MaxWordLength> winners{};
        for (std::size_t i = 0; i < m_leaves; ++i)
            winners[m_leaves + i] = static_cast<std::uint32_t>(i);
        for (std::size_t node = m_leaves - 1; node >= 1; --node) {
            const std::uint32_t a = winners[2 * node], b = winners[2 * node + 1];
            const bool aFirst = before(a, b);
            winners[node] = aFirst ? a : b;
            m_losers[node] = aFirst ? b : a;
        }
        m_winner = winners[1];
    }

    // Replays the matches from a lane's leaf up, after its head changed.
    void replay(std::uint32_t lane)
    {
        std::uint32_t winner = lane;
        for (std::size_t node = (m_leaves + lane) / 2; node >= 1; node /= 2)
            if (before(m_losers[node], winner))
                std::swap(m_losers[node], winner);
        m_winner = winner;
    }

    // Index of the first word of the group that sorts after `after`.
    std::uint32_t firstAfter(std::size_t len, std::string_view after) const
    {
        std::uint32_t lo = 0, hi = m_image.group(len).count;
        while (lo < hi) {
            const std::uint32_t mid = lo + (hi - lo) / 2;
            if (m_image.word(len, mid) <= after)
                lo = mid + 1;
            else
                hi = mid;
        }
        return lo;
    }

    // The words of the group that start with s.fixed, then a letter from s.first
    // to s.last: one range, since the group is sorted.
    template <typename Start>
    std::pair<std::uint32_t, std::uint32_t> startRange(std::size_t len, const Start& s) const
    {
        const std::size_t k = s.fixed.size();
        const auto firstWhere = [&](auto past) {
            std::uint32_t lo = 0, hi = m_image.group(len).count;
            while (lo < hi) {
                const std::uint32_t mid = lo + (hi - lo) / 2;
                const std::string_view w = m_image.word(len, mid);
                const int order = w.compare(0, k, s.fixed);
                if (order > 0 || (order == 0 && past(w)))
                    hi = mid;
                else
                    lo = mid + 1;
            }
            return lo;
        };
        return {firstWhere([&](std::string_view w) { return w.size() == k || w[k] >= s.first; }),
                firstWhere([&](std::string_view w) { return w.size() > k && w[k] > s.last; })};
    }

    // Moves the lane onto its next selected word; false when it has none left.
    bool advance(Lane& lane) const
    {
        const MaskFilter filter = m_filter;
        if constexpr (requires { m_matcher.anchor(); })
            if (const auto& anchor = m_matcher.anchor(); anchor && m_textSearchable)
                return advanceAnchored(lane, *anchor, filter);
        for (;;) {
            // Skip four words at a time while the prefilter rejects them all.
            while (lane.index + 4 <= lane.end) {
                const unsigned char* p = lane.masks + 4 * std::size_t{lane.index};
                if (filter.acceptsEitherOf(loadLittleEndian64(p)) ||
                    filter.acceptsEitherOf(loadLittleEndian64(p + 8)))
                    break;
                lane.index += 4;
            }
            if (lane.index >= lane.end)
                return false;
            const std::uint32_t mask = loadLittleEndian32(lane.masks + 4 * std::size_t{lane.index});
            if (filter.accepts(mask) && acceptsMask(mask)) {
                const std::string_view word = m_image.word(lane.length, lane.index);
                if (m_matcher.matches(word)) {
                    lane.head = word;
                    lane.headKey = orderKey(word);
                    return true;
                }
            }
            ++lane.index;
        }
    }

    // The same, testing the anchor's letters first: one pass over the text,
    // rejecting most words on a byte or two, or on one comparison of the
    // letters the window fixes. The four bytes from a window's start lie in
    // the image: the masks follow the text.
    template <typename Anchor>
    bool advanceAnchored(Lane& lane, const Anchor& anchor, const MaskFilter& filter) const
    {
        const std::size_t len = lane.length;
        const char* windows =
            m_image.word(len, 0).data() + (anchor.fromEnd ? len - anchor.offset : anchor.offset);
        const std::uint32_t first = anchor.allowed[0];
        const std::size_t firstAt = anchor.at[0];
        const std::uint32_t fixedBytes = anchor.fixedBytes, fixedMask = anchor.fixedMask;
        // The skips work on locals only: a store through the lane or a load
        // through the anchor in them would be repeated for every word, since
        // the text's bytes may alias anything.
        std::uint32_t index = lane.index;
        const std::uint32_t end = lane.end;
        while (index < end) {
            const char* window = windows + std::size_t{index} * len;
            if (fixedMask != 0) {
                while (index < end &&
                       (loadLittleEndian32(reinterpret_cast<const unsigned char*>(window)) &
                        fixedMask) != fixedBytes) {
                    ++index;
                    window += len;
                }
            } else {
                while (index < end && ((first >> letterIndex(window[firstAt])) & 1u) == 0) {
                    ++index;
                    window += len;
                }
            }
            if (index >= end)
                break;
            const std::string_view word = m_image.word(len, index);
            const std::uint32_t mask = loadLittleEndian32(lane.masks + 4 * std::size_t{index});
            if (anchor.fits(window) && filter.accepts(mask) && acceptsMask(mask) &&
                m_matcher.matches(word)) {
                lane.index = index;
                lane.head = word;
                lane.headKey = orderKey(word);
                return true;
            }
            ++index;
        }
        lane.index = end;
        return false;
    }

    // The matcher's own test of a mask, for matchers that have one.
    bool acceptsMask(std::uint32_t mask) const
    {
        if constexpr (requires { m_matcher.acceptsMask(mask); })
            return m_matcher.acceptsMask(mask);
        return true;
    }

    const MainDicImage& m_image;
    M m_matcher;
    MaskFilter m_filter; // the matcher's, held to what the image holds
    bool m_textSearchable = true;
    std::array<Lane, MaxWordLength> m_lanes{};
    std::size_t m_laneCount = 0;
    std::size_t m_leaves = 1;
    std::array<std::uint32_t, MaxWordLength> m_losers{};
    std::uint32_t m_winner = 0;
    EntryInfo m_info;
};

} // namespace lexorin32
