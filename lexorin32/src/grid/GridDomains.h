// The words each slot of a grid can still take, kept arc consistent: a word
// stays only while each of its letters is still possible in the slot that
// crosses it there. Each square holds the letters still possible there, and
// narrowing goes from slot to square to crossing slot until nothing changes.
//
// A slot's words are a bitset over the words of its length (WordIndex.h,
// shared read-only by every search) while it has many, where narrowing to a
// square's letters is a run of ANDs with the index's letter bitsets, and
// whether a letter still has a word behind it is first asked of the block
// where one was found last time. Once it has few words they are a list,
// best first, with counts of its words by position and letter: narrowing
// then reads only those words, and the counts tell at once which letters a
// position still has.
//
// A slot whose squares are all given is given: its word is fixed, in the
// dictionary or not, and no other slot may take it. For filling, changes can
// be undone level by level (push, pop): each change of a block of a bitset,
// of a square's letters or of a slot's bounds is written on a trail as it is
// made (a short list and its counts are copied, once a level), so that the
// memory a search needs grows with what it changed, never with copies of
// whole bitsets.
#pragma once

#include "grid/FillStop.h"
#include "grid/Slots.h"
#include "grid/WordIndex.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace lexorin32 {

class GridDomains
{
public:
    // Every slot with every word of its length that fits its given letters;
    // not yet consistent.
    GridDomains(const Grid& grid, const std::vector<Slot>& slots, const WordIndex& words);

    // Narrows every slot to the greatest arc-consistent domains, to the end
    // even when a slot runs out (then every slot it reaches runs out too).
    // False when a slot has no word left; emptied() names the first.
    // A stop that is reached ends it early: false, with no slot emptied.
    bool makeConsistent(const FillStop& stop = {});

    const WordIndex& words() const { return m_words; }
    std::size_t slotCount() const { return m_slots.size(); }
    bool isGiven(std::size_t slot) const { return m_slots[slot].given; }
    int length(std::size_t slot) const { return m_slots[slot].length; }
    // Which slots are given, as the fill improver takes them.
    std::vector<bool> givenSlots() const
    {
        std::vector<bool> given(m_slots.size());
        for (std::size_t i = 0; i < given.size(); ++i)
            given[i] = m_slots[i].given;
        return given;
    }
    // The words a slot can take (1 for a given slot).
    std::size_t count(std::size_t slot) const { return m_slots[slot].count; }
    // Calls each(k) for the slot's words, best first, while it returns true;
    // k indexes the words of the slot's length. Not for given slots.
    template <typename Each> void forEachWord(std::size_t slot, Each each) const
    {
        const SlotState& s = m_slots[slot];
        if (s.listed) {
            const std::uint32_t* list = m_lists.data() + s.firstListed;
            for (std::uint32_t i = 0; i < s.count; ++i)
                if (!each(std::size_t{list[i]}))
                    return;
            return;
        }
        const std::uint64_t* bits = m_bits.data() + s.offset;
        for (std::uint32_t b = s.lo; b < s.hi; ++b)
            for (std::uint64_t w = bits[b]; w != 0; w &= w - 1)
                if (!each(std::size_t{b} * 64 + static_cast<std::size_t>(__builtin_ctzll(w))))
                    return;
    }
    // Whether the slot can still take word k.
    bool has(std::size_t slot, std::size_t k) const;
    // The score of the slot's word k, and the best of its words' scores
    // (none for a given slot or one with no word left).
    std::uint8_t score(std::size_t slot, std::size_t k) const
    {
        return m_words.score(m_slots[slot].length, k);
    }
    std::optional<std::uint8_t> bestScore(std::size_t slot) const
    {
        const SlotState& s = m_slots[slot];
        if (s.given || s.count == 0)
            return std::nullopt;
        return score(slot, firstWord(s));
    }
    // How much room word k leaves the slots that cross this one: the sum over
    // the crossings of the log of how many of their words keep its letter
    // there; minus infinity when some crossing would keep none.
    double room(std::size_t slot, std::size_t k);

    // Calls each(other) for every slot that crosses this one.
    template <typename Each> void forEachCrossing(std::size_t slot, Each each) const
    {
        const SlotState& s = m_slots[slot];
        for (int p = 0; p < s.length; ++p)
            if (const int other = m_crossings[s.firstCrossing + static_cast<std::size_t>(p)].slot;
                other >= 0)
                each(static_cast<std::size_t>(other));
    }
    // The slot that ran out of words first in the last call that failed.
    std::optional<std::size_t> emptied() const { return m_emptied; }

