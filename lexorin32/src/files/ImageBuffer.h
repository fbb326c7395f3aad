// Memory that holds a copy of a "Main.Dic" image given as bytes, 8-byte
// aligned. Large buffers are placed on 2 MiB boundaries and their whole 2 MiB
// stretches offered to the kernel for huge pages (the rest stays on small
// pages, so that nothing unused is kept resident): filling a few megabytes of
// fresh small pages costs more page faults than copying and validating the
// bytes together. (A file is mapped instead: FileMapping.)
#pragma once

#include <cstddef>

namespace lexorin32 {

class ImageBuffer
{
public:
    ImageBuffer() = default;
    // Room for `size` bytes plus eight bytes of slack; empty() when that failed.
    explicit ImageBuffer(std::size_t size);
    ~ImageBuffer();
    ImageBuffer(ImageBuffer&& other) noexcept;
    ImageBuffer& operator=(ImageBuffer&& other) noexcept;
    ImageBuffer(const ImageBuffer&) = delete;
    ImageBuffer& operator=(const ImageBuffer&) = delete;

    bool empty() const { return m_data == nullptr; }
    unsigned char* data() { return m_data; }
    const unsigned char* data() const { return m_data; }

private:
    void release();

    unsigned char* m_data = nullptr;
    std::size_t m_mapped = 0; // bytes asked of mapOnHugePages, 0 when allocated on the heap
};

} // namespace lexorin32
