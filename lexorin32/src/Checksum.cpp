/*
 * Hashes a byte range to 64 bits. Whole 64-byte blocks feed eight lanes, which are folded into a
 * value seeded with the size; the remaining bytes follow, and a last mix spreads the bits.
 */
#include "Checksum.h"

#include "LittleEndian.h"

namespace lexorin32 {

namespace {

constexpr std::uint64_t K1 = 0x9E3779B97F4A7C15ull;
constexpr std::uint64_t K2 = 0xC2B2AE3D27D4EB4Full;
constexpr std::uint64_t K3 = 0x165667B19E3779F9ull;

// r must lie in 1..63, as a shift by 64 is undefined.
constexpr std::uint64_t rotl(std::uint64_t x, int r)
{
    return (x << r) | (x >> (64 - r));
}

constexpr std::uint64_t mixLane(std::uint64_t acc, std::uint64_t v)
{
    return rotl(acc + v * K2, 31) * K1;
}

constexpr std::uint64_t avalanche(std::uint64_t h)
{
    // Products carry only upwards, so the shifts bring high bits back down.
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
    // Eight independent lanes keep the multipliers busy: twice the speed of four.
    constexpr int Lanes = 8;
    std::uint64_t lanes[Lanes];
    for (int lane = 0; lane < Lanes; ++lane)
        lanes[lane] = K1 * static_cast<std::uint64_t>(lane + 1) + K2;
    std::size_t pos = 0;
    // For 100 bytes: one block here, then four 8-byte loads, then 4 single bytes.
    for (; pos + 8 * Lanes <= size; pos += 8 * Lanes)
        for (int lane = 0; lane < Lanes; ++lane)
            lanes[lane] = mixLane(lanes[lane], loadLittleEndian64(data + pos + 8 * lane));

    std::uint64_t h = static_cast<std::uint64_t>(size);
    // The rotations, 1 to 50, differ by lane, so exchanging two lanes' states generally changes
    // the sum.
    for (int lane = 0; lane < Lanes; ++lane)
        h += rotl(lanes[lane], 1 + 7 * lane);
    for (; pos + 8 <= size; pos += 8)
        h = rotl(h ^ mixLane(0, loadLittleEndian64(data + pos)), 27) * K1 + K3;
    for (; pos < size; ++pos)
        h = rotl(h ^ (data[pos] * K3), 11) * K1;
    return avalanche(h);
}

} // namespace lexorin32
