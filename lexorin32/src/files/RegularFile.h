// Opening a file that is to be read in one go, safely whatever sits at its
// name: a FIFO would block open() and read() for ever, a device like /dev/zero
// never ends, a directory or a huge file is no dictionary. The file is opened
// without blocking and checked with fstat() before a byte is read; anything
// but a regular file within the size bound is refused.
#pragma once

#include <cstddef>
#include <string>

namespace lexorin32 {

class RegularFile
{
public:
    enum class Status
    {
        Open,
        Missing,    // nothing at the name, or a symbolic link to nothing
        Unreadable, // there, but open() refused it (permissions, a link loop, ...)
        NotRegular, // a directory, FIFO, device or socket
        TooLarge,   // larger than the bound given to open()
    };

    static RegularFile open(const std::string& fileName, std::size_t maxSize);
    ~RegularFile();
    RegularFile(RegularFile&& other) noexcept;
    RegularFile& operator=(RegularFile&&) = delete;
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;

    Status status() const { return m_status; }
    // The size fstat() gave; what read() delivers may differ if the file changes.
    std::size_t size() const { return m_size; }
    // Reads up to `size` bytes; the number read, which is less only at the end
    // of the file or on an error (then `failed()`).
    std::size_t read(void* out, std::size_t size);
    // The same from `offset` on, leaving the position where it is; safe on
    // several threads at once. An error shows only in the number read.
    std::size_t readAt(std::size_t offset, void* out, std::size_t size);
    bool failed() const { return m_failed; }
    // The open file's descriptor, -1 when not open; for mapping it.
    int descriptor() const { return m_fd; }

private:
    // read() from the position when `offset` is negative, readAt() otherwise.
    std::size_t transfer(long long offset, void* out, std::size_t size);

    RegularFile(Status status, int fd, std::size_t size) : m_status(status), m_fd(fd), m_size(size)
    {}

    Status m_status;
    int m_fd = -1;
    std::size_t m_size = 0;
    bool m_failed = false;
};

} // namespace lexorin32
