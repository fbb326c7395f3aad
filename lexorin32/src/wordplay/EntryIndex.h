// The entries a search of equations reads, in the orders it looks them up by:
// alphabetical (all lengths together, and each length on its own) for runs
// of entries that start with given letters, and by their letters read
// backwards for those that end with given letters. Each order keeps, beside
// the entries, the first twelve letters of each packed into one number
// (five bits a letter), so that finding a run is a binary search over
// numbers in a row rather than over texts scattered in memory.
//
// An index of all entries numbers them as they come; an index of those
// scoring at least some floor keeps their numbers and their alphabetical
// order. Every other order is made of the entries held when first asked for.
#pragma once

#include "matching/Word.h"
#include "wordplay/HugePageAllocator.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace lexorin32 {

struct ScoredEntry
{
    std::string_view text; // 1 to 32 capitals
    std::uint8_t score = 50;
    std::uint32_t letters = 0; // bit i: letter 'A' + i occurs; 0: not known yet
};

class EntryIndex
{
public:
    // A run of consecutive entries of one order; at(i) is the entry's number.
    struct Range
    {
        const std::uint32_t* ids = nullptr;
        const std::uint64_t* keys = nullptr; // of the order, one an entry
        std::uint32_t begin = 0, end = 0;

        std::uint32_t at(std::uint32_t i) const { return ids[i]; }
        std::uint32_t size() const { return end - begin; }
        bool empty() const { return begin == end; }
    };

    // All of `entries` (each once, in any order), which must outlive the index.
    explicit EntryIndex(std::span<const ScoredEntry> entries);
    // The entries of `all` that score at least `floor`; their texts must
    // outlive this index.
    EntryIndex(const EntryIndex& all, std::uint8_t floor);

    std::string_view text(std::uint32_t id) const { return m_entries[id].text; }
    std::uint8_t score(std::uint32_t id) const { return m_entries[id].score; }
    // Bit i: the entry holds letter 'A' + i. The masks of all entries are
    // made when first asked for, once for the full index and its parts.
    std::uint32_t letterMask(std::uint32_t id) const
    {
        const EntryIndex& full = m_full ? *m_full : *this;
        if (full.m_masks.empty())
            full.makeMasks();
        return full.m_masks[id];
    }
    // How many entries it holds.
    std::uint32_t size() const { return static_cast<std::uint32_t>(m_alphabetical.keys.size()); }
    // Whether withSuffix() costs no more than a look-up: its order is made.
    bool hasBackwardsOrder() const { return m_backwards != nullptr; }
    // The best score of the entries held.
    std::uint8_t bestScore() const { return m_bestScore; }

    // Every entry held, alphabetically.
    Range all() const { return rangeOf(m_alphabetical); }
    // The entries of one length, alphabetically.
    Range ofLength(std::size_t length) const;
    // The entries that start with `prefix`, alphabetically: of all lengths,
    // or of one.
    Range withPrefix(std::string_view prefix) const;
    Range withPrefix(std::string_view prefix, std::size_t length) const;
    // The entries that end with `suffix`, in the order of their letters read
    // backwards.
    Range withSuffix(std::string_view suffix) const;
    // The entry spelled `word`, if any: looked up in a hash table of all
    // entries, made when first asked for.
    std::optional<std::uint32_t> find(std::string_view word) const;

private:
    struct Order
    {
        LargeArray<std::uint32_t> ids;
        LargeArray<std::uint64_t> keys; // of each entry in turn
    };
    // The entries `ids` in the order of their `keys` (one each), entries of
    // equal keys in the order `textLess` gives.
    template <typename Less>
    static Order sorted(const LargeArray<std::uint32_t>& ids, const LargeArray<std::uint64_t>& keys,
                        Less textLess);
    static Range rangeOf(const Order& order);
    Range run(Range within, std::string_view letters, bool backwards) const;
    const Order& lengthOrder(std::size_t length) const;
    const Order& backwardsOrder() const;

    void makeTable() const;
    void makeMasks() const;

    const EntryIndex* m_full = nullptr; // the index this one holds some entries of
    std::uint8_t m_floor = 0;           // and the least score of those
    std::span<const ScoredEntry> m_entries;
    // Open addressing: each slot an entry's number + 1, 0 for none.
    mutable LargeArray<std::uint32_t> m_table;
    mutable LargeArray<std::uint32_t> m_masks; // of the full index, by entry
    std::uint8_t m_bestScore = 0;
    Order m_alphabetical;
    mutable std::array<std::unique_ptr<Order>, MaxWordLength + 1> m_byLength;
    mutable std::unique_ptr<Order> m_backwards;
};

} // namespace lexorin32
