// Reading and writing the little-endian integers of the binary file formats.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

namespace lexorin32 {

inline std::uint64_t loadLittleEndian64(const unsigned char* p)
{
    std::uint64_t v;
    // Copying the bytes lets p have any alignment; the caller must have eight readable bytes
    // there.
    std::memcpy(&v, p, sizeof v);
    if constexpr (std::endian::native == std::endian::big)
        v = __builtin_bswap64(v);
    return v;
}

// The bytes 04 00 00 00 give 4 on either kind of machine, as the swap undoes big-endian order.
inline std::uint32_t loadLittleEndian32(const unsigned char* p)
{
    std::uint32_t v;
    std::memcpy(&v, p, sizeof v);
    if constexpr (std::endian::native == std::endian::big)
        v = __builtin_bswap32(v);
    return v;
}

inline void storeLittleEndian64(unsigned char* p, std::uint64_t v)
{
    // The swap changes only the by-value parameter, before its bytes are copied out.
    if constexpr (std::endian::native == std::endian::big)
        v = __builtin_bswap64(v);
    std::memcpy(p, &v, sizeof v);
}

inline void storeLittleEndian32(unsigned char* p, std::uint32_t v)
{
    if constexpr (std::endian::native == std::endian::big)
        v = __builtin_bswap32(v);
    std::memcpy(p, &v, sizeof v);
}

} // namespace lexorin32
