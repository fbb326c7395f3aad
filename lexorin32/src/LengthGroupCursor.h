// Enumerates the selected words of a compiled dictionary in ascending order.
// Each length group the matcher allows is scanned on its own (mask prefilter,
// then the exact rule), and the groups' next words are merged through a small
// heap, so that a whole enumeration costs one look at each candidate plus a
// logarithm of the number of groups per word found. A matcher that knows how
// its words start (start()) has each group's scan narrowed to the range of
// words that start so, found by binary search.
#pragma once

#include "LittleEndian.h"
#include "MainDicFormat.h"
#include "MaskFilter.h"
#include "WordCursor.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

namespace lexorin32 {

template <typename M> class LengthGroupCursor final : public WordCursor
{
public:
    LengthGroupCursor(const MainDicImage& image, const M& matcher, std::string_view after)
        : m_image(image), m_matcher(matcher)
    {
        const std::size_t last = std::min(matcher.maxLength(), MaxWordLength);
        for (std::size_t len = std::max<std::size_t>(matcher.minLength(), 1); len <= last; ++len) {
            const std::uint32_t count = image.group(len).count;
            if (count == 0)
                continue;
            Lane lane{len, firstAfter(len, after), count, image.masks(len), {}, 0};
            if constexpr (requires { matcher.start(); }) {
                const auto [from, to] = startRange(len, matcher.start());
                lane.index = std::max(lane.index, from);
                lane.end = to;
            }
            if (advance(lane))
                push(lane);
        }
    }

    std::optional<std::string_view> next() override
    {
        if (m_heapSize == 0)
            return std::nullopt;
        std::pop_heap(m_heap.begin(), m_heap.begin() + m_heapSize, later);
        Lane& lane = m_heap[m_heapSize - 1];
        const std::string_view word = lane.head;
        m_info = m_image.info(lane.length, lane.index);
        ++lane.index;
        if (advance(lane))
            std::push_heap(m_heap.begin(), m_heap.begin() + m_heapSize, later);
        else
            --m_heapSize;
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
    };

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

    static bool later(const Lane& a, const Lane& b)
    {
        if (a.headKey != b.headKey)
            return a.headKey > b.headKey;
        return a.head > b.head;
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
        const MaskFilter filter = m_matcher.maskFilter();
        if constexpr (requires { m_matcher.anchor(); })
            if (const auto& anchor = m_matcher.anchor())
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
    // rejecting most words on a byte or two.
    template <typename Anchor>
    bool advanceAnchored(Lane& lane, const Anchor& anchor, const MaskFilter& filter) const
    {
        const std::size_t len = lane.length;
        const char* windows =
            m_image.word(len, 0).data() + (anchor.fromEnd ? len - anchor.offset : anchor.offset);
        const std::uint32_t first = anchor.allowed[0];
        const std::size_t firstAt = anchor.at[0];
        for (; lane.index < lane.end; ++lane.index) {
            const char* window = windows + std::size_t{lane.index} * len;
            if (((first >> letterIndex(window[firstAt])) & 1u) == 0 || !anchor.fits(window))
                continue;
            const std::string_view word = m_image.word(len, lane.index);
            const std::uint32_t mask = loadLittleEndian32(lane.masks + 4 * std::size_t{lane.index});
            if (!filter.accepts(mask) || !acceptsMask(mask) || !m_matcher.matches(word))
                continue;
            lane.head = word;
            lane.headKey = orderKey(word);
            return true;
        }
        return false;
    }

    // The matcher's own test of a mask, for matchers that have one.
    bool acceptsMask(std::uint32_t mask) const
    {
        if constexpr (requires { m_matcher.acceptsMask(mask); })
            return m_matcher.acceptsMask(mask);
        return true;
    }

    void push(const Lane& lane)
    {
        m_heap[m_heapSize++] = lane;
        std::push_heap(m_heap.begin(), m_heap.begin() + m_heapSize, later);
    }

    const MainDicImage& m_image;
    M m_matcher;
    std::array<Lane, MaxWordLength> m_heap{};
    std::ptrdiff_t m_heapSize = 0;
    EntryInfo m_info;
};

} // namespace lexorin32
