#include "wordplay/EntryIndex.h"

#include "phrases/RadixSort.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace lexorin32 {

namespace {

constexpr std::size_t KeyLetters = 12;

// Eight letters, one a byte (A as 1), the first in the top byte, packed
// into five bits each, the first on top.
std::uint64_t packEight(std::uint64_t v)
{
    v = (v & 0x1F001F001F001F00u) >> 3 | (v & 0x001F001F001F001Fu);
    v = (v & 0x03FF000003FF0000u) >> 6 | (v & 0x000003FF000003FFu);
    return (v & 0x000FFFFF00000000u) >> 12 | (v & 0x00000000000FFFFFu);
}

// The first twelve letters of `text`, read forwards or backwards, five bits
// each (A is 1, a missing letter 0): keys sort as the texts they start do.
std::uint64_t keyOf(std::string_view text, bool backwards)
{
    constexpr std::uint64_t Ats = 0x4040404040404040u; // '@' in every byte
    const std::size_t n = std::min(text.size(), KeyLetters);
    std::uint64_t key = 0;
    std::size_t i = 0;
    if (n >= 8) {
        // Eight at once; read backwards, the last letter is the top byte as
        // a little-endian number is read.
        std::uint64_t v;
        std::memcpy(&v, text.data() + (backwards ? text.size() - 8 : 0), sizeof v);
        if ((std::endian::native == std::endian::little) != backwards)
            v = __builtin_bswap64(v);
        key = packEight(v - Ats);
        i = 8;
    }
    if (backwards)
        for (; i < n; ++i)
            key = key << 5 | static_cast<std::uint64_t>(text[text.size() - 1 - i] - '@');
    else
        for (; i < n; ++i)
            key = key << 5 | static_cast<std::uint64_t>(text[i] - '@');
    return key << (5 * (KeyLetters - n));
}

// Whether `a` read backwards sorts before `b` read backwards.
bool backwardsLess(std::string_view a, std::string_view b)
{
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
        const char x = a[a.size() - 1 - i], y = b[b.size() - 1 - i];
        if (x != y)
            return x < y;
    }
    return a.size() < b.size();
}

// Where a word of this key and length goes in a table of 2^bits slots: the
// top bits of a multiplicative hash, which depend on all of the key's.
std::size_t slotOf(std::uint64_t key, std::size_t length, unsigned bits)
{
    return static_cast<std::size_t>(((key ^ length) * 0x9E3779B97F4A7C15u) >> (64 - bits));
}

bool hasAffix(std::string_view text, std::string_view letters, bool backwards)
{
    return backwards ? text.ends_with(letters) : text.starts_with(letters);
}

} // namespace

namespace {

constexpr std::size_t MostRuns = 64;

struct Keyed
{
    std::uint64_t key;
    std::uint32_t position;
};

} // namespace

