// A necessary condition on a word's letter mask (bit i: letter 'A' + i occurs):
// (mask & select) == expected, and at least one letter of anyOf unless it is
// zero. Every search
// mode's prefilter has this one shape, which lets a scan reject several words
// with a few instructions. anyOf serves positions that allow a few letters
// ([XZ]): words with none of them are rejected without reading their text.
#pragma once

#include <cstdint>

namespace lexorin32 {

inline constexpr std::uint32_t AllLetters = (1u << 26) - 1;

struct MaskFilter
{
    std::uint32_t select = 0;
    std::uint32_t expected = 0;
    std::uint32_t anyOf = 0; // no such condition

    bool operator==(const MaskFilter&) const = default;

    bool accepts(std::uint32_t mask) const
    {
        return (mask & select) == expected && (anyOf == 0 || (mask & anyOf) != 0);
    }

    // Whether either of two masks packed in the halves of x passes. Masks use
    // 26 bits, so adding 2^31 - 1 to a half sets its top bit exactly when the
    // half is not zero, and carries nothing into the other half. Without anyOf
    // both halves count as holding a letter of it.
    bool acceptsEitherOf(std::uint64_t x) const
    {
        constexpr std::uint64_t Ones = 0x0000000100000001ull, Tops = 0x8000000080000000ull;
        constexpr std::uint64_t Below = Tops - Ones;
        const std::uint64_t differs = (x & (select * Ones)) ^ (expected * Ones);
        const std::uint64_t some = anyOf == 0 ? Tops : x & (anyOf * Ones);
        return (~(differs + Below) & (some + Below) & Tops) != 0;
    }
};

} // namespace lexorin32
