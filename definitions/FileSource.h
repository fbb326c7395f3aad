// A file read through one cached block, so that the probes of a binary search
// that land close together cost one read between them.
//
// Only a regular file is read: a FIFO put in place of a database file would
// block open() and read() for ever, and a directory or device is no database.
// The file is opened without blocking and checked before a byte is read.
#pragma once

#include "ByteSource.h"

#include <array>
#include <memory>
#include <string>

namespace definitions {

class FileSource : public ByteSource
{
public:
    enum class Refusal
    {
        None,
        Missing,    // nothing at the name
        Unreadable, // there, but open() refused it (permissions, a link loop, ...)
        NotRegular, // a directory, FIFO, device or socket
    };

    // Null when the file cannot be read, and then why in `refusal`.
    static std::unique_ptr<FileSource> open(const std::string& path, Refusal* refusal = nullptr);
    ~FileSource() override;
    FileSource(const FileSource&) = delete;
    FileSource& operator=(const FileSource&) = delete;

    std::uint64_t size() const override { return fileSize; }
    std::size_t read(std::uint64_t offset, char* buffer, std::size_t length) override;

private:
    static constexpr std::size_t BlockSize = 4096;

    FileSource(int fd, std::uint64_t size);
    // Makes the block holding `offset` the cached one; false on a read error.
    bool loadBlock(std::uint64_t offset);

    int fd;
    std::uint64_t fileSize;
    std::uint64_t blockStart = 0;
    std::size_t blockLength = 0;
    std::array<char, BlockSize> block{};
};

// Why a file was not read, as a message says it.
const char* describe(FileSource::Refusal refusal);

} // namespace definitions
