// Random access to the bytes of one file, so that the WordNet reader can be
// given the real files or, in tests and the fuzz target, bytes in memory.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

namespace definitions {

class ByteSource
{
public:
    virtual ~ByteSource() = default;
    virtual std::uint64_t size() const = 0;
    // Copies up to `length` bytes from `offset` into `buffer`; returns how many
    // were copied, fewer only at the end (or on a read error).
    virtual std::size_t read(std::uint64_t offset, char* buffer, std::size_t length) = 0;
};

class MemorySource : public ByteSource
{
public:
    explicit MemorySource(std::string content) : bytes(std::move(content)) {}

    std::uint64_t size() const override { return bytes.size(); }
    std::size_t read(std::uint64_t offset, char* buffer, std::size_t length) override
    {
        if (offset >= bytes.size())
            return 0;
        const std::size_t n = std::min<std::size_t>(length, bytes.size() - offset);
        std::memcpy(buffer, bytes.data() + offset, n);
        return n;
    }

private:
    std::string bytes;
};

} // namespace definitions
