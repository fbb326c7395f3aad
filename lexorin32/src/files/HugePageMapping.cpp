#include "files/HugePageMapping.h"

#include <cstdint>
#include <sys/mman.h>

namespace lexorin32 {

namespace {

constexpr std::size_t HugePage = std::size_t{2} << 20;
constexpr std::size_t PageSize = std::size_t{4} << 10;

std::size_t mappedLength(std::size_t bytes)
{
    return (bytes + PageSize - 1) & ~(PageSize - 1);
}

} // namespace

void* mapOnHugePages(std::size_t bytes)
{
    // One huge page more than needed, trimmed at both ends to the boundary.
    // Only the whole huge pages are offered as such: a huge page for the last
    // part would keep up to 2 MiB resident that holds nothing.
    const std::size_t length = mappedLength(bytes);
    const std::size_t huge = bytes & ~(HugePage - 1);
    void* raw = ::mmap(nullptr, length + HugePage, PROT_READ | PROT_WRITE,
                       MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED)
        return nullptr;
    const auto start = reinterpret_cast<std::uintptr_t>(raw);
    const std::uintptr_t aligned = (start + HugePage - 1) & ~std::uintptr_t{HugePage - 1};
    if (aligned > start)
        ::munmap(raw, aligned - start);
    const std::size_t tail = start + length + HugePage - (aligned + length);
    if (tail > 0)
        ::munmap(reinterpret_cast<void*>(aligned + length), tail);
    if (huge > 0)
        ::madvise(reinterpret_cast<void*>(aligned), huge, MADV_HUGEPAGE);
    if (length > huge)
        ::madvise(reinterpret_cast<void*>(aligned + huge), length - huge, MADV_NOHUGEPAGE);
    return reinterpret_cast<void*>(aligned);
}

void unmapHugePages(void* mapping, std::size_t bytes)
{
    ::munmap(mapping, mappedLength(bytes));
}

} // namespace lexorin32
