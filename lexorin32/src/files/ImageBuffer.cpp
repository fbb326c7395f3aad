/*
 * Owns one block of memory that comes from the aligned heap when small and from its own mapping
 * when large. m_mapped records which: zero for the heap, otherwise the byte count release() must
 * pass back to unmap it. A move takes both fields together and leaves the source empty.
 */
#include "files/ImageBuffer.h"

#include "files/HugePageMapping.h"

#include <new>
#include <utility>

namespace lexorin32 {

ImageBuffer::ImageBuffer(std::size_t size)
{
    // A size of 1048568 makes this 1048576, which is no longer below the threshold and so is
    // mapped.
    const std::size_t needed = size + 8;
    if (needed < OwnMappingThreshold) {
        m_data =
            static_cast<unsigned char*>(::operator new (needed, std::align_val_t{8}, std::nothrow));
        return;
    }
    m_data = static_cast<unsigned char*>(mapOnHugePages(needed));
    if (m_data)
        m_mapped = needed;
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
        unmapHugePages(m_data, m_mapped);
    else
        ::operator delete (m_data, std::align_val_t{8}, std::nothrow);
    m_data = nullptr;
    m_mapped = 0;
}

} // namespace lexorin32
