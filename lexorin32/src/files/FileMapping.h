// A regular file mapped read-only into memory: its pages are the page cache's
// own, so a load neither copies the file nor touches the parts a search never
// reads. For a process that answers one query and ends: a file replaced by
// renaming leaves the mapping intact, but one cut short in place under it would
// end the process, so what keeps a dictionary for long reads a copy instead.
#pragma once

#include "files/RegularFile.h"

#include <cstddef>

namespace lexorin32 {

class FileMapping
{
public:
    FileMapping() = default;
    // Maps the first `size` bytes of an open file; empty() when that failed.
    FileMapping(const RegularFile& file, std::size_t size);
    ~FileMapping();
    FileMapping(FileMapping&& other) noexcept;
    FileMapping& operator=(FileMapping&& other) noexcept;
    FileMapping(const FileMapping&) = delete;
    FileMapping& operator=(const FileMapping&) = delete;

    bool empty() const { return m_data == nullptr; }
    const unsigned char* data() const { return m_data; }

private:
    void release();

    const unsigned char* m_data = nullptr;
    std::size_t m_size = 0;
};

} // namespace lexorin32
