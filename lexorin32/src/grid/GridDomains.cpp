#include "grid/GridDomains.h"

#include "grid/BitCount.h"
#include "matching/Word.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>

namespace lexorin32 {

namespace {

constexpr std::uint32_t AllLetters = (1u << AlphabetSize) - 1;
constexpr std::uint8_t TextReadsBeforeBitsets = 8;

} // namespace

GridDomains::GridDomains(const Grid& grid, const std::vector<Slot>& slots, const WordIndex& words)
    : m_words(words), m_slots(slots.size()), m_letters(grid.squares.size(), AllLetters),
      m_queued(slots.size(), false)
{
    for (std::size_t i = 0; i < grid.squares.size(); ++i)
        if (isCapital(grid.squares[i]))
            m_letters[i] = 1u << letterIndex(grid.squares[i]);

    const auto through = slotsThrough(grid, slots);

    std::size_t bitCount = 0;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const Slot& slot = slots[i];
        SlotState& s = m_slots[i];
        s.length = slot.length();
        s.given = std::all_of(slot.squares.begin(), slot.squares.end(), [&](int q) {
            return isCapital(grid.squares[static_cast<std::size_t>(q)]);
        });
        s.firstCrossing = m_crossings.size();
        for (const int q : slot.squares)
            m_crossings.push_back(
                {q, through[static_cast<std::size_t>(q)][slot.across ? 1 : 0].slot,
                 through[static_cast<std::size_t>(q)][slot.across ? 1 : 0].position});
        if (s.given) {
            s.count = 1;
            continue;
        }
        s.offset = bitCount;
        s.blocks = static_cast<std::uint32_t>(words.blocks(s.length));
        bitCount += s.blocks;
    }

    m_textReads.assign((MaxWordLength + 1) * MaxWordLength, 0);
    m_bits.assign(bitCount, 0);
    for (std::size_t i = 0; i < slots.size(); ++i) {
        SlotState& s = m_slots[i];
        if (s.given)
            continue;
        const std::size_t n = words.count(s.length);
        std::uint64_t* bits = m_bits.data() + s.offset;
        for (std::size_t b = 0; b < s.blocks; ++b)
            bits[b] = b + 1 < s.blocks || n % 64 == 0 ? ~std::uint64_t{0}
                                                      : (std::uint64_t{1} << (n % 64)) - 1;
        s.hi = s.blocks;
        for (int p = 0; p < s.length; ++p) {
            const std::uint32_t letters =
                m_letters[static_cast<std::size_t>(slots[i].squares[static_cast<std::size_t>(p)])];
            if (letters != AllLetters)
                keepLetters(i, p, letters);
        }
        recount(s);
    }

    // A given word is taken: no other slot may have it.
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (!m_slots[i].given)
            continue;
        std::string word;
        for (const int q : slots[i].squares)
            word.push_back(grid.squares[static_cast<std::size_t>(q)]);
        if (const auto k = words.find(word))
            for (std::size_t j = 0; j < slots.size(); ++j)
                if (!m_slots[j].given && m_slots[j].length == m_slots[i].length)
                    removeWord(j, *k);
    }
}

bool GridDomains::makeConsistent(const FillStop& stop)
{
    m_emptied.reset();
    for (std::size_t i = 0; i < m_slots.size(); ++i) {
        if (m_slots[i].given)
            continue;
        if (m_slots[i].count == 0 && !m_emptied)
            m_emptied = i;
        changed(i);
    }
    return propagate(true, &stop) && !m_emptied;
}

bool GridDomains::propagate(bool toTheEnd, const FillStop* stop)
{
    for (std::uint32_t steps = 0; !m_queue.empty(); ++steps) {
        if (stop && steps % 64 == 63 && stop->reached()) {
            for (const std::uint32_t q : m_queue)
                m_queued[q] = false;
            m_queue.clear();
            return false;
        }
        const std::size_t a = m_queue.back();
        m_queue.pop_back();
        m_queued[a] = false;
        const SlotState& s = m_slots[a];
        for (int p = 0; p < s.length; ++p) {
            const Crossing& c = m_crossings[s.firstCrossing + static_cast<std::size_t>(p)];
            if (c.slot < 0 || m_slots[static_cast<std::size_t>(c.slot)].given)
                continue;
            const std::uint32_t letters = m_letters[static_cast<std::size_t>(c.square)];
            const std::uint32_t kept = support(a, p, letters);
            if (kept == letters)
                continue;
            setLetters(c.square, kept);
            const auto b = static_cast<std::size_t>(c.slot);
            const std::uint32_t before = m_slots[b].count;
            keepLetters(b, c.position, kept);
            if (m_slots[b].count == before)
                continue;
            if (m_slots[b].count == 0) {
                if (!toTheEnd)
                    return ranOut(b);
                if (!m_emptied)
                    m_emptied = b;
            }
            changed(b);
        }
    }
    return !m_emptied;
}

