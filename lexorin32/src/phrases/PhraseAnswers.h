// The answers of a phrase-anagram search in one flat buffer, so that finding
// an answer costs a few stores and no allocation. When an answer's words and
// rank fit in 64 bits, it is kept as one number whose order is the order
// asked for, put in order by a radix sort; otherwise it is kept as fixed word
// slots beside its scores, and sorted by comparing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace lexorin32 {

enum class PhraseOrder
{
    Text,   // the answers' text ascending
    Ranked, // the weakest word's score (higher first), then fewer words, then the
            // higher sum of scores, then the text
};

class PhraseAnswers
{
public:
    // Empties the buffer for answers of at most `maxWords` words, to be put in
    // `order`, whose word indexes are below `indexBound`.
    void reset(std::size_t maxWords, PhraseOrder order, std::size_t indexBound);

    // Adds an answer: its words' indexes ascending (a lower index is a word
    // earlier in alphabetical order), and their scores' minimum and sum.
    void add(std::span<const std::uint32_t> words, std::uint8_t weakest, std::uint32_t sum);

    // Puts the answers in order and keeps the first `limit` of them.
    void arrange(std::size_t limit);

    // From now on answer words are map[i] for the index i they were added as
    // (an order-keeping map).
    void renumber(std::vector<std::uint32_t> map) { m_map = std::move(map); }

    std::size_t size() const { return m_packed ? m_keys.size() : m_count.size(); }
    // Answer i's words, ascending, into `out`.
    void wordsOf(std::size_t i, std::vector<std::uint32_t>& out) const;
    std::uint8_t weakestScore(std::size_t i) const;

private:
    bool before(std::size_t a, std::size_t b) const;
    std::uint64_t rankCode(std::uint8_t weakest, std::size_t count, std::uint32_t sum) const;
    std::uint64_t codeOf(std::uint64_t key) const;

    std::size_t m_stride = 0;
    PhraseOrder m_order = PhraseOrder::Text;
    std::vector<std::uint32_t> m_map;
    std::uint64_t m_sums = 1; // how many sums of scores there can be

    // Packed: the words' slots (index + 1, 0 when unused) and the rank code,
    // the rank above the words when ranked, below them when by text.
    bool m_packed = false;
    std::size_t m_slotBits = 0, m_wordsShift = 0, m_rankShift = 0;
    std::uint64_t m_slotMask = 0, m_rankMask = 0;
    std::vector<std::uint64_t> m_keys;

    // Wide: m_stride slots an answer.
    std::vector<std::uint32_t> m_words;
    std::vector<std::uint8_t> m_count, m_weakest;
    std::vector<std::uint16_t> m_sum;
};

} // namespace lexorin32
