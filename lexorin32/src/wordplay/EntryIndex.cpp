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

bool hasAffix(std::string_view text, std::string_view letters, bool backwards)
{
    return backwards ? text.ends_with(letters) : text.starts_with(letters);
}

} // namespace

namespace {

constexpr std::size_t MostRuns = 64;

// Merges the ascending runs of numbers [starts[i], starts[i + 1]) into `out`
// through a tournament: each inner node keeps the loser of its match, so
// that taking the winner replays one match a level.
template <typename Less>
void mergeRuns(const std::vector<std::uint32_t>& starts, const Less& less,
               std::vector<std::uint32_t>& out)
{
    const std::size_t runs = starts.size() - 1;
    std::size_t leaves = 1;
    while (leaves < runs)
        leaves *= 2;
    std::vector<std::uint32_t> next(leaves), end(leaves);
    for (std::size_t r = 0; r < leaves; ++r) {
        next[r] = r < runs ? starts[r] : 0;
        end[r] = r < runs ? starts[r + 1] : 0;
    }
    const auto before = [&](std::size_t a, std::size_t b) {
        if (next[a] == end[a] || next[b] == end[b])
            return next[b] == end[b] && (next[a] != end[a] || a < b);
        return less(next[a], next[b]) || (!less(next[b], next[a]) && a < b);
    };
    std::vector<std::size_t> losers(leaves), winners(2 * leaves);
    for (std::size_t r = 0; r < leaves; ++r)
        winners[leaves + r] = r;
    for (std::size_t node = leaves - 1; node >= 1; --node) {
        const std::size_t a = winners[2 * node], b = winners[2 * node + 1];
        winners[node] = before(a, b) ? a : b;
        losers[node] = before(a, b) ? b : a;
    }
    std::size_t winner = winners[1];
    while (next[winner] != end[winner]) {
        out.push_back(next[winner]++);
        for (std::size_t node = (leaves + winner) / 2; node >= 1; node /= 2)
            if (before(losers[node], winner))
                std::swap(losers[node], winner);
    }
}

} // namespace

template <typename Less>
EntryIndex::Order EntryIndex::sorted(std::vector<std::uint64_t> keys, Less textLess)
{
    // Sorted by the first eight letters of the keys with the entry's number
    // below them, which a radix sort does without comparing; entries that
    // share those eight are then put in order by the rest.
    const auto count = static_cast<std::uint32_t>(keys.size());
    const auto less = [&](std::uint32_t a, std::uint32_t b) {
        return keys[a] != keys[b] ? keys[a] < keys[b] : textLess(a, b);
    };
    Order order;
    std::vector<std::uint32_t>& ids = order.ids;
    ids.reserve(count);
    // Entries that come in a few ascending runs (the dictionaries give each
    // length's words in order) are merged instead.
    std::vector<std::uint32_t> runStarts{0};
    for (std::uint32_t id = 1; id < count && runStarts.size() <= MostRuns; ++id)
        if (less(id, id - 1))
            runStarts.push_back(id);
    constexpr unsigned IdBits = 24, KeyBits = 5 * KeyLetters;
    if (runStarts.size() <= MostRuns) {
        runStarts.push_back(count);
        mergeRuns(runStarts, less, ids);
    } else if (count < (1u << IdBits)) {
        std::vector<std::uint64_t> packed;
        packed.reserve(count);
        for (std::uint32_t id = 0; id < count; ++id)
            packed.push_back(keys[id] >> (KeyBits + IdBits - 64) << IdBits | id);
        radixSort(packed);
        for (const std::uint64_t p : packed)
            ids.push_back(static_cast<std::uint32_t>(p & ((1u << IdBits) - 1)));
        for (std::size_t from = 0; from < packed.size();) {
            std::size_t to = from + 1;
            while (to < packed.size() && packed[to] >> IdBits == packed[from] >> IdBits)
                ++to;
            if (to - from > 1)
                std::sort(ids.begin() + static_cast<std::ptrdiff_t>(from),
                          ids.begin() + static_cast<std::ptrdiff_t>(to), less);
            from = to;
        }
    } else {
        for (std::uint32_t id = 0; id < count; ++id)
            ids.push_back(id);
        std::sort(ids.begin(), ids.end(), less);
    }
    order.keys.reserve(count);
    for (const std::uint32_t id : ids)
        order.keys.push_back(keys[id]);
    return order;
}