bool GridDomains::readsText(const SlotState& s, int position, int bitsets)
{
    // A few words are quicker to read than the letters' bitsets.
    if (s.count <= std::size_t{s.hi - s.lo} * static_cast<std::size_t>(bitsets) / 2)
        return true;
    // Making a position's bitsets costs more than reading its words a few
    // times over, most of a grid's first narrowing reads few of them, and
    // the text is read sequentially: they are made only once the slots of
    // that length have read their words there eight times.
    if (m_words.hasLetterBits(s.length, position))
        return false;
    std::uint8_t& reads =
        m_textReads[static_cast<std::size_t>(s.length * MaxWordLength + position)];
    if (reads == TextReadsBeforeBitsets)
        return false;
    ++reads;
    return true;
}

std::uint32_t GridDomains::support(std::size_t slot, int position, std::uint32_t letters)
{
    const SlotState& s = m_slots[slot];
    const std::uint64_t* bits = m_bits.data() + s.offset;
    std::uint32_t found = 0;
    if (readsText(s, position, std::popcount(letters))) {
        const char* text = m_words.word(s.length, 0).data() + position;
        const auto stride = static_cast<std::size_t>(s.length);
        forEachWord(slot, [&](std::size_t k) {
            found |= 1u << letterIndex(text[k * stride]);
            return (found & letters) != letters;
        });
        return found & letters;
    }
    for (std::uint32_t rest = letters; rest != 0; rest &= rest - 1) {
        const int letter = std::countr_zero(rest);
        const std::uint64_t* with = m_words.withLetter(s.length, position, letter);
        for (std::uint32_t b = s.lo; b < s.hi; ++b)
            if (bits[b] & with[b]) {
                found |= 1u << letter;
                break;
            }
    }
    return found;
}

void GridDomains::keepLetters(std::size_t slot, int position, std::uint32_t letters)
{
    SlotState& s = m_slots[slot];
    save(slot);
    std::uint64_t* bits = m_bits.data() + s.offset;
    // OR the bitsets of the fewer letters: those kept, or those dropped; or,
    // when the slot has few words for its span, read each word's letter.
    const std::uint32_t dropped = AllLetters & ~letters;
    const bool keep = std::popcount(letters) <= std::popcount(dropped);
    const std::uint32_t read = keep ? letters : dropped;
    if (readsText(s, position, std::popcount(read))) {
        const char* text = m_words.word(s.length, 0).data() + position;
        const auto stride = static_cast<std::size_t>(s.length);
        forEachWord(slot, [&](std::size_t k) {
            if ((letters >> letterIndex(text[k * stride]) & 1) == 0)
                bits[k / 64] &= ~(std::uint64_t{1} << (k % 64));
            return true;
        });
        recount(s);
        return;
    }
    std::array<const std::uint64_t*, AlphabetSize> with{};
    std::size_t n = 0;
    for (std::uint32_t rest = read; rest != 0; rest &= rest - 1)
        with[n++] = m_words.withLetter(s.length, position, std::countr_zero(rest));
    // Counted as they are narrowed, rather than in a pass of their own.
    std::uint32_t count = 0;
    for (std::uint32_t b = s.lo; b < s.hi; ++b) {
        std::uint64_t m = 0;
        for (std::size_t i = 0; i < n; ++i)
            m |= with[i][b];
        bits[b] &= keep ? m : ~m;
        count += countBits(bits[b]);
    }
    trim(s, count);
}

void GridDomains::removeWord(std::size_t slot, std::size_t k)
{
    SlotState& s = m_slots[slot];
    const std::uint64_t bit = std::uint64_t{1} << (k % 64);
    if (k / 64 < s.lo || k / 64 >= s.hi || (m_bits[s.offset + k / 64] & bit) == 0)
        return;
    save(slot);
    m_bits[s.offset + k / 64] &= ~bit;
    recount(s);
    changed(slot);
}

void GridDomains::trim(SlotState& s, std::uint32_t count)
{
    ++m_changes;
    const std::uint64_t* bits = m_bits.data() + s.offset;
    while (s.lo < s.hi && bits[s.lo] == 0)
        ++s.lo;
    while (s.hi > s.lo && bits[s.hi - 1] == 0)
        --s.hi;
    s.count = count;
}

void GridDomains::recount(SlotState& s)
{
    const std::uint64_t* bits = m_bits.data() + s.offset;
    std::uint32_t count = 0;
    for (std::uint32_t b = s.lo; b < s.hi; ++b)
        count += countBits(bits[b]);
    trim(s, count);
}

void GridDomains::changed(std::size_t slot)
{
    if (!m_queued[slot]) {
        m_queued[slot] = true;
        m_queue.push_back(static_cast<std::uint32_t>(slot));
    }
}

void GridDomains::save(std::size_t slot)
{
    SlotState& s = m_slots[slot];
    if (m_marks.empty() || s.savedAt == m_stamp)
        return;
    m_savedDomains.push_back(
        {static_cast<std::uint32_t>(slot), s.lo, s.hi, s.count, s.savedAt, m_savedBits.size()});
    m_savedBits.insert(m_savedBits.end(),
                       m_bits.begin() + static_cast<std::ptrdiff_t>(s.offset + s.lo),
                       m_bits.begin() + static_cast<std::ptrdiff_t>(s.offset + s.hi));
    s.savedAt = m_stamp;
}

