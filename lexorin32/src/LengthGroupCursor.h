// Enumerates the selected words of a compiled dictionary in ascending order.
// Each length group the matcher allows is scanned on its own (mask prefilter,
// then the exact rule), and the groups' next words are merged through a small
// heap, so that a whole enumeration costs one look at each candidate plus a
// logarithm of the number of groups per word found.
#pragma once

#include "MainDicFormat.h"
#include "WordCursor.h"

#include <algorithm>
#include <array>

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
            Lane lane{static_cast<std::uint8_t>(len), firstAfter(len, after), count, {}};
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
        ++lane.index;
        if (advance(lane))
            std::push_heap(m_heap.begin(), m_heap.begin() + m_heapSize, later);
        else
            --m_heapSize;
        return word;
    }

private:
    struct Lane
    {
        std::uint8_t length = 0;
        std::uint32_t index = 0; // next word of the group to look at
        std::uint32_t end = 0;
        std::string_view head; // the group's next selected word
    };

    static bool later(const Lane& a, const Lane& b) { return a.head > b.head; }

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

    // Moves the lane onto its next selected word; false when it has none left.
    bool advance(Lane& lane) const
    {
        for (; lane.index < lane.end; ++lane.index) {
            if (!m_matcher.acceptsMask(m_image.mask(lane.length, lane.index)))
                continue;
            const std::string_view word = m_image.word(lane.length, lane.index);
            if (m_matcher.matches(word)) {
                lane.head = word;
                return true;
            }
        }
        return false;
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
};

} // namespace lexorin32
