// The fuzzed bytes as a file on disk, so that a target can load them through
// the same open, stat and read code as the program. One file per process,
// rewritten for every input and removed at exit.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <unistd.h>

inline const std::string& fuzzFile(const std::uint8_t* data, std::size_t size)
{
    static const std::string name = [] {
        const char* dir = std::getenv("TMPDIR");
        std::string pattern = std::string(dir && *dir ? dir : "/tmp") + "/lexorin-fuzz-XXXXXX";
        const int fd = ::mkstemp(pattern.data());
        if (fd < 0)
            std::abort();
        ::close(fd);
        static const std::string kept = pattern;
        std::atexit([] { ::unlink(kept.c_str()); });
        return pattern;
    }();
    const int fd = ::open(name.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (fd < 0)
        std::abort();
    for (std::size_t done = 0; done < size;) {
        const ssize_t n = ::write(fd, data + done, size - done);
        if (n <= 0)
            std::abort();
        done += static_cast<std::size_t>(n);
    }
    ::close(fd);
    return name;
}
