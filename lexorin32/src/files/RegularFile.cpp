/*
 * Opens a file, refuses it unless fstat() shows a regular one within the bound, and then reads
 * from it through one shared loop. A refused file carries its reason in the status and a
 * descriptor of -1, which makes reads return 0 and the destructor do nothing. The object owns its
 * descriptor and closes it once.
 */
#include "files/RegularFile.h"

#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace lexorin32 {

RegularFile RegularFile::open(const std::string& fileName, std::size_t maxSize)
{
    // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer.
    const int fd = ::open(fileName.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // ENOTDIR means that a leading part of the path is not a directory, so nothing can be at
        // the name either.
        const bool missing = errno == ENOENT || errno == ENOTDIR;
        return {missing ? Status::Missing : Status::Unreadable, -1, 0};
    }
    struct stat st
    {};
    Status status = Status::Open;
    if (::fstat(fd, &st) != 0)
        status = Status::Unreadable;
    else if (!S_ISREG(st.st_mode))
        status = Status::NotRegular;
    else if (st.st_size < 0 || static_cast<std::uintmax_t>(st.st_size) > maxSize)
        status = Status::TooLarge;
    if (status != Status::Open) {
        ::close(fd);
        return {status, -1, 0};
    }
    // A regular file reads the same either way; blocking reads are the plain case.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return {Status::Open, fd, static_cast<std::size_t>(st.st_size)};
}

RegularFile::~RegularFile()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

// The source gets -1 so that only the new object closes the descriptor; its status and size stay
// as they were.
RegularFile::RegularFile(RegularFile&& other) noexcept
    : m_status(other.m_status), m_fd(std::exchange(other.m_fd, -1)), m_size(other.m_size),
      m_failed(other.m_failed)
{}

std::size_t RegularFile::read(void* out, std::size_t size)
{
    return transfer(-1, out, size);
}

std::size_t RegularFile::readAt(std::size_t offset, void* out, std::size_t size)
{
    return transfer(static_cast<long long>(offset), out, size);
}

std::size_t RegularFile::transfer(long long offset, void* out, std::size_t size)
{
    auto* p = static_cast<unsigned char*>(out);
    std::size_t done = 0;
    // One call may deliver less than asked, so the loop goes on until the request is filled, the
    // file ends or an error comes.
    while (m_fd >= 0 && done < size) {
        const ssize_t n = offset < 0
                              ? ::read(m_fd, p + done, size - done)
                              : ::pread(m_fd, p + done, size - done,
                                        static_cast<off_t>(offset) + static_cast<off_t>(done));
        if (n < 0 && errno == EINTR)
            continue;
        // Only positioned reads leave m_failed alone: readAt() may run on several threads, and a
        // write here would be a data race.
        if (n < 0 && offset < 0)
            m_failed = true;
        if (n <= 0)
            break;
        done += static_cast<std::size_t>(n);
    }
    return done;
}

} // namespace lexorin32
