#include "Checksum.h"

#include "LittleEndian.h"

namespace lexorin32 {

namespace {

constexpr std::uint64_t K1 = 0x9E3779B97F4A7C15ull;
constexpr std::uint64_t K2 = 0xC2B2AE3D27D4EB4Full;
constexpr std::uint64_t K3 = 0x165667B19E3779F9ull;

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
    std::uint64_t lanes[4] = {K1 + K2, K2, 0, 0 - K1};
    std::size_t pos = 0;
    for (; pos + 32 <= size; pos += 32)
        for (int lane = 0; lane < 4; ++lane)
            lanes[lane] = mixLane(lanes[lane], loadLittleEndian64(data + pos + 8 * lane));

    std::uint64_t h = rotl(lanes[0], 1) + rotl(lanes[1], 7) + rotl(lanes[2], 12) +
                      rotl(lanes[3], 18) + static_cast<std::uint64_t>(size);
    for (; pos + 8 <= size; pos += 8)
        h = rotl(h ^ mixLane(0, loadLittleEndian64(data + pos)), 27) * K1 + K3;
    for (; pos < size; ++pos)
        h = rotl(h ^ (data[pos] * K3), 11) * K1;
    return avalanche(h);
}

} // namespace lexorin32
