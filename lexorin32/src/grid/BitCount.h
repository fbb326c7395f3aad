// The number of set bits of a word, inline. std::popcount compiles to a call
// into the runtime on processors the build may not assume have the
// instruction, and the grid's bitsets count bits in their innermost loops.
#pragma once

#include <cstdint>

namespace lexorin32 {

constexpr std::uint32_t countBits(std::uint64_t x)
{
#if defined(__POPCNT__)
    return static_cast<std::uint32_t>(__builtin_popcountll(x));
#else
    x = x - ((x >> 1) & 0x5555555555555555u);
    x = (x & 0x3333333333333333u) + ((x >> 2) & 0x3333333333333333u);
    x = (x + (x >> 4)) & 0x0F0F0F0F0F0F0F0Fu;
    return static_cast<std::uint32_t>((x * 0x0101010101010101u) >> 56);
#endif
}

// For the few hot loops built twice over (HotLoop below): the builtin, which
// is the processor's instruction in the copy built for processors that have
// one.
inline std::uint32_t countBitsInLoop(std::uint64_t x)
{
    return static_cast<std::uint32_t>(__builtin_popcountll(x));
}

} // namespace lexorin32

// A function built for the baseline processor and again for one with the
// POPCNT instruction (nearly every x86-64 since 2008), the right one picked
// when the program starts. Elsewhere, built once.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__) && !defined(__POPCNT__)
#define LEXORIN_HOT_LOOP __attribute__((target_clones("default", "popcnt")))
#else
#define LEXORIN_HOT_LOOP
#endif
