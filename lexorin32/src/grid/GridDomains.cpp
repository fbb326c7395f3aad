/*
 * Narrows the words each slot may still take and the letters each square may still hold, until the
 * two agree, and can undo that narrowing level by level. A slot starts as a bitset over the words
 * of its length and becomes a sorted list with letter counts once few are left. Changed slots go
 * on a queue; propagate takes them off, cuts the letters of their squares to those still
 * supported, and narrows the crossing slots in turn. Between push and pop, old values are saved
 * before they are overwritten, so a search pushes, calls choose, pops, and then calls ruleOut for
 * a word that failed.
 */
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
// What reading one word's letter is taken to cost, in bitset blocks. With 400 words over a span of
// 1000 blocks and 8 letters, 400 * 16 = 6400 is at most 8000, so the text is read; with 6 letters
// the bitsets would cost 6000 and this test fails.
constexpr std::uint32_t TextReadCost = 16;
// A slot with at most this many words keeps them as a list.
constexpr std::uint32_t ListedWords = 256;

} // namespace

// Lays all slots out in flat arrays, fills the domains and applies the given letters and words. No
// mark exists yet, so nothing done here is saved and no pop can undo it. Slots that lose a given
// word are left on the queue; nothing is propagated before the first call that does so.
GridDomains::GridDomains(const Grid& grid, const std::vector<Slot>& slots, const WordIndex& words)
    : m_words(words), m_slots(slots.size()), m_letters(grid.squares.size(), AllLetters),
      m_sameLength(MaxWordLength + 1), m_queued(slots.size(), false)
{
    for (std::size_t i = 0; i < grid.squares.size(); ++i)
        if (isCapital(grid.squares[i]))
            m_letters[i] = 1u << letterIndex(grid.squares[i]);

    const auto through = slotsThrough(grid, slots);

    // Running totals: each slot takes the current total as its offset and then adds its own size,
    // so the arrays can be allocated once, after the loop.
    std::size_t bitCount = 0, residues = 0, listed = 0, counts = 0, present = 0;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const Slot& slot = slots[i];
        SlotState& s = m_slots[i];
        s.length = slot.length();
        s.given = lexorin32::isGiven(grid, slot);
        s.firstCrossing = m_crossings.size();
        // The crossing entry is the slot that runs the other way through the same square. A
        // negative slot number there means that none does, which propagate and room test before
        // using it as an index.
        for (const int q : slot.squares)
            m_crossings.push_back(
                {q, through[static_cast<std::size_t>(q)][slot.across ? 1 : 0].slot,
                 through[static_cast<std::size_t>(q)][slot.across ? 1 : 0].position});
        // A given slot gets no storage and its offsets stay unset, so code that reaches into the
        // arrays has to skip it first. It is also kept out of m_sameLength.
        if (s.given) {
            s.count = 1;
            continue;
        }
        const auto n = static_cast<std::size_t>(s.length);
        s.offset = bitCount;
        s.blocks = static_cast<std::uint32_t>(words.blocks(s.length));
        bitCount += s.blocks;
        s.firstResidue = residues;
        residues += n * AlphabetSize;
        // The list's room is also the count at which trim switches to a list. A length with only
        // 90 words gets room for 90, so its slots are listed at their first trim.
        s.listable =
            static_cast<std::uint32_t>(std::min<std::size_t>(ListedWords, words.count(s.length)));
        s.firstListed = listed;
        listed += s.listable;
        s.firstCount = counts;
        counts += n * AlphabetSize;
        s.firstPresent = present;
        present += n;
        m_sameLength[n].push_back(static_cast<std::uint32_t>(i));
    }
    m_residues.assign(residues, 0);
    m_lists.assign(listed, 0);
    m_counts.assign(counts, 0);
    m_present.assign(present, 0);

    m_textReads.assign((MaxWordLength + 1) * MaxWordLength, 0);
    m_bits.assign(bitCount, 0);
    m_blockSaved.assign(bitCount, 0);
    for (std::size_t i = 0; i < slots.size(); ++i) {
        SlotState& s = m_slots[i];
        if (s.given)
            continue;
        const std::size_t n = words.count(s.length);
        std::uint64_t* bits = m_bits.data() + s.offset;
        // Bits past the last word must be zero, or they would be counted and visited as words.
        // With 130 words, 130 % 64 is 2, so the last block starts as binary 11.
        for (std::size_t b = 0; b < s.blocks; ++b)
            bits[b] = b + 1 < s.blocks || n % 64 == 0 ? ~std::uint64_t{0}
                                                      : (std::uint64_t{1} << (n % 64)) - 1;
        s.hi = s.blocks;
        s.count = static_cast<std::uint32_t>(n);
        for (int p = 0; p < s.length; ++p) {
            const std::uint32_t letters =
                m_letters[static_cast<std::size_t>(slots[i].squares[static_cast<std::size_t>(p)])];
            // The mask already holds just the given letter, and the slot still has words with the
            // others, so the letters it had are all of them.
            if (letters != AllLetters)
                keepLetters(i, p, letters, AllLetters);
        }
        // A slot without given letters has not been through trim yet; recount sends it there,
        // which makes a list of a short domain. A listed slot must not be recounted, since its
        // bits are out of date.
        if (!s.listed)
            recount(s);
    }

    // A given word is taken: no other slot may have it.
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (!m_slots[i].given)
            continue;
        std::string word;
        for (const int q : slots[i].squares)
            word.push_back(grid.squares[static_cast<std::size_t>(q)]);
        // A given word that the index does not hold cannot be in another slot's domain, so there
        // is nothing to remove.
        if (const auto k = words.find(word))
            for (const std::uint32_t j : m_sameLength[word.size()])
                removeWord(j, *k);
    }
}

