// The best exchange of one entry of a fill together with the entries that
// cross it, the rest of the grid kept. Only the squares of the entry itself
// change: each crossing entry keeps its other letters, so for every square
// and letter the best crossing word is found once (the index's bitsets, best
// first), and then every word of the entry is weighed with the crossing words
// its letters call for. No search, so it is cheap enough to try every entry
// over and over; it finds the best move of its kind exactly, where a refill
// (FillImprover.h) takes the first fill it meets.
#pragma once

#include "grid/FillStop.h"
#include "grid/Slots.h"
#include "grid/WordIndex.h"

#include <cstdint>
#include <vector>

namespace lexorin32 {

class SlotRefit
{
public:
    // words: the word of each slot that is not given (an index among the
    // words of its length); given: which slots are given.
    SlotRefit(const Grid& grid, const std::vector<Slot>& slots, const WordIndex& index,
              const std::vector<bool>& given, std::vector<std::size_t>& words);

    // Puts in the words for `slot` and its crossings whose scores add up to
    // the most, when that is more than the words they replace (then true).
    // Each crossing takes the best word that fits the entry's letter; the new
    // words are none of the grid's other words, nor one another.
    bool refit(std::size_t slot);
    // Refits every slot, again and again, until a whole turn raises nothing
    // or `turns` turns are done; how many refits raised the fill.
    // A stop, when given, ends it early.
    std::size_t refitAll(std::size_t turns, const FillStop* stop = nullptr);

private:
    // Where a slot's square lies in the slot that crosses it there.
    using Crossing = SlotSquare;

    char letterAt(std::size_t slot, int position) const;
    std::uint8_t& uses(std::size_t slot, std::size_t k);
    // Whether word k of the slot's length is in the grid other than in `self`.
    bool usedElsewhere(std::size_t slot, std::size_t k, std::size_t self);

    const Grid& m_grid;
    const std::vector<Slot>& m_slots;
    const WordIndex& m_index;
    const std::vector<bool>& m_given;
    std::vector<std::size_t>& m_words;
    std::vector<char> m_letters;                    // per square, as filled
    std::vector<std::vector<Crossing>> m_crossings; // per slot and position
    std::vector<std::vector<std::uint8_t>> m_uses;  // per length and word
};

} // namespace lexorin32