EntryIndex::EntryIndex(std::span<const ScoredEntry> entries) : m_entries(entries)
{
    std::vector<std::uint64_t> keys;
    keys.reserve(entries.size());
    m_ownMasks.reserve(entries.size());
    for (const ScoredEntry& e : entries) {
        std::uint32_t mask = 0;
        for (const char c : e.text)
            mask |= 1u << letterIndex(c);
        m_ownMasks.push_back(mask);
        keys.push_back(keyOf(e.text, false));
        m_bestScore = std::max(m_bestScore, e.score);
    }
    m_masks = m_ownMasks;
    m_alphabetical = sorted(std::move(keys),
                            [&](std::uint32_t a, std::uint32_t b) { return text(a) < text(b); });
}

EntryIndex::EntryIndex(const EntryIndex& all, std::uint8_t floor)
    : m_full(&all), m_floor(floor), m_entries(all.m_entries), m_masks(all.m_masks)
{
    m_alphabetical = kept(all.m_alphabetical);
    for (const std::uint32_t id : m_alphabetical.ids)
        m_bestScore = std::max(m_bestScore, score(id));
}

EntryIndex::Order EntryIndex::kept(const Order& order) const
{
    std::size_t count = 0;
    for (const std::uint32_t id : order.ids)
        count += score(id) >= m_floor;
    Order k;
    k.ids.reserve(count);
    k.keys.reserve(count);
    for (std::size_t i = 0; i < order.ids.size(); ++i)
        if (score(order.ids[i]) >= m_floor) {
            k.ids.push_back(order.ids[i]);
            k.keys.push_back(order.keys[i]);
        }
    return k;
}

EntryIndex::Range EntryIndex::rangeOf(const Order& order)
{
    return {order.ids.data(), 0, static_cast<std::uint32_t>(order.ids.size())};
}

const EntryIndex::Order& EntryIndex::lengthOrder(std::size_t length) const
{
    if (m_byLength[length])
        return *m_byLength[length];
    if (m_full) {
        m_byLength[length] = std::make_unique<Order>(kept(m_full->lengthOrder(length)));
        return *m_byLength[length];
    }
    // All lengths at once: one scan of the entries.
    std::array<std::size_t, MaxWordLength + 1> count{};
    for (const ScoredEntry& e : m_entries)
        ++count[e.text.size()];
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

EntryIndex::Range EntryIndex::run(const Order& order, std::string_view letters,
                                  bool backwards) const
{
    Range r = rangeOf(order);
    if (letters.empty() || r.empty())
        return r;
    const std::uint64_t first = keyOf(letters, backwards);
    const std::size_t counted = std::min(letters.size(), KeyLetters);
    const std::uint64_t last = first | ((std::uint64_t{1} << (5 * (KeyLetters - counted))) - 1);
    const auto begin = order.keys.begin();
    r.begin = static_cast<std::uint32_t>(std::lower_bound(begin, order.keys.end(), first) - begin);
    r.end = static_cast<std::uint32_t>(std::upper_bound(begin + r.begin, order.keys.end(), last) -
                                       begin);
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
    return run(m_alphabetical, prefix, false);
}

EntryIndex::Range EntryIndex::withPrefix(std::string_view prefix, std::size_t length) const
{
    if (length > MaxWordLength || prefix.size() > length)
        return {};
    const Range r = run(lengthOrder(length), prefix, false);
    return r.empty() ? Range{} : r;
}

EntryIndex::Range EntryIndex::withSuffix(std::string_view suffix) const
{
    return run(backwardsOrder(), suffix, true);
}

std::optional<std::uint32_t> EntryIndex::find(std::string_view word) const
{
    const Range r = withPrefix(word, word.size());
    for (std::uint32_t i = r.begin; i < r.end; ++i)
        if (text(r.at(i)) == word)
            return r.at(i);
    return std::nullopt;
}

const EntryIndex::Order& EntryIndex::backwardsOrder() const
{
    if (m_backwards)
        return *m_backwards;
    if (m_full) {
        m_backwards = std::make_unique<Order>(kept(m_full->backwardsOrder()));
        return *m_backwards;
    }
    std::vector<std::uint64_t> keys;
    keys.reserve(m_entries.size());
    for (const ScoredEntry& e : m_entries)
        keys.push_back(keyOf(e.text, true));
    m_backwards =
        std::make_unique<Order>(sorted(std::move(keys), [&](std::uint32_t a, std::uint32_t b) {
            return backwardsLess(text(a), text(b));
        }));
    return *m_backwards;
}

} // namespace lexorin32
