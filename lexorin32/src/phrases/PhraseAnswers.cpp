/*
 * Collects answers as rows of word indexes with a rank, sorts them and reads them back by
 * position. reset must come first: it picks the packed or the wide layout from the sizes it is
 * given, and the other methods branch on that choice. add then appends in arrival order, arrange
 * sorts and cuts, and afterwards position i is the i-th answer of the order. A map set by renumber
 * is applied only on reading, so the stored indexes stay as added, and reset drops it.
 */
#include "phrases/PhraseAnswers.h"

#include "format/EntryInfo.h"
#include "phrases/RadixSort.h"

#include <algorithm>
#include <bit>
#include <numeric>

namespace lexorin32 {

void PhraseAnswers::reset(std::size_t maxWords, PhraseOrder order, std::size_t indexBound)
{
    m_stride = maxWords;
    m_order = order;
    m_map.clear();
    m_sums = MaxScore * maxWords + 1;
    const std::uint64_t codes = (MaxScore + 1) * (maxWords + 1) * m_sums;
    const auto rankBits = static_cast<std::size_t>(std::bit_width(codes - 1));
    // Slots hold index + 1, so the largest value to fit is indexBound itself, not indexBound - 1.
    m_slotBits = static_cast<std::size_t>(std::bit_width(indexBound));
    // With scores up to 100, maxWords 3 and indexBound 30000, m_sums is 301, the 121604 codes take
    // 17 bits and a slot 15: 3 * 15 + 17 = 62, which fits.
    m_packed = maxWords * m_slotBits + rankBits <= 64;
    m_wordsShift = order == PhraseOrder::Ranked ? 0 : rankBits;
    m_rankShift = order == PhraseOrder::Ranked ? maxWords * m_slotBits : 0;
    m_slotMask = (std::uint64_t{1} << m_slotBits) - 1;
    m_rankMask = (std::uint64_t{1} << rankBits) - 1;
    m_keys.clear();
    m_words.clear();
    m_count.clear();
    m_weakest.clear();
    m_sum.clear();
}

// Lower is better: the weakest score, then the count, then the sum.
std::uint64_t PhraseAnswers::rankCode(std::uint8_t weakest, std::size_t count,
                                      std::uint32_t sum) const
{
    // A mixed-radix number: the sum is the lowest digit, the count the next, the weakest score the
    // highest. Scores and sums are subtracted from their maximum so that higher ones give smaller
    // codes; a sum of m_sums or more would wrap around. With MaxScore 100 and maxWords 3, weakest
    // 60, two words and sum 130 give (40 * 4 + 2) * 301 + 170 = 48932.
    return (static_cast<std::uint64_t>(MaxScore - weakest) * (m_stride + 1) + count) * m_sums +
           (m_sums - 1 - sum);
}

std::uint64_t PhraseAnswers::codeOf(std::uint64_t key) const
{
    return (key >> m_rankShift) & m_rankMask;
}

void PhraseAnswers::add(std::span<const std::uint32_t> words, std::uint8_t weakest,
                        std::uint32_t sum)
{
    if (m_packed) {
        // A slot holds index + 1, an unused one 0: that sorts a shorter answer first.
        std::uint64_t k = 0;
        // Runs over all m_stride slots, not just the words given, so that the first word lands in
        // the highest slot whatever the count.
        for (std::size_t s = 0; s < m_stride; ++s)
            k = k << m_slotBits | (s < words.size() ? words[s] + 1 : 0);
        m_keys.push_back(k << m_wordsShift | rankCode(weakest, words.size(), sum) << m_rankShift);
        return;
    }
    const std::size_t at = m_words.size();
    // The slots past the answer's words stay 0, which is also a valid index here; only m_count
    // tells where the words end.
    m_words.resize(at + m_stride);
    std::copy(words.begin(), words.end(), m_words.begin() + static_cast<std::ptrdiff_t>(at));
    m_count.push_back(static_cast<std::uint8_t>(words.size()));
    m_weakest.push_back(weakest);
    m_sum.push_back(static_cast<std::uint16_t>(sum));
}

bool PhraseAnswers::before(std::size_t a, std::size_t b) const
{
    if (m_order == PhraseOrder::Ranked) {
        if (m_weakest[a] != m_weakest[b])
            return m_weakest[a] > m_weakest[b];
        if (m_count[a] != m_count[b])
            return m_count[a] < m_count[b];
        if (m_sum[a] != m_sum[b])
            return m_sum[a] > m_sum[b];
    }
    // A blank sorts before every letter, so word by word, a shorter answer
    // that begins the longer first, is the order of the text.
    const auto x = m_words.begin() + static_cast<std::ptrdiff_t>(a * m_stride);
    const auto y = m_words.begin() + static_cast<std::ptrdiff_t>(b * m_stride);
    return std::lexicographical_compare(x, x + m_count[a], y, y + m_count[b]);
}

void PhraseAnswers::arrange(std::size_t limit)
{
    const std::size_t keep = std::min(limit, size());
    if (m_packed) {
        // By text, the words alone tell answers apart: the rank below them is
        // only carried along.
        radixSort(m_keys, static_cast<unsigned>(m_wordsShift));
        m_keys.resize(keep);
        return;
    }
    // Sorts row numbers rather than rows, so that the four parallel arrays are rearranged
    // together, each kept row copied once.
    std::vector<std::uint32_t> order(size());
    std::iota(order.begin(), order.end(), 0u);
    const auto less = [&](std::uint32_t a, std::uint32_t b) { return before(a, b); };
    if (keep < order.size())
        std::partial_sort(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(keep),
                          order.end(), less);
    else
        std::sort(order.begin(), order.end(), less);
    std::vector<std::uint32_t> words(keep * m_stride);
    std::vector<std::uint8_t> count(keep), weakest(keep);
    std::vector<std::uint16_t> sum(keep);
    for (std::size_t i = 0; i < keep; ++i) {
        const std::size_t from = order[i];
        std::copy_n(m_words.begin() + static_cast<std::ptrdiff_t>(from * m_stride), m_stride,
                    words.begin() + static_cast<std::ptrdiff_t>(i * m_stride));
        count[i] = m_count[from];
        weakest[i] = m_weakest[from];
        sum[i] = m_sum[from];
    }
    m_words.swap(words);
    m_count.swap(count);
    m_weakest.swap(weakest);
    m_sum.swap(sum);
}

void PhraseAnswers::wordsOf(std::size_t i, std::vector<std::uint32_t>& out) const
{
    out.clear();
    if (m_packed) {
        // The first word is in the highest slot; an unused slot ends the words.
        const std::uint64_t w = m_keys[i] >> m_wordsShift;
        for (std::size_t s = m_stride; s-- > 0;) {
            const std::uint64_t slot = (w >> (s * m_slotBits)) & m_slotMask;
            if (slot == 0)
                break;
            out.push_back(static_cast<std::uint32_t>(slot - 1));
        }
    } else {
        const auto at = m_words.begin() + static_cast<std::ptrdiff_t>(i * m_stride);
        out.assign(at, at + m_count[i]);
    }
    // Done after sorting and unpacking; since the map keeps the order, neither the words nor the
    // answers need sorting again.
    if (!m_map.empty())
        for (std::uint32_t& w : out)
            w = m_map[w];
}

std::uint8_t PhraseAnswers::weakestScore(std::size_t i) const
{
    if (!m_packed)
        return m_weakest[i];
    // Undoes rankCode: the first division drops the sum, the second the count. In the example
    // there, 48932 / 301 = 162, 162 / 4 = 40, and 100 - 40 = 60.
    return static_cast<std::uint8_t>(MaxScore - codeOf(m_keys[i]) / m_sums / (m_stride + 1));
}

} // namespace lexorin32
