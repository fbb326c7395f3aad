#include "files/AtomicFile.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <optional>
#include <sys/file.h>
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

// The name the symbolic links lead to, the name itself when it is no link;
// nothing for a loop or a chain too long to follow.
std::optional<std::string> followLinks(std::string name)
{
    for (int hop = 0; hop < 40; ++hop) {
        struct stat st
        {};
        if (::lstat(name.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return name;
        char target[PATH_MAX];
        const ssize_t n = ::readlink(name.c_str(), target, sizeof target);
        if (n <= 0 || static_cast<std::size_t>(n) >= sizeof target)
            return std::nullopt;
        const std::string to(target, static_cast<std::size_t>(n));
        name = to.front() == '/' ? to : directoryOf(name) + "/" + to;
    }
    return std::nullopt;
}

// mkostemp's names for ".BASE.lexorin-XXXXXX": six letters or digits at the
// end. The word in the middle keeps a user's own ".BASE.backup" or
// ".BASE.before" out of it.
bool isTemporaryOf(const char* entry, const std::string& prefix)
{
    const std::size_t length = std::strlen(entry);
    if (length != prefix.size() + 6 || prefix.compare(0, prefix.size(), entry, prefix.size()) != 0)
        return false;
    for (std::size_t i = prefix.size(); i < length; ++i) {
        const unsigned char c = static_cast<unsigned char>(entry[i]);
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')))
            return false;
    }
    return true;
}

// A write in progress holds a lock on its file.
void removeStaleTemporaries(const std::string& directory, const std::string& prefix)
{
    DIR* dir = ::opendir(directory.c_str());
    if (!dir)
        return;
    const int dirFd = ::dirfd(dir);
    while (const dirent* entry = ::readdir(dir)) {
        if (!isTemporaryOf(entry->d_name, prefix))
            continue;
        const int fd =
            ::openat(dirFd, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat st
        {};
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlinkat(dirFd, entry->d_name, 0);
        ::close(fd);
    }
    ::closedir(dir);
}

bool writeAll(int fd, const char* p, std::size_t size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, p, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n == 0)
            errno = EIO;
        if (n <= 0)
            return false;
        p += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// The directory and the ".BASE.lexorin-" prefix of the temporary files of the
// file the name leads to.
struct TemporaryPlace
{
    std::string fileName, directory, prefix;
};

std::optional<TemporaryPlace> temporaryPlaceOf(const std::string& name)
{
    if (name.empty() || name.back() == '/')
        return std::nullopt;
    const auto target = followLinks(name);
    if (!target)
        return std::nullopt;
    return TemporaryPlace{*target, directoryOf(*target),
                          "." + target->substr(target->rfind('/') + 1) + ".lexorin-"};
}

} // namespace

void removeStaleTemporaries(const std::string& fileName)
{
    if (const auto place = temporaryPlaceOf(fileName))
        removeStaleTemporaries(place->directory, place->prefix);
}

bool writeFileAtomically(const std::string& name, const void* data, std::size_t size, int* error)
{
    const auto failed = [error](int why) {
        if (error)
            *error = why;
        return false;
    };
    if (name.empty())
        return failed(ENOENT);
    if (name.back() == '/')
        return failed(EISDIR);
    const auto place = temporaryPlaceOf(name);
    if (!place)
        return failed(ELOOP);
    const std::string& fileName = place->fileName;
    // Keep the permissions of the file being replaced; a new file gets the usual
    // rw-r--r--.
    mode_t mode = 0644;
    struct stat old
    {};
    if (::stat(fileName.c_str(), &old) == 0) {
        if (!S_ISREG(old.st_mode))
            return failed(S_ISDIR(old.st_mode) ? EISDIR : EINVAL);
        mode = old.st_mode & 07777;
    }

    const std::string& directory = place->directory;
    removeStaleTemporaries(directory, place->prefix);
    std::string temporary = directory + "/" + place->prefix + "XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        return failed(errno);

    // The first step that fails says why; the clean-up after it may change errno.
    int why = 0;
    const auto step = [&why](bool done) {
        if (!done && why == 0)
            why = errno;
        return done;
    };
    bool ok = step(::flock(fd, LOCK_EX) == 0) && step(::fchmod(fd, mode) == 0) &&
              step(writeAll(fd, static_cast<const char*>(data), size)) && step(::fsync(fd) == 0);
    ok = ok && step(::rename(temporary.c_str(), fileName.c_str()) == 0);
    if (!ok)
        ::unlink(temporary.c_str());
    ok = step(::close(fd) == 0) && ok;
    if (!ok)
        return failed(why);
    // Make the rename itself durable.
    const int dir = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

} // namespace lexorin32
