/*
 * Builds the new content under a hidden, unique name beside the target and gives it the target's
 * name only once it is written, synced and closed. The target's directory, worked out once, serves
 * both the temporary name and the final sync.
 */
#include "AtomicFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lexorin32 {

namespace {

std::string directoryOf(const std::string& fileName)
{
    const auto slash = fileName.rfind('/');
    if (slash == std::string::npos)
        return ".";
    if (slash == 0)
        return "/";
    return fileName.substr(0, slash);
}

bool writeAll(int fd, const char* p, std::size_t size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, p, size);
        // A signal that interrupts the call before any byte is taken is no failure; the same bytes
        // are tried again.
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        // A write may take only part: if 4 of 10 bytes go out, the next round starts 4 further on
        // with 6 left.
        p += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace

bool writeFileAtomically(const std::string& fileName, const void* data, std::size_t size)
{
    if (fileName.empty() || fileName.back() == '/')
        return false;
    // Keep the permissions of the file being replaced; a new file gets the usual
    // rw-r--r--.
    mode_t mode = 0644;
    struct stat old
    {};
    if (::stat(fileName.c_str(), &old) == 0) {
        if (!S_ISREG(old.st_mode))
            return false;
        mode = old.st_mode & 07777;
    }

    const std::string directory = directoryOf(fileName);
    // Without a slash, npos + 1 wraps to 0 and the whole name is the base.
    const std::string base = fileName.substr(fileName.rfind('/') + 1);
    std::string temporary = directory + "/." + base + ".XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        return false;

    // mkostemp creates the file readable by its owner only, hence the fchmod, which the umask does
    // not affect.
    bool ok = ::fchmod(fd, mode) == 0 && writeAll(fd, static_cast<const char*>(data), size) &&
              ::fsync(fd) == 0;
    // close stands on the left so that it runs even after a failed step.
    ok = (::close(fd) == 0) && ok;
    ok = ok && ::rename(temporary.c_str(), fileName.c_str()) == 0;
    if (!ok) {
        ::unlink(temporary.c_str());
        return false;
    }
    // Make the rename itself durable.
    const int dir = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

} // namespace lexorin32