void GridDomains::setLetters(int square, std::uint32_t letters)
{
    if (!m_marks.empty())
        m_savedSquares.push_back({square, m_letters[static_cast<std::size_t>(square)]});
    m_letters[static_cast<std::size_t>(square)] = letters;
}

void GridDomains::push()
{
    m_marks.push_back({m_savedDomains.size(), m_savedBits.size(), m_savedSquares.size(), m_stamp});
    m_stamp = ++m_lastStamp;
}

void GridDomains::pop()
{
    ++m_changes;
    const Mark mark = m_marks.back();
    m_marks.pop_back();
    while (m_savedDomains.size() > mark.domains) {
        const SavedDomain& d = m_savedDomains.back();
        SlotState& s = m_slots[d.slot];
        std::uint64_t* bits = m_bits.data() + s.offset;
        std::copy(m_savedBits.begin() + static_cast<std::ptrdiff_t>(d.data),
                  m_savedBits.begin() + static_cast<std::ptrdiff_t>(d.data + d.hi - d.lo),
                  bits + d.lo);
        s.lo = d.lo;
        s.hi = d.hi;
        s.count = d.count;
        s.savedAt = d.savedAt;
        m_savedDomains.pop_back();
    }
    m_savedBits.resize(mark.bits);
    while (m_savedSquares.size() > mark.squares) {
        m_letters[static_cast<std::size_t>(m_savedSquares.back().square)] =
            m_savedSquares.back().letters;
        m_savedSquares.pop_back();
    }
    m_stamp = mark.stamp;
}

bool GridDomains::choose(std::size_t slot, std::size_t k)
{
    m_emptied.reset();
    SlotState& s = m_slots[slot];
    save(slot);
    std::fill(m_bits.begin() + static_cast<std::ptrdiff_t>(s.offset + s.lo),
              m_bits.begin() + static_cast<std::ptrdiff_t>(s.offset + s.hi), 0);
    m_bits[s.offset + k / 64] = std::uint64_t{1} << (k % 64);
    s.lo = static_cast<std::uint32_t>(k / 64);
    s.hi = s.lo + 1;
    s.count = 1;
    changed(slot);
    for (std::size_t j = 0; j < m_slots.size(); ++j) {
        if (j == slot || m_slots[j].given || m_slots[j].length != s.length)
            continue;
        removeWord(j, k);
        if (m_slots[j].count == 0)
            return ranOut(j);
    }
    return propagate(false);
}

bool GridDomains::keepScoring(const std::vector<std::uint8_t>& least)
{
    for (std::size_t i = 0; i < m_slots.size(); ++i) {
        SlotState& s = m_slots[i];
        if (s.given)
            continue;
        const std::size_t kept = m_words.countScoring(s.length, least[i]);
        if (kept >= std::size_t{s.hi} * 64)
            continue;
        save(i);
        std::uint64_t* bits = m_bits.data() + s.offset;
        for (std::size_t b = std::max<std::size_t>(s.lo, kept / 64); b < s.hi; ++b)
            bits[b] &= b == kept / 64 ? (std::uint64_t{1} << (kept % 64)) - 1 : 0;
        recount(s);
    }
    return makeConsistent();
}

double GridDomains::room(std::size_t slot, std::size_t k)
{
    const SlotState& s = m_slots[slot];
    constexpr double Unknown = 1e300;
    if (m_roomSlot != slot || m_roomChanges != m_changes) {
        m_roomCache.assign(static_cast<std::size_t>(s.length) * AlphabetSize, Unknown);
        m_roomSlot = slot;
        m_roomChanges = m_changes;
    }
    const std::string_view word = m_words.word(s.length, k);
    double total = 0;
    for (int p = 0; p < s.length; ++p) {
        const Crossing& c = m_crossings[s.firstCrossing + static_cast<std::size_t>(p)];
        if (c.slot < 0 || m_slots[static_cast<std::size_t>(c.slot)].given)
            continue;
        const int letter = letterIndex(word[static_cast<std::size_t>(p)]);
        double& known = m_roomCache[static_cast<std::size_t>(p * AlphabetSize + letter)];
        if (known == Unknown) {
            const SlotState& b = m_slots[static_cast<std::size_t>(c.slot)];
            const std::uint64_t* bits = m_bits.data() + b.offset;
            const std::uint64_t* with = m_words.withLetter(b.length, c.position, letter);
            std::uint32_t n = 0;
            for (std::uint32_t i = b.lo; i < b.hi; ++i)
                n += countBits(bits[i] & with[i]);
            known = n == 0 ? -std::numeric_limits<double>::infinity() : std::log(double(n));
        }
        total += known;
    }
    return total;
}

bool GridDomains::ruleOut(std::size_t slot, std::size_t k)
{
    m_emptied.reset();
    removeWord(slot, k);
    if (m_slots[slot].count == 0)
        return ranOut(slot);
    return propagate(false);
}

bool GridDomains::ranOut(std::size_t slot)
{
    m_emptied = slot;
    for (const std::uint32_t q : m_queue)
        m_queued[q] = false;
    m_queue.clear();
    return false;
}

} // namespace lexorin32
