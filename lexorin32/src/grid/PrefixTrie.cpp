/*
 * Builds the trie level by level over an alphabetical ordering of the words, then fills in the
 * letters ahead from the leaves up. A node's number is its place in the list of runs, and the
 * per-node arrays share that numbering.
 */
#include "grid/PrefixTrie.h"

#include "matching/Word.h"

#include <algorithm>
#include <numeric>

namespace lexorin32 {

PrefixTrie::PrefixTrie(const WordIndex& words, int length) : m_length(length)
{
    const std::size_t n = words.count(length);
    std::vector<std::uint32_t> order(n);
    std::iota(order.begin(), order.end(), 0u);
    std::sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) {
        return words.word(length, a) < words.word(length, b);
    });
    // Breadth first: a node is a run of the sorted words sharing a prefix,
    // and its children follow one another in letter order.
    struct Run
    {
        std::uint32_t from, to;
        int depth;
    };
    std::vector<Run> runs = {{0, static_cast<std::uint32_t>(n), 0}};
    std::vector<int> depths;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        // A copy, since the push_back below may move the runs in memory.
        const Run r = runs[i];
        depths.push_back(r.depth);
        m_count.push_back(r.to - r.from);
        std::uint32_t next = 0;
        if (r.depth == length) {
            m_first.push_back(order[r.from]);
        } else {
            // The children are about to be appended here, so the first one's number is the present
            // size. With CAB, CAT and COT, node 1 (C) has its children at 2 (CA) and 3 (CO):
            // child() finds O by adding the one smaller letter, A, to 2.
            m_first.push_back(static_cast<std::uint32_t>(runs.size()));
            for (std::uint32_t from = r.from; from < r.to;) {
                const char letter =
                    words.word(length, order[from])[static_cast<std::size_t>(r.depth)];
                std::uint32_t to = from;
                while (to < r.to &&
                       words.word(length, order[to])[static_cast<std::size_t>(r.depth)] == letter)
                    ++to;
                next |= 1u << letterIndex(letter);
                runs.push_back({from, to, r.depth + 1});
                from = to;
            }
        }
        m_next.push_back(next);
    }
    // Children come after their parents: gather the letters ahead upwards.
    const auto width = static_cast<std::size_t>(length);
    m_ahead.assign(runs.size() * width, 0);
    for (std::size_t i = runs.size(); i-- > 0;) {
        const int depth = depths[i];
        if (depth == length)
            continue;
        m_ahead[i * width + static_cast<std::size_t>(depth)] = m_next[i];
        // A leaf's m_first is a word number and not a child, which is why leaves are skipped
        // above. Children lie in letter order, so c advances by one for each bit cleared from
        // rest.
        std::size_t c = m_first[i];
        for (std::uint32_t rest = m_next[i]; rest != 0; rest &= rest - 1, ++c)
            for (std::size_t p = static_cast<std::size_t>(depth) + 1; p < width; ++p)
                m_ahead[i * width + p] |= m_ahead[c * width + p];
    }
}

} // namespace lexorin32
