/*
 * Owns one mmap region: a constructor call that succeeds sets address and size, a move hands both
 * over, and release unmaps the region once.
 */
#include "files/FileMapping.h"

#include <sys/mman.h>
#include <utility>

namespace lexorin32 {

FileMapping::FileMapping(const RegularFile& file, std::size_t size)
{
    // mmap fails for a length of zero, so that case stays empty() without a call.
    if (size == 0 || file.descriptor() < 0)
        return;
    void* p = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, file.descriptor(), 0);
    if (p == MAP_FAILED)
        return;
    m_data = static_cast<const unsigned char*>(p);
    m_size = size;
}

FileMapping::~FileMapping()
{
    release();
}

FileMapping::FileMapping(FileMapping&& other) noexcept
    : m_data(std::exchange(other.m_data, nullptr)), m_size(std::exchange(other.m_size, 0))
{}

FileMapping& FileMapping::operator=(FileMapping&& other) noexcept
{
    // Without this test a self-move would unmap its own region and end up empty.
    if (this != &other) {
        release();
        m_data = std::exchange(other.m_data, nullptr);
        m_size = std::exchange(other.m_size, 0);
    }
    return *this;
}

void FileMapping::release()
{
    if (m_data)
        ::munmap(const_cast<unsigned char*>(m_data), m_size);
    m_data = nullptr;
    m_size = 0;
}

} // namespace lexorin32