// The search relies on the list being in ascending order, which makeList produces and keepListed
// preserves. For a bitset the span has to be tested too: keepScoring lowers hi without clearing
// the blocks beyond it, so bits out there may still be set.
bool GridDomains::has(std::size_t slot, std::size_t k) const
{
    const SlotState& s = m_slots[slot];
    if (s.given)
        return false;
    if (s.listed) {
        const std::uint32_t* list = m_lists.data() + s.firstListed;
        return std::binary_search(list, list + s.count, static_cast<std::uint32_t>(k));
    }
    return k / 64 >= s.lo && k / 64 < s.hi && (m_bits[s.offset + k / 64] >> (k % 64) & 1) != 0;
}

// Queues every slot that is not given, whatever changed before, and propagates to the end even
// after a slot runs out. A false result has two causes: a slot without words, which m_emptied then
// names, or a stop, after which m_emptied may be unset; a caller must tell them apart before
// reading it.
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

// Works the queue until no slot has news for its crossings. With toTheEnd unset it gives up at the
// first slot without words, which is enough for a search about to pop; otherwise it goes on and
// keeps the first such slot in m_emptied. Whichever way it returns, the queue is empty and its
// flags are cleared.
bool GridDomains::propagate(bool toTheEnd, const FillStop* stop)
{
    for (std::uint32_t steps = 0; !m_queue.empty(); ++steps) {
        // The clock is first looked at on the 64th step, so short propagations never pay for it.
        if (stop && steps % 64 == 63 && stop->reached()) {
            for (const std::uint32_t q : m_queue)
                m_queued[q] = false;
            m_queue.clear();
            return false;
        }
        const std::size_t a = m_queue.back();
        m_queue.pop_back();
        // Cleared before the slot is worked on, so that a later loss of words can queue it again.
        m_queued[a] = false;
        const SlotState& s = m_slots[a];
        for (int p = 0; p < s.length; ++p) {
            const Crossing& c = m_crossings[s.firstCrossing + static_cast<std::size_t>(p)];
            if (c.slot < 0 || m_slots[static_cast<std::size_t>(c.slot)].given)
                continue;
            const std::uint32_t letters = m_letters[static_cast<std::size_t>(c.square)];
            const std::uint32_t kept = support(a, p, letters);
            // The crossing slot was narrowed to these letters when the square last lost some, so
            // with none lost now it has nothing to drop.
            if (kept == letters)
                continue;
            setLetters(c.square, kept);
            const auto b = static_cast<std::size_t>(c.slot);
            const std::uint32_t before = m_slots[b].count;
            keepLetters(b, c.position, kept, letters);
            // The crossing slot had no word with the dropped letters; its own squares cannot
            // change through it, so queueing it would be wasted work.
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

// Decides for support and keepLetters whether to read the words themselves or the letters'
// bitsets. It is more than a question: an answer of true by the second rule uses up one of the
// eight reads, which slots of the same length share. Both ways give the same result, so only speed
// depends on it.
bool GridDomains::readsText(const SlotState& s, int position, int bitsets)
{
    // Very few words for their span are quicker to read than the letters'
    // bitsets; reading a word is a step out of the cache, where the bitsets
    // are read in order.
    if (s.count * std::size_t{TextReadCost} <=
        std::size_t{s.hi - s.lo} * static_cast<std::size_t>(bitsets))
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

// Returns those of the letters that some word of the slot has at the position. A list answers at
// once from m_present; a bitset is searched, by text or by letter, for one witness per letter.
std::uint32_t GridDomains::support(std::size_t slot, int position, std::uint32_t letters)
{
    const SlotState& s = m_slots[slot];
    if (s.listed)
        return letters & m_present[s.firstPresent + static_cast<std::size_t>(position)];
    const std::uint64_t* bits = m_bits.data() + s.offset;
    std::uint32_t found = 0;
    if (readsText(s, position, countBits(letters))) {
        const char* text = m_words.word(s.length, 0).data() + position;
        const auto stride = static_cast<std::size_t>(s.length);
        std::uint32_t read = 0;
        forEachWord(slot, [&](std::size_t k) {
            ++read;
            found |= 1u << letterIndex(text[k * stride]);
            // Once every letter asked for is found, further words cannot change the answer, so the
            // walk ends.
            return (found & letters) != letters;
        });
        m_work += read / 8 + 1;
        return found & letters;
    }
    std::uint32_t* residues =
        m_residues.data() + s.firstResidue + static_cast<std::size_t>(position) * AlphabetSize;
    // Each round clears the lowest set bit: binary 1010 gives letter 1, then letter 3, then ends.
    for (std::uint32_t rest = letters; rest != 0; rest &= rest - 1) {
        const int letter = std::countr_zero(rest);
        const std::uint64_t* with = m_words.withLetter(s.length, position, letter);
        // Where a word with the letter was last found is where one mostly
        // still is.
        std::uint32_t& residue = residues[letter];
        if (residue >= s.lo && residue < s.hi && (bits[residue] & with[residue]) != 0) {
            found |= 1u << letter;
            continue;
        }
        std::uint32_t b = s.lo;
        while (b < s.hi && (bits[b] & with[b]) == 0)
            ++b;
        m_work += b - s.lo + 1;
        if (b < s.hi) {
            found |= 1u << letter;
            residue = b;
        }
    }
    return found;
}

// Closes the gaps in place, so the order stays ascending for has, and takes dropped words out of
// the letter counts. The old list is overwritten, so the caller calls saveBounds first. The bitset
// is not touched.
template <typename Keep> void GridDomains::keepListed(SlotState& s, Keep keep)
{
    std::uint32_t* list = m_lists.data() + s.firstListed;
    std::uint32_t kept = 0;
    for (std::uint32_t i = 0; i < s.count; ++i) {
        if (keep(list[i]))
            list[kept++] = list[i];
        else
            uncount(s, list[i]);
    }
    m_work += s.count / 8 + 1;
    if (kept != s.count)
        ++m_changes;
    s.count = kept;
}

// Keeps m_counts and m_present in step with the list: when the last word with a letter at a
// position goes, the letter's bit goes too, and support can trust the mask without looking at
// words.
void GridDomains::uncount(SlotState& s, std::size_t k)
{
    const char* text = m_words.word(s.length, k).data();
    std::uint16_t* counts = m_counts.data() + s.firstCount;
    std::uint32_t* present = m_present.data() + s.firstPresent;
    for (int p = 0; p < s.length; ++p, counts += AlphabetSize) {
        const int letter = letterIndex(text[p]);
        if (--counts[letter] == 0)
            present[p] &= ~(1u << letter);
    }
    m_work += 1;
}

// Drops the slot's words whose letter at the position is not among `letters`. `had` must be the
// square's mask before the change. The caller compares counts and queues the slot itself, as this
// does not call changed.
LEXORIN_HOT_LOOP void GridDomains::keepLetters(std::size_t slot, int position,
                                               std::uint32_t letters, std::uint32_t had)
{
    SlotState& s = m_slots[slot];
    saveBounds(slot);
    const char* text = m_words.word(s.length, 0).data() + position;
    const auto stride = static_cast<std::size_t>(s.length);
    if (s.listed) {
        keepListed(
            s, [&](std::size_t k) { return (letters >> letterIndex(text[k * stride]) & 1) != 0; });
        return;
    }
    const std::size_t at = s.offset;
    // OR the bitsets of the fewer letters: those kept, or those dropped
    // (the slot has no words with letters the square had lost before); or,
    // when the slot has few words for its span, read each word's letter.
    const std::uint32_t dropped = had & ~letters;
    // From 26 letters down to 20, the 6 dropped are ORed and cleared; down to 2, the 2 kept are
    // ORed instead. Clearing the dropped ones is right only because of `had`: a word with a letter
    // outside it would survive.
    const bool keep = countBits(letters) <= countBits(dropped);
    const std::uint32_t read = keep ? letters : dropped;
    if (readsText(s, position, static_cast<int>(countBits(read)))) {
        std::uint32_t count = s.count;
        std::size_t saved = ~std::size_t{0};
        forEachWord(slot, [&](std::size_t k) {
            if ((letters >> letterIndex(text[k * stride]) & 1) == 0) {
                const std::size_t block = at + k / 64;
                if (block != saved) {
                    // Writes the block's own bits back, so that the old value is recorded for pop
                    // before the bits are cleared directly. Words come in block order, so
                    // remembering the last block is enough to do this once for each.
                    setBlock(block, m_bits[block]);
                    saved = block;
                }
                m_bits[block] &= ~(std::uint64_t{1} << (k % 64));
                --count;
            }
            return true;
        });
        m_work += s.count / 8 + 1;
        trim(s, count);
        return;
    }
    std::array<const std::uint64_t*, AlphabetSize> with{};
    std::size_t n = 0;
    for (std::uint32_t rest = read; rest != 0; rest &= rest - 1)
        with[n++] = m_words.withLetter(s.length, position, std::countr_zero(rest));
    // Counted as they are narrowed, rather than in a pass of their own.
    std::uint32_t count = 0;
    for (std::uint32_t b = s.lo; b < s.hi; ++b) {
        const std::uint64_t old = m_bits[at + b];
        if (old == 0)
            continue;
        std::uint64_t m = 0;
        for (std::size_t i = 0; i < n; ++i)
            m |= with[i][b];
        const std::uint64_t kept = old & (keep ? m : ~m);
        if (kept != old)
            setBlock(at + b, kept);
        count += countBitsInLoop(kept);
    }
    m_work += std::uint64_t{s.hi - s.lo} * (n + 1);
    trim(s, count);
}

// Does nothing, and queues nothing, when the slot is given or lacks the word. It does not report a
// slot left empty: choose and ruleOut check the count afterwards.
void GridDomains::removeWord(std::size_t slot, std::size_t k)
{
    SlotState& s = m_slots[slot];
    if (!has(slot, k))
        return;
    saveBounds(slot);
    if (s.listed) {
        keepListed(s, [k](std::size_t other) { return other != k; });
    } else {
        const std::size_t at = s.offset + k / 64;
        setBlock(at, m_bits[at] & ~(std::uint64_t{1} << (k % 64)));
        // The word was present, as has showed, so the new count is known without counting.
        trim(s, s.count - 1);
    }
    changed(slot);
}

// Takes the new count on trust, pulls the span in past empty blocks at both ends, and turns the
// slot into a list once it fits. With no bits left, lo meets hi. For bitset slots only.
void GridDomains::trim(SlotState& s, std::uint32_t count)
{
    ++m_changes;
    s.count = count;
    const std::uint64_t* bits = m_bits.data() + s.offset;
    while (s.lo < s.hi && bits[s.lo] == 0)
        ++s.lo;
    while (s.hi > s.lo && bits[s.hi - 1] == 0)
        --s.hi;
    if (count <= s.listable)
        makeList(s);
}

// Copies the set bits into the list in ascending order and builds the letter counts from nothing,
// because the arrays may hold leftovers of a branch since popped.
void GridDomains::makeList(SlotState& s)
{
    const auto n = static_cast<std::size_t>(s.length);
    std::uint32_t* list = m_lists.data() + s.firstListed;
    std::uint16_t* counts = m_counts.data() + s.firstCount;
    std::uint32_t* present = m_present.data() + s.firstPresent;
    std::fill(counts, counts + n * AlphabetSize, 0);
    std::fill(present, present + n, 0);
    const char* text = m_words.word(s.length, 0).data();
    const std::uint64_t* bits = m_bits.data() + s.offset;
    std::uint32_t i = 0;
    for (std::uint32_t b = s.lo; b < s.hi; ++b)
        for (std::uint64_t w = bits[b]; w != 0; w &= w - 1) {
            // Block 2 with bit 5 set is word 2 * 64 + 5 = 133.
            const auto k = static_cast<std::uint32_t>(std::size_t{b} * 64 +
                                                      static_cast<std::size_t>(__builtin_ctzll(w)));
            list[i++] = k;
            const char* word = text + std::size_t{k} * n;
            for (std::size_t p = 0; p < n; ++p) {
                const int letter = letterIndex(word[p]);
                ++counts[p * AlphabetSize + static_cast<std::size_t>(letter)];
                present[p] |= 1u << letter;
            }
        }
    m_work += s.count / 4 + (s.hi - s.lo) + 1;
    // From here the bits stand still while the list shrinks. A pop to before this point needs only
    // clear the flag, and the bits are found as they were.
    s.listed = true;
}

LEXORIN_HOT_LOOP void GridDomains::recount(SlotState& s)
{
    const std::uint64_t* bits = m_bits.data() + s.offset;
    std::uint32_t count = 0;
    for (std::uint32_t b = s.lo; b < s.hi; ++b)
        count += countBitsInLoop(bits[b]);
    m_work += s.hi - s.lo + 1;
    trim(s, count);
}

// The flag keeps a slot from standing in the queue twice; one visit covers all its losses so far.
void GridDomains::changed(std::size_t slot)
{
    if (!m_queued[slot]) {
        m_queued[slot] = true;
        m_queue.push_back(static_cast<std::uint32_t>(slot));
    }
}

// Must run before a slot's span, count or list changes. It saves once a level: savedAt equal to
// the current stamp means the state at the last push is already kept. Without a mark there is
// nothing to go back to.
void GridDomains::saveBounds(std::size_t slot)
{
    SlotState& s = m_slots[slot];
    if (m_marks.empty() || s.savedAt == m_stamp)
        return;
    // The sizes are taken before anything is appended, so they tell where this slot's copies
    // begin.
    SavedBounds saved{static_cast<std::uint32_t>(slot),
                      s.lo,
                      s.hi,
                      s.count,
                      s.savedAt,
                      s.listed,
                      m_savedLists.size(),
                      m_savedCounts.size(),
                      m_savedPresent.size()};
    if (s.listed) {
        const auto n = static_cast<std::size_t>(s.length);
        const auto from = [](auto& v, std::size_t at) {
            return v.begin() + static_cast<std::ptrdiff_t>(at);
        };
        m_savedLists.insert(m_savedLists.end(), from(m_lists, s.firstListed),
                            from(m_lists, s.firstListed + s.count));
        m_savedCounts.insert(m_savedCounts.end(), from(m_counts, s.firstCount),
                             from(m_counts, s.firstCount + n * AlphabetSize));
        m_savedPresent.insert(m_savedPresent.end(), from(m_present, s.firstPresent),
                              from(m_present, s.firstPresent + n));
        m_work += s.count / 8 + n;
    }
    m_savedBounds.push_back(saved);
    s.savedAt = m_stamp;
}

void GridDomains::setLetters(int square, std::uint32_t letters)
{
    if (!m_marks.empty())
        m_savedSquares.push_back({square, m_letters[static_cast<std::size_t>(square)]});
    m_letters[static_cast<std::size_t>(square)] = letters;
}

// Opens a level: notes how long each save stack is and which stamp was current. The new stamp
// matches no slot's savedAt, so the first change of a slot at this level saves it.
void GridDomains::push()
{
    m_marks.push_back({m_savedBounds.size(), m_savedBlocks.size(), m_savedSquares.size(),
                       m_savedLists.size(), m_savedCounts.size(), m_savedPresent.size(), m_stamp});
    m_stamp = ++m_lastStamp;
}

// Undoes everything since the matching push, which must exist. m_emptied is left alone, and
// settleFloors depends on that: it pops first and then asks which slot ran out. The change count
// rises, as what room has cached no longer holds.
void GridDomains::pop()
{
    ++m_changes;
    const Mark mark = m_marks.back();
    m_marks.pop_back();
    // Newest first, so that a block changed twice gets its oldest bits back.
    for (std::size_t i = m_savedBlocks.size(); i-- > mark.blocks;) {
        m_bits[m_savedBlocks[i].at] = m_savedBlocks[i].bits;
        m_blockSaved[m_savedBlocks[i].at] = m_savedBlocks[i].savedAt;
    }
    m_work += m_savedBlocks.size() - mark.blocks;
    m_savedBlocks.resize(mark.blocks);
    for (std::size_t i = m_savedBounds.size(); i-- > mark.bounds;) {
        const SavedBounds& d = m_savedBounds[i];
        SlotState& s = m_slots[d.slot];
        s.lo = d.lo;
        s.hi = d.hi;
        s.count = d.count;
        s.savedAt = d.savedAt;
        s.listed = d.listed;
        // A slot saved as a bitset has no copies here; its bits were restored above.
        if (d.listed) {
            const auto n = static_cast<std::size_t>(s.length);
            const auto from = [](auto& v, std::size_t at) {
                return v.begin() + static_cast<std::ptrdiff_t>(at);
            };
            std::copy_n(from(m_savedLists, d.list), d.count, from(m_lists, s.firstListed));
            std::copy_n(from(m_savedCounts, d.counts), n * AlphabetSize,
                        from(m_counts, s.firstCount));
            std::copy_n(from(m_savedPresent, d.present), n, from(m_present, s.firstPresent));
        }
    }
    m_savedBounds.resize(mark.bounds);
    m_savedLists.resize(mark.lists);
    m_savedCounts.resize(mark.counts);
    m_savedPresent.resize(mark.present);
    // A square may have been saved several times in one level. Cut from 26 letters to 5 and then
    // to 2, it gets the 5 back first and the 26 last.
    for (std::size_t i = m_savedSquares.size(); i-- > mark.squares;)
        m_letters[static_cast<std::size_t>(m_savedSquares[i].square)] = m_savedSquares[i].letters;
    m_savedSquares.resize(mark.squares);
    // Slots saved in the outer level count as saved there again and are not copied twice.
    m_stamp = mark.stamp;
}

// Gives the slot the word k, takes k from the other slots of its length and propagates. False
// means that a slot ran out, named by m_emptied. The slot must not be given and k should be in its
// domain, which is not checked; without a push before it, the choice cannot be undone.
bool GridDomains::choose(std::size_t slot, std::size_t k)
{
    m_emptied.reset();
    SlotState& s = m_slots[slot];
    saveBounds(slot);
    // One word left: a list of it, whatever the slot had (its bits, if it
    // had them, stay as they were for pop to find).
    const auto n = static_cast<std::size_t>(s.length);
    s.listed = true;
    s.count = 1;
    m_lists[s.firstListed] = static_cast<std::uint32_t>(k);
    std::uint16_t* counts = m_counts.data() + s.firstCount;
    std::uint32_t* present = m_present.data() + s.firstPresent;
    std::fill(counts, counts + n * AlphabetSize, 0);
    const char* word = m_words.word(s.length, k).data();
    for (std::size_t p = 0; p < n; ++p) {
        const int letter = letterIndex(word[p]);
        counts[p * AlphabetSize + static_cast<std::size_t>(letter)] = 1;
        present[p] = 1u << letter;
    }
    m_work += n;
    ++m_changes;
    changed(slot);
    // No word may stand twice in the grid. Slots emptied here are caught at once, before any
    // propagation is paid for.
    for (const std::uint32_t j : m_sameLength[n]) {
        if (j == slot)
            continue;
        removeWord(j, k);
        if (m_slots[j].count == 0)
            return ranOut(j);
    }
    return propagate(false);
}

std::size_t GridDomains::memory() const
{
    // Counts the room reserved rather than the elements in use; m_queued is reckoned at eight
    // flags a byte.
    const auto bytes = [](const auto& v) { return v.capacity() * sizeof(v[0]); };
    return bytes(m_slots) + bytes(m_crossings) + bytes(m_bits) + bytes(m_blockSaved) +
           bytes(m_letters) + bytes(m_residues) + bytes(m_lists) + bytes(m_counts) +
           bytes(m_present) + bytes(m_queue) + m_queued.capacity() / 8 + bytes(m_savedBounds) +
           bytes(m_savedBlocks) + bytes(m_savedSquares) + bytes(m_savedLists) +
           bytes(m_savedCounts) + bytes(m_savedPresent) + bytes(m_marks) + bytes(m_roomCache);
}

// Keeps in each slot the words that score at least its entry in `least`, then makes the domains
// consistent. Words are numbered from the highest score down, so the cut is a single index.
// Callers push first when they want the dropped words back. False may also mean a stop, as in
// makeConsistent.
bool GridDomains::keepScoring(const std::vector<std::uint8_t>& least, const FillStop& stop)
{
    for (std::size_t i = 0; i < m_slots.size(); ++i) {
        SlotState& s = m_slots[i];
        if (s.given)
            continue;
        const std::size_t kept = m_words.countScoring(s.length, least[i]);
        if (s.listed) {
            // The list ascends, so if its last word passes, all do.
            if (s.count > 0 && m_lists[s.firstListed + s.count - 1] >= kept) {
                saveBounds(i);
                keepListed(s, [kept](std::size_t k) { return k < kept; });
            }
            continue;
        }
        if (kept >= std::size_t{s.hi} * 64)
            continue;
        // Its words past `kept` are those past a block, and those of the
        // blocks after it, which are then left out of its span.
        saveBounds(i);
        // With 130 words kept, last is 2: block 2 keeps its two lowest bits and hi becomes 3. With
        // 128, nothing is masked and hi becomes 2.
        const auto last = static_cast<std::uint32_t>(kept / 64);
        if (last < s.hi && kept % 64 != 0)
            setBlock(s.offset + last,
                     m_bits[s.offset + last] & ((std::uint64_t{1} << (kept % 64)) - 1));
        // When the cut falls below lo, the span becomes empty rather than turned around.
        s.hi = std::max(s.lo, std::min(s.hi, last + (kept % 64 != 0 ? 1 : 0)));
        recount(s);
    }
    return makeConsistent(stop);
}

// Adds up, over the crossing slots not given, the log of how many of their words have this word's
// letter: crossings left with 20 and 5 words give log 100, about 4.6. Many candidates share
// letters, so each position and letter is counted once and cached until another slot is asked
// about or a domain changes.
LEXORIN_HOT_LOOP double GridDomains::room(std::size_t slot, std::size_t k)
{
    const SlotState& s = m_slots[slot];
    // No real entry can equal this: the log of a 32-bit count stays below 23.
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
            std::uint32_t n = 0;
            if (b.listed) {
                n = m_counts[b.firstCount + static_cast<std::size_t>(c.position) * AlphabetSize +
                             static_cast<std::size_t>(letter)];
            } else {
                const std::uint64_t* bits = m_bits.data() + b.offset;
                const std::uint64_t* with = m_words.withLetter(b.length, c.position, letter);
                for (std::uint32_t i = b.lo; i < b.hi; ++i)
                    n += countBitsInLoop(bits[i] & with[i]);
                m_work += b.hi - b.lo + 1;
            }
            // A letter that leaves a crossing no word sinks the whole sum, whatever the other
            // crossings offer.
            known = n == 0 ? -std::numeric_limits<double>::infinity() : std::log(double(n));
        }
        total += known;
    }
    return total;
}

// Removes a word that was tried and propagates the loss. The search calls it after pop, so the
// removal belongs to the level around the failed choice and lasts until that one is popped. False
// means that no word is left here or in a slot it narrowed.
bool GridDomains::ruleOut(std::size_t slot, std::size_t k)
{
    m_emptied.reset();
    removeWord(slot, k);
    if (m_slots[slot].count == 0)
        return ranOut(slot);
    return propagate(false);
}

// Records the slot and drops the pending work, flags included. A slot left flagged but not queued
// would never be queued again, and its later changes would go unpropagated.
bool GridDomains::ranOut(std::size_t slot)
{
    m_emptied = slot;
    for (const std::uint32_t q : m_queue)
        m_queued[q] = false;
    m_queue.clear();
    return false;
}

} // namespace lexorin32
