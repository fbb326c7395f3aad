// A file read through one cached block, so that the probes of a binary search
// that land close together cost one read between them.
#pragma once

#include "ByteSource.h"

#include <array>
#include <cstdio>
#include <memory>
#include <string>

namespace definitions {

class FileSource : public ByteSource
{
public:
    // Null when the file cannot be opened.
    static std::unique_ptr<FileSource> open(const std::string& path);
    ~FileSource() override;
    FileSource(const FileSource&) = delete;
    FileSource& operator=(const FileSource&) = delete;

    std::uint64_t size() const override { return fileSize; }
    std::size_t read(std::uint64_t offset, char* buffer, std::size_t length) override;

private:
    static constexpr std::size_t BlockSize = 4096;

    FileSource(std::FILE* file, std::uint64_t size);
    // Makes the block holding `offset` the cached one; false on a read error.
    bool loadBlock(std::uint64_t offset);

    std::FILE* file;
    std::uint64_t fileSize;
    std::uint64_t blockStart = 0;
    std::size_t blockLength = 0;
    std::array<char, BlockSize> block{};
};

} // namespace definitions
