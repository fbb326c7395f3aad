// Anonymous memory for large arrays, placed on a 2 MiB boundary with its
// whole 2 MiB stretches offered to the kernel as huge pages and the rest left
// on small pages, so that nothing unused is kept resident: filling a few
// megabytes of fresh small pages costs more in page faults than the work
// done in them.
#pragma once

#include <cstddef>

namespace lexorin32 {

// Below this the heap serves better than a mapping of its own.
inline constexpr std::size_t OwnMappingThreshold = std::size_t{1} << 20;

// A mapping of at least `bytes` bytes, or nullptr when none can be had.
void* mapOnHugePages(std::size_t bytes);
// Gives back a mapping mapOnHugePages(bytes) made.
void unmapHugePages(void* mapping, std::size_t bytes);

} // namespace lexorin32
