/*
 * Serves byte ranges of a regular file through one buffer that is refilled on demand. open()
 * builds an object only once the descriptor has passed its checks, and the object then owns the
 * descriptor until it is destroyed. read() goes block by block, and each loadBlock() may overwrite
 * the buffer, so calls on one object share state and must not overlap. The size is taken once at
 * opening and bounds the reads from then on.
 */
#include "FileSource.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace definitions {

std::unique_ptr<FileSource> FileSource::open(const std::string& path, Refusal* refusal)
{
    const auto refuse = [refusal](Refusal why) {
        if (refusal)
            *refusal = why;
        return nullptr;
    };
    // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    // errno is looked at before another call can change it. ENOTDIR, where a parent in the path is
    // no directory, counts as missing too.
    if (fd < 0)
        return refuse(errno == ENOENT || errno == ENOTDIR ? Refusal::Missing : Refusal::Unreadable);
    struct stat st
    {};
    Refusal why = Refusal::None;
    if (::fstat(fd, &st) != 0 || st.st_size < 0)
        why = Refusal::Unreadable;
    else if (!S_ISREG(st.st_mode))
        why = Refusal::NotRegular;
    // No object owns the descriptor yet, so it must be closed here by hand.
    if (why != Refusal::None) {
        ::close(fd);
        return refuse(why);
    }
    if (refusal)
        *refusal = Refusal::None;
    return std::unique_ptr<FileSource>(new FileSource(fd, static_cast<std::uint64_t>(st.st_size)));
}

const char* describe(FileSource::Refusal refusal)
{
    switch (refusal) {
    case FileSource::Refusal::Missing:
        return "there is no such file";
    case FileSource::Refusal::Unreadable:
        return "it cannot be read";
    case FileSource::Refusal::NotRegular:
        return "it is not a regular file";
    case FileSource::Refusal::None:
        break;
    }
    return "";
}

FileSource::FileSource(int fd_, std::uint64_t size) : fd(fd_), fileSize(size) {}

FileSource::~FileSource()
{
    ::close(fd);
}

bool FileSource::loadBlock(std::uint64_t offset)
{
    // Blocks start at multiples of BlockSize: offset 5000 lies in the block that starts at 4096.
    const std::uint64_t start = offset - offset % BlockSize;
    // A length of 0 marks an empty cache; without that test a new object would take block 0 as
    // already loaded.
    if (blockLength > 0 && start == blockStart)
        return true;
    blockStart = start;
    blockLength = 0;
    // Reads of a regular file do not block, O_NONBLOCK or not.
    while (blockLength < block.size()) {
        // pread() may return fewer bytes than asked for, so the loop carries on behind those
        // already there until the block is full, the file ends or an error comes.
        const ssize_t n = ::pread(fd, block.data() + blockLength, block.size() - blockLength,
                                  static_cast<off_t>(start + blockLength));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        blockLength += static_cast<std::size_t>(n);
    }
    return blockLength > 0;
}

std::size_t FileSource::read(std::uint64_t offset, char* buffer, std::size_t length)
{
    std::size_t copied = 0;
    while (copied < length && offset < fileSize && loadBlock(offset)) {
        const std::size_t inBlock = static_cast<std::size_t>(offset - blockStart);
        // The block can end before `offset` if the file has shrunk since it was opened; stopping
        // here keeps the subtraction below from wrapping.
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
