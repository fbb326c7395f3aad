// Sends a signal to a process at a chosen moment of its next atomic write of a
// file: when the write's temporary file ".NAME.lexorin-XXXXXX" is created
// ("create"), first written to ("write"), or renamed over NAME ("rename"). The
// moment is seen through inotify, so the signal lands during the write whatever
// its speed. Ends with status 0 once the signal is sent, 1 if no such moment came
// within 30 s.
//
// Usage: signal_at_write DIRECTORY NAME create|write|rename PID SIGNAL-NUMBER
#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

int main(int argc, char* argv[])
{
    if (argc != 6) {
        std::fprintf(stderr,
                     "usage: signal_at_write DIRECTORY NAME create|write|rename PID SIGNAL\n");
        return 2;
    }
    const std::string_view moment = argv[3];
    const std::string name = argv[2];
    const std::string temporaryPrefix = "." + name + ".";
    const pid_t pid = static_cast<pid_t>(std::atol(argv[4]));
    const int signal = std::atoi(argv[5]);
    std::uint32_t mask = 0;
    if (moment == "create")
        mask = IN_CREATE;
    else if (moment == "write")
        mask = IN_MODIFY;
    else if (moment == "rename")
        mask = IN_MOVED_TO;
    if (mask == 0 || pid <= 0 || signal <= 0) {
        std::fprintf(stderr, "signal_at_write: bad arguments\n");
        return 2;
    }

    const int watch = inotify_init1(IN_CLOEXEC);
    if (watch < 0 || inotify_add_watch(watch, argv[1], mask) < 0) {
        std::perror("signal_at_write: inotify");
        return 2;
    }
    // Watching from here on: the caller may start the write.
    std::puts("watching");
    std::fflush(stdout);

    pollfd ready{watch, POLLIN, 0};
    while (poll(&ready, 1, 30'000) > 0) {
        alignas(inotify_event) char events[4096];
        const ssize_t n = read(watch, events, sizeof events);
        for (ssize_t at = 0; at < n;) {
            const auto* event = reinterpret_cast<const inotify_event*>(events + at);
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            if (event->len == 0)
                continue;
            const std::string entry = event->name;
            const bool hit =
                moment == "rename" ? entry == name : entry.rfind(temporaryPrefix, 0) == 0;
            if (hit) {
                if (kill(pid, signal) != 0) {
                    std::perror("signal_at_write: kill");
                    return 1;
                }
                return 0;
            }
        }
    }
    std::fprintf(stderr, "signal_at_write: no %s of %s came\n", argv[3], argv[2]);
    return 1;
}
