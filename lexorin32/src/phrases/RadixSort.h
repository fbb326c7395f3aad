// Least-significant-digit radix sort of 64-bit keys, fourteen bits a pass
// (measured faster than 8, 11 or 16 on keys of about 50 bits), on
// the bits from `lowest` up (the keys are already told apart there); bits that
// every key shares cost no pass. Sorting tens of thousands of phrase answers
// this way takes a few passes over them and no comparison.
#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace lexorin32 {

inline void radixSort(std::vector<std::uint64_t>& keys, unsigned lowest = 0)
{
    constexpr unsigned DigitBits = 14;
    constexpr std::uint64_t DigitMask = (1u << DigitBits) - 1;
    std::uint64_t any = 0, all = ~std::uint64_t{0};
    for (const std::uint64_t k : keys) {
        any |= k;
        all &= k;
    }
    std::uint64_t varying = (any ^ all) >> lowest << lowest;
    std::vector<std::uint64_t> other;
    std::vector<std::uint32_t> count(DigitMask + 1);
    while (varying != 0) {
        const auto shift = static_cast<unsigned>(std::countr_zero(varying));
        std::fill(count.begin(), count.end(), 0u);
        for (const std::uint64_t k : keys)
            ++count[(k >> shift) & DigitMask];
        std::uint32_t sum = 0;
        for (std::uint32_t& c : count)
            sum += std::exchange(c, sum);
        other.resize(keys.size());
        for (const std::uint64_t k : keys)
            other[count[(k >> shift) & DigitMask]++] = k;
        keys.swap(other);
        varying =
            shift + DigitBits >= 64 ? 0 : varying >> (shift + DigitBits) << (shift + DigitBits);
    }
}

} // namespace lexorin32
