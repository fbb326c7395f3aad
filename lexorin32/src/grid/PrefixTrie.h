// The words of one length as a trie of their prefixes, for the search that
// fills a grid letter by letter (DenseGridFiller.h): a square's letter then
// moves its slots one node down, and each node knows which letters its words
// still have at every later position, so that a square's crossings are
// checked without reading a word.
#pragma once

#include "grid/BitCount.h"
#include "grid/WordIndex.h"

#include <cstdint>
#include <vector>

namespace lexorin32 {

class PrefixTrie
{
public:
    using Node = std::uint32_t;
    static constexpr Node Root = 0;

    PrefixTrie(const WordIndex& words, int length);

    int length() const { return m_length; }
    // The letters (a bit per letter, A lowest) that follow the node's prefix.
    std::uint32_t next(Node n) const { return m_next[n]; }
    Node child(Node n, int letter) const
    {
        return m_first[n] + countBits(m_next[n] & ((1u << letter) - 1));
    }
    // The letters the node's words have at `position` (at or past its depth).
    std::uint32_t ahead(Node n, int position) const
    {
        return m_ahead[std::size_t{n} * static_cast<std::size_t>(m_length) +
                       static_cast<std::size_t>(position)];
    }
    // How many words start with the node's prefix.
    std::uint32_t count(Node n) const { return m_count[n]; }
    // A whole word's node: its place among the words of its length.
    std::uint32_t word(Node n) const { return m_first[n]; }

private:
    int m_length;
    std::vector<std::uint32_t> m_next, m_first, m_count, m_ahead;
};

} // namespace lexorin32
