#include "FileSource.h"

#include <algorithm>
#include <cstring>

namespace definitions {

std::unique_ptr<FileSource> FileSource::open(const std::string& path)
{
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        return nullptr;
    // Our own block does the buffering.
    std::setvbuf(file, nullptr, _IONBF, 0);
    long size = -1;
    if (std::fseek(file, 0, SEEK_END) == 0)
        size = std::ftell(file);
    if (size < 0) {
        std::fclose(file);
        return nullptr;
    }
    return std::unique_ptr<FileSource>(new FileSource(file, static_cast<std::uint64_t>(size)));
}

FileSource::FileSource(std::FILE* file_, std::uint64_t size) : file(file_), fileSize(size) {}

FileSource::~FileSource()
{
    std::fclose(file);
}

bool FileSource::loadBlock(std::uint64_t offset)
{
    const std::uint64_t start = offset - offset % BlockSize;
    if (blockLength > 0 && start == blockStart)
        return true;
    blockLength = 0;
    if (std::fseek(file, static_cast<long>(start), SEEK_SET) != 0)
        return false;
    blockStart = start;
    blockLength = std::fread(block.data(), 1, block.size(), file);
    return blockLength > 0;
}

std::size_t FileSource::read(std::uint64_t offset, char* buffer, std::size_t length)
{
    std::size_t copied = 0;
    while (copied < length && offset < fileSize && loadBlock(offset)) {
        const std::size_t inBlock = static_cast<std::size_t>(offset - blockStart);
        if (inBlock >= blockLength)
            break;
        const std::size_t n = std::min(length - copied, blockLength - inBlock);
        std::memcpy(buffer + copied, block.data() + inBlock, n);
        copied += n;
        offset += n;
    }
    return copied;
}

} // namespace definitions
