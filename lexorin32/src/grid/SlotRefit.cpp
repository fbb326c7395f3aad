/*
 * Raises a filled grid's score by exchanging one entry and the entries that cross it in a single
 * move. The constructor builds three views of the fill: the letter on each square, the crossing at
 * each slot position, and how often each indexed word is used. refit reads them to pick its
 * exchange, then updates them together with the caller's word list, so the next call starts from
 * the new state. refitAll repeats this over the slots. Given slots are never changed, though their
 * words count as used when the index has them.
 */
#include "grid/SlotRefit.h"

#include "grid/BitCount.h"

#include "matching/Word.h"

#include <algorithm>
#include <array>
#include <bit>

namespace lexorin32 {

namespace {

constexpr std::size_t NoWord = ~std::size_t{0};

} // namespace

SlotRefit::SlotRefit(const Grid& grid, const std::vector<Slot>& slots, const WordIndex& index,
                     const std::vector<bool>& given, std::vector<std::size_t>& words)
    : m_grid(grid), m_slots(slots), m_index(index), m_given(given), m_words(words),
      m_letters(grid.squares), m_crossings(slots.size()), m_uses(MaxWordLength + 1)
{
    const auto through = slotsThrough(grid, slots);
    for (std::size_t i = 0; i < slots.size(); ++i) {
        for (const int q : slots[i].squares) {
            // The bool serves as an index: an across slot (true) reads [1], the down slot through
            // the square, and a down slot reads [0].
            m_crossings[i].push_back(through[static_cast<std::size_t>(q)][slots[i].across]);
        }
        const auto length = static_cast<std::size_t>(slots[i].length());
        // Must be sized before any count below, since uses() indexes without a check.
        if (m_uses[length].empty())
            m_uses[length].assign(index.count(slots[i].length()), 0);
        if (given[i]) {
            std::string word;
            for (const int q : slots[i].squares)
                word.push_back(grid.squares[static_cast<std::size_t>(q)]);
            if (const auto k = index.find(word))
                ++m_uses[length][*k];
            continue;
        }
        ++uses(i, words[i]);
        const std::string_view word = index.word(slots[i].length(), words[i]);
        for (std::size_t p = 0; p < word.size(); ++p)
            m_letters[static_cast<std::size_t>(slots[i].squares[p])] = word[p];
    }
}

char SlotRefit::letterAt(std::size_t slot, int position) const
{
    return m_letters[static_cast<std::size_t>(
        m_slots[slot].squares[static_cast<std::size_t>(position)])];
}

std::uint8_t& SlotRefit::uses(std::size_t slot, std::size_t k)
{
    return m_uses[static_cast<std::size_t>(m_slots[slot].length())][k];
}

bool SlotRefit::usedElsewhere(std::size_t slot, std::size_t k, std::size_t self)
{
    // When self holds word k, one of the counted uses is its own: a count of 1 then means free, 2
    // means another slot has it too. A place names a word only within one length, so the lengths
    // must agree.
    const int own =
        !m_given[self] && m_slots[self].length() == m_slots[slot].length() && m_words[self] == k;
    return uses(slot, k) > own;
}

bool SlotRefit::refit(std::size_t slot)
{
    if (m_given[slot])
        return false;
    const int length = m_slots[slot].length();
    const auto n = static_cast<std::size_t>(length);
    // For each square, the best crossing word by the letter it puts there.
    std::vector<std::array<std::size_t, AlphabetSize>> choice(n);
    std::vector<std::array<int, AlphabetSize>> gain(n);
    std::vector<std::uint32_t> allowed(n, 0);
    // current is the score of the words now in place, the entry's plus those of crossings not
    // given; most is the highest sum the crossings could add, each square taken on its own.
    int current = m_index.score(length, m_words[slot]), most = 0;
    std::vector<std::uint64_t> fits;
    std::vector<std::uint32_t> live;
    for (std::size_t p = 0; p < n; ++p) {
        choice[p].fill(NoWord);
        gain[p].fill(0);
        const Crossing c = m_crossings[slot][p];
        // A letter the grid gives stays, whatever the crossing.
        const char square = m_grid.squares[static_cast<std::size_t>(m_slots[slot].squares[p])];
        const std::uint32_t possible =
            isCapital(square) ? 1u << letterIndex(square) : (1u << AlphabetSize) - 1;
        if (c.slot < 0) {
            allowed[p] = possible;
            continue;
        }
        const auto other = static_cast<std::size_t>(c.slot);
        // Only one letter can stand here. A crossing that is not given keeps its word, so its
        // score counts equally in both sums.
        if (m_given[other] || possible != (1u << AlphabetSize) - 1) {
            allowed[p] = 1u << letterIndex(letterAt(slot, static_cast<int>(p)));
            if (!m_given[other]) {
                // The crossing keeps its word: it has that letter there.
                const auto letter = static_cast<std::size_t>(letterIndex(square));
                choice[p][letter] = m_words[other];
                gain[p][letter] = m_index.score(m_slots[other].length(), m_words[other]);
                current += gain[p][letter];
                most += gain[p][letter];
            }
            continue;
        }
        const int otherLength = m_slots[other].length();
        current += m_index.score(otherLength, m_words[other]);
        // The words with the crossing's other letters, best first: the
        // blocks where the first two letters' words meet, then only those
        // of them still holding words.
        const std::size_t blocks = m_index.blocks(otherLength);
        fits.clear();
        live.clear();
        bool first = true;
        for (int r = 0; r < otherLength; ++r) {
            if (r == c.position)
                continue;
            const std::uint64_t* with =
                m_index.withLetter(otherLength, r, letterIndex(letterAt(other, r)));
            if (first) {
                fits.assign(with, with + blocks);
                for (std::size_t b = 0; b < blocks; ++b)
                    if (fits[b] != 0)
                        live.push_back(static_cast<std::uint32_t>(b));
                first = false;
                continue;
            }
            // Compacts live in place: kept never passes the read position, so no unread block is
            // overwritten.
            std::size_t kept = 0;
            for (const std::uint32_t b : live)
                if ((fits[b] &= with[b]) != 0)
                    live[kept++] = b;
            live.resize(kept);
        }
        if (first) {
            fits.assign(blocks, ~std::uint64_t{0});
            for (std::size_t b = 0; b < blocks; ++b)
                live.push_back(static_cast<std::uint32_t>(b));
        }
        int best = 0;
        // Blocks and bits both run upward and later places never score higher, so the first free
        // word seen for a letter is the best one. The scan ends once every letter has a word.
        for (std::size_t i = 0; i < live.size() && allowed[p] != (1u << AlphabetSize) - 1; ++i)
            for (std::uint64_t w = fits[live[i]], b = live[i]; w != 0; w &= w - 1) {
                // The lowest set bit gives the place: bit 5 of block 2 is word 2 * 64 + 5 = 133.
                const std::size_t k = b * 64 + static_cast<std::size_t>(__builtin_ctzll(w));
                if (k >= m_index.count(otherLength) || usedElsewhere(other, k, other))
                    continue;
                const int letter =
                    letterIndex(m_index.word(otherLength, k)[static_cast<std::size_t>(c.position)]);
                if (allowed[p] >> letter & 1)
                    continue;
                allowed[p] |= 1u << letter;
                choice[p][static_cast<std::size_t>(letter)] = k;
                gain[p][static_cast<std::size_t>(letter)] = m_index.score(otherLength, k);
                best = std::max(best, gain[p][static_cast<std::size_t>(letter)]);
            }
        // The squares' best letters may not form a word together, so the sum can be too high as a
        // bound but never too low.
        most += best;
    }

    // The entry's words, best first, while one of them could still do better;
    // only those with an allowed letter where the fewest letters are allowed.
    std::size_t chosen = NoWord;
    // Starting from the present total refuses an equal exchange, so every success raises the score
    // and refitAll cannot swap back and forth.
    int bestValue = current;
    const std::size_t count = m_index.count(length);
    std::size_t narrowest = 0;
    // A usable word needs an allowed letter on every square, so filtering on one square loses
    // none. If a square allows no letter, no word is left and refit returns false.
    for (std::size_t p = 1; p < n; ++p)
        if (countBits(allowed[p]) < countBits(allowed[narrowest]))
            narrowest = p;
    const std::size_t blocks = m_index.blocks(length);
    fits.assign(blocks, 0);
    for (std::uint32_t rest = allowed[narrowest]; rest != 0; rest &= rest - 1) {
        const std::uint64_t* with =
            m_index.withLetter(length, static_cast<int>(narrowest), std::countr_zero(rest));
        for (std::size_t b = 0; b < blocks; ++b)
            fits[b] |= with[b];
    }
    bool done = false;
    for (std::size_t b = 0; b < blocks && !done; ++b)
        for (std::uint64_t w = fits[b]; w != 0; w &= w - 1) {
            const std::size_t k = b * 64 + static_cast<std::size_t>(__builtin_ctzll(w));
            // Later words score no higher, so if this one cannot win even with every crossing at
            // its highest, none after it can. With most 150 and bestValue 210, a word scoring 60
            // ends the search, as 60 + 150 is not above 210.
            if (k >= count || m_index.score(length, k) + most <= bestValue) {
                done = true;
                break;
            }
            const std::string_view word = m_index.word(length, k);
            int value = m_index.score(length, k);
            std::size_t p = 0;
            for (; p < n; ++p) {
                const int letter = letterIndex(word[p]);
                if ((allowed[p] >> letter & 1) == 0)
                    break;
                value += gain[p][static_cast<std::size_t>(letter)];
            }
            if (p < n || value <= bestValue || usedElsewhere(slot, k, slot))
                continue;
            // The new words must differ from one another: two crossings of one
            // length may have picked the same word, or the entry's own.
            std::vector<std::pair<int, std::size_t>> picked{{length, k}};
            bool distinct = true;
            for (std::size_t q = 0; q < n && distinct; ++q) {
                const Crossing c = m_crossings[slot][q];
                if (c.slot < 0 || m_given[static_cast<std::size_t>(c.slot)])
                    continue;
                // The letter passed the allowed test, so choice holds a real word here and not
                // NoWord.
                const std::pair<int, std::size_t> pick{
                    m_slots[static_cast<std::size_t>(c.slot)].length(),
                    choice[q][static_cast<std::size_t>(letterIndex(word[q]))]};
                distinct = std::find(picked.begin(), picked.end(), pick) == picked.end();
                picked.push_back(pick);
            }
            if (!distinct)
                continue;
            chosen = k;
            bestValue = value;
        }
    if (chosen == NoWord)
        return false;

    const std::string_view word = m_index.word(length, chosen);
    // Keeps the use counts, the caller's word list and the letters in step. The old use is dropped
    // before m_words[s] is overwritten, because the old place is read from there.
    const auto put = [&](std::size_t s, std::size_t k) {
        --uses(s, m_words[s]);
        m_words[s] = k;
        ++uses(s, k);
        const std::string_view text = m_index.word(m_slots[s].length(), k);
        for (std::size_t p = 0; p < text.size(); ++p)
            m_letters[static_cast<std::size_t>(m_slots[s].squares[p])] = text[p];
    };
    // Each choice was made for the entry's letter on the shared square, so the crossings and the
    // entry write the same letter there in either order.
    for (std::size_t p = 0; p < n; ++p) {
        const Crossing c = m_crossings[slot][p];
        if (c.slot >= 0 && !m_given[static_cast<std::size_t>(c.slot)])
            put(static_cast<std::size_t>(c.slot),
                choice[p][static_cast<std::size_t>(letterIndex(word[p]))]);
    }
    put(slot, chosen);
    return true;
}

std::size_t SlotRefit::refitAll(std::size_t turns, const FillStop* stop)
{
    std::size_t raised = 0;
    for (std::size_t turn = 0; turn < turns; ++turn) {
        std::size_t before = raised;
        for (std::size_t i = 0; i < m_slots.size(); ++i) {
            // Asked before slots 0, 16, 32 and so on of each turn. Returning here leaves a
            // complete fill, because refit makes its whole exchange or none.
            if (stop && i % 16 == 0 && stop->reached())
                return raised;
            raised += refit(i);
        }
        if (raised == before)
            break;
    }
    return raised;
}

} // namespace lexorin32
