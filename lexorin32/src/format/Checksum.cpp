#include "format/Checksum.h"

#include "format/LittleEndian.h"

namespace lexorin32 {

namespace {

constexpr std::uint64_t K1 = 0x9E3779B97F4A7C15ull;
constexpr std::uint64_t K2 = 0xC2B2AE3D27D4EB4Full;
constexpr std::uint64_t K3 = 0x165667B19E3779F9ull;
// One key per word of a 64-byte block.
constexpr std::uint64_t Keys[8] = {
    0xBE4BA423396CFEB8ull, 0x1CAD21F72C81017Cull, 0xDB979083E96DD4DEull, 0x1F67B3B7A4A44072ull,
    0x78E5C0CC4EE679CBull, 0x2172FFCC7DD05A82ull, 0x8E2443F7744608B8ull, 0x4C263A81E69035E0ull};

constexpr std::uint64_t rotl(std::uint64_t x, int r)
{
    return (x << r) | (x >> (64 - r));
}

// The full 128-bit product of a and b, its two halves xored together.
std::uint64_t foldedProduct(std::uint64_t a, std::uint64_t b)
{
#ifdef __SIZEOF_INT128__
    __extension__ using Product = unsigned __int128;
    const Product p = static_cast<Product>(a) * b;
    return static_cast<std::uint64_t>(p) ^ static_cast<std::uint64_t>(p >> 64);
#else
    const std::uint64_t aLo = a & 0xFFFFFFFFu, aHi = a >> 32;
    const std::uint64_t bLo = b & 0xFFFFFFFFu, bHi = b >> 32;
    const std::uint64_t ll = aLo * bLo, lh = aLo * bHi, hl = aHi * bLo, hh = aHi * bHi;
    const std::uint64_t mid = (ll >> 32) + (lh & 0xFFFFFFFFu) + (hl & 0xFFFFFFFFu);
    const std::uint64_t lo = (mid << 32) | (ll & 0xFFFFFFFFu);
    const std::uint64_t hi = hh + (lh >> 32) + (hl >> 32) + (mid >> 32);
    return lo ^ hi;
#endif
}

constexpr std::uint64_t avalanche(std::uint64_t h)
{
    h ^= h >> 33;
    h *= K2;
    h ^= h >> 29;
    h *= K3;
    h ^= h >> 32;
    return h;
}

} // namespace

std::uint64_t checksum64(const unsigned char* data, std::size_t size)
{
    // Four lanes of sixteen bytes: one wide multiply per sixteen bytes, and
    // the lanes independent, so that the multiplier never waits. Each lane
    // rotates before it adds, so that blocks in another order give another sum.
    constexpr int Lanes = 4;
    std::uint64_t lanes[Lanes];
    for (int lane = 0; lane < Lanes; ++lane)
        lanes[lane] = Keys[lane] ^ static_cast<std::uint64_t>(size);
    std::size_t pos = 0;
    for (; pos + 16 * Lanes <= size; pos += 16 * Lanes)
        for (int lane = 0; lane < Lanes; ++lane) {
            const unsigned char* p = data + pos + 16 * lane;
            lanes[lane] = rotl(lanes[lane], 23) +
                          foldedProduct(loadLittleEndian64(p) ^ Keys[2 * lane],
                                        loadLittleEndian64(p + 8) ^ Keys[2 * lane + 1]);
        }

    std::uint64_t h = static_cast<std::uint64_t>(size) * K1;
    for (int lane = 0; lane < Lanes; ++lane)
        h = foldedProduct(h ^ lanes[lane], K2 + 2 * static_cast<std::uint64_t>(lane));
    for (; pos + 8 <= size; pos += 8)
        h = foldedProduct(h ^ loadLittleEndian64(data + pos), K1);
    for (; pos < size; ++pos)
        h = rotl(h ^ (data[pos] * K3), 11) * K1;
    return avalanche(h);
}

} // namespace lexorin32
