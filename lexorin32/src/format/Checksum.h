// A fast 64-bit hash over a byte range, sixteen bytes per wide multiply in
// four independent lanes, so that validating a whole dictionary file costs a
// small fraction of reading it. It detects corruption; it is no cryptographic
// seal. "Main.Dic" stores it: changing it changes that file's format version.
#pragma once

#include <cstddef>
#include <cstdint>

namespace lexorin32 {

std::uint64_t checksum64(const unsigned char* data, std::size_t size);

} // namespace lexorin32
