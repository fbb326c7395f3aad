// An allocator for the large arrays of one query (the entries and their
// orders, some megabytes each): an array of a megabyte or more gets a mapping
// of its own whose whole 2 MiB stretches are offered to the kernel as huge
// pages. A process that fills a few dozen megabytes of fresh small pages
// spends more time in page faults than in the work; smaller arrays come from
// the heap as usual.
#pragma once

#include <cstddef>
#include <cstdint>
#include <new>
#include <sys/mman.h>
#include <vector>

namespace lexorin32 {

template <typename T> class HugePageAllocator
{
public:
    using value_type = T;

    HugePageAllocator() = default;
    template <typename U> HugePageAllocator(const HugePageAllocator<U>&) {}

    T* allocate(std::size_t n)
    {
        const std::size_t bytes = n * sizeof(T);
        if (bytes < MapThreshold)
            return static_cast<T*>(::operator new(bytes));
        const std::size_t length = mappedLength(bytes);
        void* raw = ::mmap(nullptr, length + HugePage, PROT_READ | PROT_WRITE,
                           MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (raw == MAP_FAILED)
            throw std::bad_alloc();
        // Trimmed to a huge page's boundary at the start; the whole huge
        // pages offered as such.
        const auto start = reinterpret_cast<std::uintptr_t>(raw);
        const std::uintptr_t aligned = (start + HugePage - 1) & ~std::uintptr_t{HugePage - 1};
        if (aligned > start)
            ::munmap(raw, aligned - start);
        const std::size_t tail = start + length + HugePage - (aligned + length);
        if (tail > 0)
            ::munmap(reinterpret_cast<void*>(aligned + length), tail);
        if (const std::size_t huge = bytes & ~(HugePage - 1); huge > 0)
            ::madvise(reinterpret_cast<void*>(aligned), huge, MADV_HUGEPAGE);
        return reinterpret_cast<T*>(aligned);
    }

    void deallocate(T* p, std::size_t n)
    {
        const std::size_t bytes = n * sizeof(T);
        if (bytes < MapThreshold)
            ::operator delete(p);
        else
            ::munmap(p, mappedLength(bytes));
    }

    template <typename U> bool operator==(const HugePageAllocator<U>&) const { return true; }

private:
    static constexpr std::size_t HugePage = std::size_t{2} << 20;
    static constexpr std::size_t PageSize = std::size_t{4} << 10;
    static constexpr std::size_t MapThreshold = std::size_t{1} << 20;

    static std::size_t mappedLength(std::size_t bytes)
    {
        return (bytes + PageSize - 1) & ~(PageSize - 1);
    }
};

template <typename T> using LargeArray = std::vector<T, HugePageAllocator<T>>;

} // namespace lexorin32