template <typename Less>
EntryIndex::Order EntryIndex::sorted(const LargeArray<std::uint32_t>& ids,
                                     const LargeArray<std::uint64_t>& keys, Less textLess)
{
    const auto count = static_cast<std::uint32_t>(ids.size());
    const auto before = [&](const Keyed& a, const Keyed& b) {
        return a.key != b.key ? a.key < b.key : textLess(ids[a.position], ids[b.position]);
    };
    LargeArray<Keyed> keyed(count);
    for (std::uint32_t i = 0; i < count; ++i)
        keyed[i] = {keys[i], i};
    // Entries that come in a few ascending runs (the dictionaries give each
    // length's words in order) are merged two runs at a time; others are
    // sorted by the first eight letters of their keys with the position
    // below them, which a radix sort does without comparing, and those that
    // share the eight are then put in order by the rest.
    std::vector<std::uint32_t> runStarts{0};
    for (std::uint32_t i = 1; i < count && runStarts.size() <= MostRuns; ++i)
        if (before(keyed[i], keyed[i - 1]))
            runStarts.push_back(i);
    constexpr unsigned PositionBits = 24, KeyBits = 5 * KeyLetters;
    if (runStarts.size() <= MostRuns) {
        runStarts.push_back(count);
        LargeArray<Keyed> merged(count);
        while (runStarts.size() > 2) {
            std::vector<std::uint32_t> starts;
            for (std::size_t r = 0; r + 1 < runStarts.size(); r += 2) {
                const auto first = keyed.begin() + runStarts[r];
                const auto middle =
                    keyed.begin() + runStarts[std::min(r + 1, runStarts.size() - 1)];
                const auto last = keyed.begin() + runStarts[std::min(r + 2, runStarts.size() - 1)];
                std::merge(first, middle, middle, last, merged.begin() + runStarts[r], before);
                starts.push_back(runStarts[r]);
            }
            starts.push_back(count);
            keyed.swap(merged);
            runStarts.swap(starts);
        }
    } else if (count < (1u << PositionBits)) {
        std::vector<std::uint64_t> packed;
        packed.reserve(count);
        for (std::uint32_t i = 0; i < count; ++i)
            packed.push_back(keys[i] >> (KeyBits + PositionBits - 64) << PositionBits | i);
        radixSort(packed);
        for (std::uint32_t i = 0; i < count; ++i) {
            const auto position =
                static_cast<std::uint32_t>(packed[i] & ((1u << PositionBits) - 1));
            keyed[i] = {keys[position], position};
        }
        for (std::size_t from = 0; from < count;) {
            std::size_t to = from + 1;
            while (to < count && packed[to] >> PositionBits == packed[from] >> PositionBits)
                ++to;
            if (to - from > 1)
                std::sort(keyed.begin() + static_cast<std::ptrdiff_t>(from),
                          keyed.begin() + static_cast<std::ptrdiff_t>(to), before);
            from = to;
        }
    } else {
        std::sort(keyed.begin(), keyed.end(), before);
    }
    Order order;
    order.ids.reserve(count);
    order.keys.reserve(count);
    for (const Keyed& k : keyed) {
        order.ids.push_back(ids[k.position]);
        order.keys.push_back(k.key);
    }
    return order;
}

EntryIndex::EntryIndex(std::span<const ScoredEntry> entries) : m_entries(entries)
{
    LargeArray<std::uint32_t> ids;
    LargeArray<std::uint64_t> keys;
    ids.reserve(entries.size());
    keys.reserve(entries.size());
    for (const ScoredEntry& e : entries) {
        ids.push_back(static_cast<std::uint32_t>(ids.size()));
        keys.push_back(keyOf(e.text, false));
        m_bestScore = std::max(m_bestScore, e.score);
    }
    m_alphabetical =
        sorted(ids, keys, [&](std::uint32_t a, std::uint32_t b) { return text(a) < text(b); });
}

EntryIndex::EntryIndex(const EntryIndex& all, std::uint8_t floor)
    : m_full(&all), m_floor(floor), m_entries(all.m_entries)
{
    const Order& order = all.m_alphabetical;
    std::size_t count = 0;
    for (const std::uint32_t id : order.ids)
        count += score(id) >= floor;
    m_alphabetical.ids.reserve(count);
    m_alphabetical.keys.reserve(count);
    for (std::size_t i = 0; i < order.ids.size(); ++i)
        if (score(order.ids[i]) >= floor) {
            m_alphabetical.ids.push_back(order.ids[i]);
            m_alphabetical.keys.push_back(order.keys[i]);
            m_bestScore = std::max(m_bestScore, score(order.ids[i]));
        }
}

EntryIndex::Range EntryIndex::rangeOf(const Order& order)
{
    return {order.ids.data(), order.keys.data(), 0, static_cast<std::uint32_t>(order.ids.size())};
}

const EntryIndex::Order& EntryIndex::lengthOrder(std::size_t length) const
{
    if (m_byLength[length])
        return *m_byLength[length];
    // All lengths at once: one pass over the entries held.
    std::array<std::size_t, MaxWordLength + 1> count{};
    for (const std::uint32_t id : m_alphabetical.ids)
        ++count[text(id).size()];
    for (std::size_t n = 0; n <= MaxWordLength; ++n) {
        m_byLength[n] = std::make_unique<Order>();
        m_byLength[n]->ids.reserve(count[n]);
        m_byLength[n]->keys.reserve(count[n]);
    }
    for (std::size_t i = 0; i < m_alphabetical.ids.size(); ++i) {
        const std::uint32_t id = m_alphabetical.ids[i];
        Order& order = *m_byLength[text(id).size()];
        order.ids.push_back(id);
        order.keys.push_back(m_alphabetical.keys[i]);
    }
    return *m_byLength[length];
}

EntryIndex::Range EntryIndex::ofLength(std::size_t length) const
{
    if (length > MaxWordLength)
        return {};
    const Range r = rangeOf(lengthOrder(length));
    // An empty order has no ids to point at, which would read as the full one.
    return r.empty() ? Range{} : r;
}

