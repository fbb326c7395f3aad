#include "files/ImageBuffer.h"

#include <cstdint>
#include <new>
#include <sys/mman.h>
#include <utility>

namespace lexorin32 {

namespace {

constexpr std::size_t HugePage = std::size_t{2} << 20;
constexpr std::size_t PageSize = std::size_t{4} << 10;
// Below this the heap serves better than a mapping of its own.
constexpr std::size_t MapThreshold = std::size_t{1} << 20;

} // namespace

ImageBuffer::ImageBuffer(std::size_t size)
{
    const std::size_t needed = size + 8;
    if (needed < MapThreshold) {
        m_data =
            static_cast<unsigned char*>(::operator new (needed, std::align_val_t{8}, std::nothrow));
        return;
    }
    // Map one huge page more than needed and trim both ends to the boundary.
    // Only the whole huge pages are offered as such: a huge page for the last
    // part would keep up to 2 MiB resident that holds nothing.
    const std::size_t length = (needed + PageSize - 1) & ~(PageSize - 1);
    const std::size_t huge = needed & ~(HugePage - 1);
    void* raw = ::mmap(nullptr, length + HugePage, PROT_READ | PROT_WRITE,
                       MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED)
        return;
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
    m_data = reinterpret_cast<unsigned char*>(aligned);
    m_mapped = length;
}

ImageBuffer::~ImageBuffer()
{
    release();
}

ImageBuffer::ImageBuffer(ImageBuffer&& other) noexcept
    : m_data(std::exchange(other.m_data, nullptr)), m_mapped(std::exchange(other.m_mapped, 0))
{}

ImageBuffer& ImageBuffer::operator=(ImageBuffer&& other) noexcept
{
    if (this != &other) {
        release();
        m_data = std::exchange(other.m_data, nullptr);
        m_mapped = std::exchange(other.m_mapped, 0);
    }
    return *this;
}

void ImageBuffer::release()
{
    if (!m_data)
        return;
    if (m_mapped)
        ::munmap(m_data, m_mapped);
    else
        ::operator delete (m_data, std::align_val_t{8}, std::nothrow);
    m_data = nullptr;
    m_mapped = 0;
}

} // namespace lexorin32
