// An allocator for the large arrays of one query (the entries and their
// orders, some megabytes each): an array of a megabyte or more gets a mapping
// of its own whose whole 2 MiB stretches are offered to the kernel as huge
// pages. A process that fills a few dozen megabytes of fresh small pages
// spends more time in page faults than in the work; smaller arrays come from
// the heap as usual.
#pragma once

#include "files/HugePageMapping.h"

#include <cstddef>
#include <new>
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
        if (bytes < OwnMappingThreshold)
            return static_cast<T*>(::operator new(bytes));
        void* mapping = mapOnHugePages(bytes);
        if (!mapping)
            throw std::bad_alloc();
        return static_cast<T*>(mapping);
    }

    void deallocate(T* p, std::size_t n)
    {
        const std::size_t bytes = n * sizeof(T);
        if (bytes < OwnMappingThreshold)
            ::operator delete(p);
        else
            unmapHugePages(p, bytes);
    }

    template <typename U> bool operator==(const HugePageAllocator<U>&) const { return true; }
};

template <typename T> using LargeArray = std::vector<T, HugePageAllocator<T>>;

} // namespace lexorin32
