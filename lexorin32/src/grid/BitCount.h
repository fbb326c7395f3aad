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

} // namespace lexorin32
