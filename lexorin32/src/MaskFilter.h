// A necessary condition on a word's letter mask (bit i: letter 'A' + i occurs):
// (mask & select) == expected. Every search mode's prefilter has this one
// shape, which lets a scan reject several words with a few instructions.
#pragma once

#include <cstdint>

namespace lexorin32 {

inline constexpr std::uint32_t AllLetters = (1u << 26) - 1;

struct MaskFilter
{
    std::uint32_t select = 0;
    std::uint32_t expected = 0;

    bool operator==(const MaskFilter&) const = default;

    bool accepts(std::uint32_t mask) const { return (mask & select) == expected; }

    // Whether either of two masks packed in the halves of x passes. Masks use
    // 26 bits, so a half is zero exactly when its top bit survives the borrow.
    bool acceptsEitherOf(std::uint64_t x) const
    {
        constexpr std::uint64_t Ones = 0x0000000100000001ull, Tops = 0x8000000080000000ull;
        const std::uint64_t v = (x & (select * Ones)) ^ (expected * Ones);
        return ((v - Ones) & ~v & Tops) != 0;
    }
};

} // namespace lexorin32