EntryIndex::Range EntryIndex::run(Range r, std::string_view letters, bool backwards) const
{
    if (letters.empty() || r.empty())
        return r;
    const std::uint64_t first = keyOf(letters, backwards);
    const std::size_t counted = std::min(letters.size(), KeyLetters);
    const std::uint64_t last = first | ((std::uint64_t{1} << (5 * (KeyLetters - counted))) - 1);
    const std::uint64_t* from = r.keys + r.begin;
    const std::uint64_t* to = r.keys + r.end;
    const std::uint64_t* lo = std::lower_bound(from, to, first);
    r.begin = static_cast<std::uint32_t>(lo - r.keys);
    r.end = static_cast<std::uint32_t>(std::upper_bound(lo, to, last) - r.keys);
    if (letters.size() > KeyLetters) {
        // Past the twelve letters of the keys: the few entries that share
        // those are read one by one; the ones that fit lie together.
        while (r.begin < r.end && !hasAffix(text(r.at(r.begin)), letters, backwards))
            ++r.begin;
        std::uint32_t end = r.begin;
        while (end < r.end && hasAffix(text(r.at(end)), letters, backwards))
            ++end;
        r.end = end;
    }
    return r;
}

EntryIndex::Range EntryIndex::withPrefix(std::string_view prefix) const
{
    return run(rangeOf(m_alphabetical), prefix, false);
}

EntryIndex::Range EntryIndex::withPrefix(std::string_view prefix, std::size_t length) const
{
    if (length > MaxWordLength || prefix.size() > length)
        return {};
    const Range r = run(rangeOf(lengthOrder(length)), prefix, false);
    return r.empty() ? Range{} : r;
}

EntryIndex::Range EntryIndex::withSuffix(std::string_view suffix) const
{
    return run(rangeOf(backwardsOrder()), suffix, true);
}

std::optional<std::uint32_t> EntryIndex::find(std::string_view word) const
{
    if (m_full) {
        const auto id = m_full->find(word);
        return id && score(*id) >= m_floor ? id : std::nullopt;
    }
    if (word.empty() || word.size() > MaxWordLength || size() == 0)
        return std::nullopt;
    if (m_table.empty())
        makeTable();
    const std::size_t mask = m_table.size() - 1;
    const auto bits = static_cast<unsigned>(std::countr_zero(m_table.size()));
    for (std::size_t slot = slotOf(keyOf(word, false), word.size(), bits);;
         slot = (slot + 1) & mask) {
        const std::uint32_t held = m_table[slot];
        if (held == 0)
            return std::nullopt;
        if (text(held - 1) == word)
            return held - 1;
    }
}

void EntryIndex::makeMasks() const
{
    m_masks.reserve(m_entries.size());
    for (const ScoredEntry& e : m_entries) {
        std::uint32_t mask = e.letters;
        if (mask == 0)
            for (const char c : e.text)
                mask |= 1u << letterIndex(c);
        m_masks.push_back(mask);
    }
}

void EntryIndex::makeTable() const
{
    // At most half full, so that a look-up rarely probes twice.
    std::size_t slots = 4;
    while (slots < 2 * size())
        slots *= 2;
    m_table.assign(slots, 0);
    const std::size_t mask = slots - 1;
    const auto bits = static_cast<unsigned>(std::countr_zero(slots));
    for (std::size_t i = 0; i < m_alphabetical.ids.size(); ++i) {
        const std::uint32_t id = m_alphabetical.ids[i];
        std::size_t slot = slotOf(m_alphabetical.keys[i], text(id).size(), bits);
        while (m_table[slot] != 0)
            slot = (slot + 1) & mask;
        m_table[slot] = id + 1;
    }
}

const EntryIndex::Order& EntryIndex::backwardsOrder() const
{
    if (!m_backwards) {
        LargeArray<std::uint64_t> keys;
        keys.reserve(size());
        for (const std::uint32_t id : m_alphabetical.ids)
            keys.push_back(keyOf(text(id), true));
        m_backwards = std::make_unique<Order>(
            sorted(m_alphabetical.ids, keys, [&](std::uint32_t a, std::uint32_t b) {
                return backwardsLess(text(a), text(b));
            }));
    }
    return *m_backwards;
}

} // namespace lexorin32
