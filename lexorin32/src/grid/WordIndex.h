// The words a grid may take, by length, each with its score (0-100, higher
// is more common), best first: higher score, then alphabetical. For every
// position and letter a bitset tells which words have that letter there, so
// that narrowing a slot's words to a square's letters is a run of ANDs. A
// position's bitsets are made when first asked for: a grid with few given
// letters never reads most of them, and making them all costs more than the
// rest of reading a grid's candidates. Asking from several threads is safe.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace lexorin32 {

struct ScoredWord
{
    std::string_view text; // capitals A-Z, 2 to 32 of them
    std::uint8_t score = 50;
};

class WordIndex
{
public:
    // The words of the wanted lengths (wanted[n] for length n); other words
    // and texts that are not 2 to 32 capitals are left out. Each text once.
    WordIndex(std::span<const ScoredWord> words, const std::vector<bool>& wanted);
    // No words, until each length is added.
    WordIndex();
    // The words of one length (2 to 32), in place of any it had; texts of other
    // lengths or that are not capitals are left out. Each text once.
    void addLength(std::size_t length, std::span<const ScoredWord> words);

    std::size_t count(int length) const { return group(length).count; }
    // 64-bit blocks of a bitset over the words of this length.
    std::size_t blocks(int length) const { return (count(length) + 63) / 64; }
    std::string_view word(int length, std::size_t k) const
    {
        return {group(length).text.data() + k * static_cast<std::size_t>(length),
                static_cast<std::size_t>(length)};
    }
    std::uint8_t score(int length, std::size_t k) const { return group(length).scores[k]; }
    // How many words of this length score at least `least`: being best first,
    // they are the first ones.
    std::size_t countScoring(int length, std::uint8_t least) const;
    // The words of this length with `letter` (0-25) at `position`.
    const std::uint64_t* withLetter(int length, int position, int letter) const
    {
        const Group& g = group(length);
        if (!g.made[static_cast<std::size_t>(position)].load(std::memory_order_acquire))
            makeBits(length, position);
        return g.bits.get() + static_cast<std::size_t>(position * 26 + letter) * blocks(length);
    }
    // Whether withLetter has made this position's bitsets already.
    bool hasLetterBits(int length, int position) const
    {
        return group(length).made[static_cast<std::size_t>(position)].load(
            std::memory_order_acquire);
    }
    // The place of a word among those of its length.
    std::optional<std::size_t> find(std::string_view text) const;

private:
    struct Group
    {
        std::size_t count = 0;
        std::string text; // the words one after another
        std::vector<std::uint8_t> scores;
        // [position][letter][block], left unwritten until made.
        std::unique_ptr<std::uint64_t[]> bits;
        std::unique_ptr<std::atomic<bool>[]> made; // per position
        std::vector<std::uint32_t> alphabetical;   // the words' places in text order
    };
    const Group& group(int length) const { return m_groups[static_cast<std::size_t>(length)]; }
    void makeBits(int length, int position) const;

    std::vector<Group> m_groups; // by length, 0 to 32
    std::unique_ptr<std::mutex> m_making = std::make_unique<std::mutex>();
};

} // namespace lexorin32