    // Filling: push() starts a level of changes that pop() undoes.
    void push();
    void pop();
    std::size_t levels() const { return m_marks.size(); }
    // The slot takes word k (and no other slot takes it), or loses it; then
    // consistency again. False when a slot ran out of words.
    bool choose(std::size_t slot, std::size_t k);
    bool ruleOut(std::size_t slot, std::size_t k);
    // The letters the slot's words have at a position (none for a given slot).
    std::uint32_t wordLetters(std::size_t slot, int position)
    {
        return m_slots[slot].given ? 0 : support(slot, position, (1u << 26) - 1);
    }
    // The letters still possible on a square (a bit per letter, A lowest).
    std::uint32_t letters(int square) const { return m_letters[static_cast<std::size_t>(square)]; }
    // Every slot keeps only its words that score at least least[slot], then
    // consistency again (to the end, as makeConsistent).
    bool keepScoring(const std::vector<std::uint8_t>& least, const FillStop& stop = {});
    // The bytes its state and its trail take, as far as they have grown.
    std::size_t memory() const;
    // Blocks of bitsets read or written so far: a measure of the work done
    // that, unlike time, is the same on every run.
    std::uint64_t work() const { return m_work; }

private:
    struct SlotState
    {
        int length = 0;
        bool given = false;
        // Its words as a list (m_lists, m_counts, m_present) rather than the
        // bits of m_bits, which then say nothing.
        bool listed = false;
        std::uint32_t count = 0;
        std::size_t offset = 0; // of the bitset in m_bits
        std::uint32_t blocks = 0;
        // Its words are in the blocks [lo, hi); those outside are not read.
        std::uint32_t lo = 0, hi = 0;
        std::uint32_t savedAt = 0; // the level stamp of its last saved bounds
        std::size_t firstCrossing = 0;
        std::size_t firstResidue = 0; // of its positions' letters in m_residues
        std::size_t firstListed = 0;  // in m_lists
        std::uint32_t listable = 0;   // the most words its list holds
        std::size_t firstCount = 0;   // in m_counts: [position][letter]
        std::size_t firstPresent = 0; // in m_present: [position]
    };
    // Where a slot's square lies in the slot that crosses it there.
    struct Crossing
    {
        int square = 0;
        int slot = -1; // none for a square of one slot only
        int position = 0;
    };
    struct SavedBounds
    {
        std::uint32_t slot, lo, hi, count, savedAt;
        bool listed;
        // Where its list, counts and letters were kept, when listed.
        std::size_t list, counts, present;
    };
    struct SavedBlock
    {
        std::uint64_t bits;
        std::uint32_t at, savedAt;
    };
    struct SavedSquare
    {
        int square;
        std::uint32_t letters;
    };
    struct Mark
    {
        std::size_t bounds, blocks, squares, lists, counts, present;
        std::uint32_t stamp;
    };

    std::size_t firstWord(const SlotState& s) const
    {
        if (s.listed)
            return m_lists[s.firstListed];
        return std::size_t{s.lo} * 64 +
               static_cast<std::size_t>(__builtin_ctzll(m_bits[s.offset + s.lo]));
    }
    bool propagate(bool toTheEnd, const FillStop* stop = nullptr);
    // Gives up the changes still queued: the slot has no word left.
    bool ranOut(std::size_t slot);
    std::uint32_t support(std::size_t slot, int position, std::uint32_t letters);
    // Whether to read the slot's words' letters at `position` rather than OR
    // `bitsets` of the index's letter bitsets.
    bool readsText(const SlotState& s, int position, int bitsets);
    // Keeps the slot's words that have one of `letters` at `position`, where
    // its words have none but those of `had`.
    void keepLetters(std::size_t slot, int position, std::uint32_t letters, std::uint32_t had);
    // Keeps the words of a listed slot that keep(k) keeps.
    template <typename Keep> void keepListed(SlotState& s, Keep keep);
    // Word k leaves a listed slot's counts.
    void uncount(SlotState& s, std::size_t k);
    void removeWord(std::size_t slot, std::size_t k);
    void changed(std::size_t slot);
    // Before a slot's bounds, count or list change.
    void saveBounds(std::size_t slot);
    void setBlock(std::size_t at, std::uint64_t bits)
    {
        // A block is saved once a level: what pop needs is its bits as the
        // level found them.
        if (!m_marks.empty() && m_blockSaved[at] != m_stamp) {
            m_savedBlocks.push_back({m_bits[at], static_cast<std::uint32_t>(at), m_blockSaved[at]});
            m_blockSaved[at] = m_stamp;
        }
        m_bits[at] = bits;
    }
    void setLetters(int square, std::uint32_t letters);
    void recount(SlotState& s);
    // The words outside [lo, hi) gone, and `count` left; a list once few.
    void trim(SlotState& s, std::uint32_t count);
    void makeList(SlotState& s);

    const WordIndex& m_words;
    std::vector<SlotState> m_slots;
    std::vector<Crossing> m_crossings;
    std::vector<std::uint64_t> m_bits;
    std::vector<std::uint32_t> m_blockSaved;              // per block: the stamp it was saved at
    std::vector<std::uint32_t> m_letters;                 // per square
    std::vector<std::vector<std::uint32_t>> m_sameLength; // non-given slots, by length
    // Per slot, position and letter: the block where a word with that letter
    // there was found last; a hint only, never undone.
    std::vector<std::uint32_t> m_residues;
    std::vector<std::uint32_t> m_lists;
    std::vector<std::uint16_t> m_counts;
    std::vector<std::uint32_t> m_present; // per slot and position: the letters counted
    // How often each length's position was read as text for want of bitsets.
    std::vector<std::uint8_t> m_textReads;
    std::vector<std::uint32_t> m_queue;
    std::vector<bool> m_queued;
    std::optional<std::size_t> m_emptied;
    std::uint64_t m_work = 0;

    std::vector<SavedBounds> m_savedBounds;
    std::vector<SavedBlock> m_savedBlocks;
    std::vector<SavedSquare> m_savedSquares;
    std::vector<std::uint32_t> m_savedLists;
    std::vector<std::uint16_t> m_savedCounts;
    std::vector<std::uint32_t> m_savedPresent;
    std::vector<Mark> m_marks;
    std::uint32_t m_stamp = 0, m_lastStamp = 0;

    // room's counts, per position and letter, for the slot it last looked at.
    std::vector<double> m_roomCache;
    std::size_t m_roomSlot = ~std::size_t{0};
    std::uint64_t m_roomChanges = ~std::uint64_t{0};
    std::uint64_t m_changes = 0; // counts the changes to any slot's words
};

} // namespace lexorin32
