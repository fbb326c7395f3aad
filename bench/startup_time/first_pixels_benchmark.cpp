// Times whole processes from their exec to the first pixels of their window
// on a real X server, as another client sees them: this process watches the
// screen through the X DAMAGE extension and takes the first damage after the
// start as the window's first pixels. Nothing is loaded into the programs
// timed. Side by side in one run, in turns: a bare Qt Widgets window of the
// same size (the floor), the program without a user dictionary, and the
// program with the most user words its list takes (32,767, in no order). At
// the first pixels it reads the process's resident memory (and of it the
// memory of its own, which no file backs) and the processor time all its
// threads have used; then the process is asked to end, and its
// shut-down is not timed. The bare window with one line of text runs too: the
// share of loading and drawing fonts, which the bare window does without. An earlier build of the
// program, if given, runs in the same turns, so that a change is measured against what it changed
// under the same load of the machine.
//
// Usage, on an X server of its own and with nothing else on it:
//   tests/desktop/with-own-xvfb.sh first_pixels_benchmark PROGRAM BARE_WINDOW MAIN_DIC
//       [ROUNDS [EARLIER]]
// Prefix taskset -c 0,1 to run it all on two processors. With
// --user-dictionary FILE it only writes its user dictionary there, for
// first_pixels_instructions.sh.
#include "Median.h"
#include "UserWords.h"

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <poll.h>
#include <signal.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Resident memory of a process, in MB: all of it (`field` VmRSS), or of it
// the memory of its own (RssAnon), which no file backs or shares.
double residentMB(pid_t pid, const std::string& field = "VmRSS")
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(field + ':', 0) == 0)
            return std::stod(line.substr(field.size() + 1)) / 1024.0;
    return 0;
}

// Processor time of all of a process's threads so far, in ms (schedstat
// counts nanoseconds, where the tick counts of stat count hundredths).
double processorMs(pid_t pid)
{
    double ns = 0;
    std::error_code error;
    for (const auto& task :
         fs::directory_iterator("/proc/" + std::to_string(pid) + "/task", error)) {
        std::ifstream schedstat(task.path() / "schedstat");
        double onCpu = 0;
        if (schedstat >> onCpu)
            ns += onCpu;
    }
    return ns / 1e6;
}

struct FirstPixels
{
    double ms = -1; // from just before the exec; negative when none came
    double mappedMs = -1;
    double processorMs = 0;
    double residentMB = 0;
    double anonymousMB = 0;
};

class ScreenWatcher
{
public:
    ScreenWatcher()
    {
        m_connection = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(m_connection))
            return;
        const xcb_query_extension_reply_t* damage =
            xcb_get_extension_data(m_connection, &xcb_damage_id);
        if (!damage || !damage->present)
            return;
        m_damageEvent = damage->first_event + XCB_DAMAGE_NOTIFY;
        std::free(xcb_damage_query_version_reply(
            m_connection, xcb_damage_query_version(m_connection, 1, 1), nullptr));
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        // Every drawing on the screen reaches the root window's damage; its
        // children's mapping tells when the window appeared.
        xcb_damage_create(m_connection, xcb_generate_id(m_connection), root,
                          XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
        const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_connection, root, XCB_CW_EVENT_MASK, &mask);
        sync();
        m_ready = true;
    }
    ~ScreenWatcher() { xcb_disconnect(m_connection); }
    ScreenWatcher(const ScreenWatcher&) = delete;
    ScreenWatcher& operator=(const ScreenWatcher&) = delete;

    bool ready() const { return m_ready; }

    // Forgets what was drawn before.
    void drain()
    {
        sync();
        while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection))
            std::free(event);
    }

    // Starts `program` (with `argument`, if any) in `folder` and waits for
    // the first drawing on the screen, up to 20 s.
    FirstPixels run(const std::string& program, const std::string& argument, const fs::path& folder)
    {
        drain();
        FirstPixels result;
        const Clock::time_point start = Clock::now();
        const pid_t pid = ::fork();
        if (pid == 0) {
            if (::chdir(folder.c_str()) == 0)
                ::execl(program.c_str(), program.c_str(),
                        argument.empty() ? static_cast<char*>(nullptr) : argument.c_str(),
                        static_cast<char*>(nullptr));
            ::_exit(127);
        }
        if (pid < 0)
            return result;
        const int fd = xcb_get_file_descriptor(m_connection);
        while (result.ms < 0 && msSince(start) < 20000) {
            pollfd watch{fd, POLLIN, 0};
            ::poll(&watch, 1, 100);
            while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection)) {
                const int type = event->response_type & 0x7f;
                if (type == XCB_MAP_NOTIFY && result.mappedMs < 0)
                    result.mappedMs = msSince(start);
                if (type == m_damageEvent && result.ms < 0) {
                    result.ms = msSince(start);
                    result.residentMB = residentMB(pid);
                    result.anonymousMB = residentMB(pid, "RssAnon");
                    result.processorMs = processorMs(pid);
                }
                std::free(event);
            }
            if (xcb_connection_has_error(m_connection))
                break;
        }
        end(pid);
        return result;
    }

private:
    void sync()
    {
        std::free(
            xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
    }

    // Asks the process to end as a session would, then makes sure it did.
    static void end(pid_t pid)
    {
        ::kill(pid, SIGTERM);
        for (int i = 0; i < 500; ++i) {
            if (::waitpid(pid, nullptr, WNOHANG) == pid)
                return;
            ::usleep(10000);
        }
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
    }

    xcb_connection_t* m_connection = nullptr;
    int m_damageEvent = -1;
    bool m_ready = false;
};

bool writeFile(const fs::path& name, const std::string& text)
{
    std::ofstream out(name, std::ios::binary);
    return static_cast<bool>(out << text);
}

struct Kind
{
    const char* label;
    std::string program;
    std::string argument;
    fs::path folder;
    std::vector<double> ms, mappedMs, processorMs, residentMB, anonymousMB;
};

} // namespace

int main(int argc, char* argv[])
{
    if (argc == 3 && std::strcmp(argv[1], "--user-dictionary") == 0)
        return writeFile(argv[2], userDicText(userWords())) ? 0 : 1;
    if (argc < 4) {
        std::fputs(
            "usage: first_pixels_benchmark PROGRAM BARE_WINDOW MAIN_DIC [ROUNDS [EARLIER]]\n",
            stderr);
        return 2;
    }
    const std::string program = fs::absolute(argv[1]);
    const std::string bare = fs::absolute(argv[2]);
    const fs::path mainDic = fs::absolute(argv[3]);
    const int rounds = argc > 4 ? std::max(1, std::atoi(argv[4])) : 21;

    char pattern[] = "/tmp/first-pixels-XXXXXX";
    if (!::mkdtemp(pattern)) {
        std::perror("mkdtemp");
        return 1;
    }
    const fs::path directory = pattern;
    const fs::path plain = directory / "plain", big = directory / "big",
                   runtime = directory / "runtime";
    std::error_code error;
    for (const fs::path& folder : {plain, big, runtime})
        fs::create_directory(folder, error);
    fs::permissions(runtime, fs::perms::owner_all, error);
    fs::copy_file(mainDic, plain / "Main.Dic", error);
    fs::copy_file(mainDic, big / "Main.Dic", error);
    if (error || !writeFile(big / "User.dic", userDicText(userWords()))) {
        std::fprintf(stderr, "cannot prepare %s\n", directory.c_str());
        return 1;
    }
    ::setenv("QT_QPA_PLATFORM", "xcb", 1);
    ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    ::unsetenv("LEXORIN_LANGUAGE");
    ::unsetenv("LEXORIN_INSTALLED_DATA");

    ScreenWatcher watcher;
    if (!watcher.ready()) {
        std::fputs("no X server with the DAMAGE extension (DISPLAY)\n", stderr);
        return 1;
    }

    std::vector<Kind> kinds = {
        {"bare Qt window (floor)", bare, "", plain, {}, {}, {}, {}, {}},
        {"bare window, a line of text", bare, "--text", plain, {}, {}, {}, {}, {}},
        {"no user dictionary", program, "", plain, {}, {}, {}, {}, {}},
        {"32,767 shuffled user words", program, "", big, {}, {}, {}, {}, {}}};
    if (argc > 5) {
        const std::string earlier = fs::absolute(argv[5]);
        kinds.push_back({"earlier, no user dictionary", earlier, "", plain, {}, {}, {}, {}, {}});
        kinds.push_back({"earlier, 32,767 user words", earlier, "", big, {}, {}, {}, {}, {}});
    }
    // One warm-up each, then all kinds in turn, so that drifts of the machine
    // fall on all of them alike.
    int status = 0;
    for (int round = -1; round < rounds && status == 0; ++round) {
        for (Kind& kind : kinds) {
            const FirstPixels pixels = watcher.run(kind.program, kind.argument, kind.folder);
            if (pixels.ms < 0) {
                std::fprintf(stderr, "%s: no pixels within 20 s\n", kind.label);
                status = 1;
                break;
            }
            if (round < 0)
                continue;
            kind.ms.push_back(pixels.ms);
            kind.mappedMs.push_back(pixels.mappedMs);
            kind.processorMs.push_back(pixels.processorMs);
            kind.residentMB.push_back(pixels.residentMB);
            kind.anonymousMB.push_back(pixels.anonymousMB);
        }
    }
    // The user dictionary must have come through unchanged.
    std::ifstream user(big / "User.dic", std::ios::binary);
    const std::string kept((std::istreambuf_iterator<char>(user)),
                           std::istreambuf_iterator<char>());
    if (status == 0 && kept != userDicText(userWords())) {
        std::fputs("the user dictionary was changed\n", stderr);
        status = 1;
    }
    fs::remove_all(directory, error);
    if (status != 0)
        return status;

    const Kind& floor = kinds.front();
    std::printf("%d rounds; medians; ratios to the bare window\n", rounds);
    std::printf("%-30s %9s %9s %6s %9s %9s %6s %9s %6s %9s\n", "", "pixels", "(min)", "ratio",
                "mapped", "processor", "ratio", "resident", "ratio", "(own)");
    for (const Kind& kind : kinds)
        std::printf(
            "%-30s %6.1f ms %6.1f ms %5.2fx %6.1f ms %6.1f ms %5.2fx %6.1f MB %5.2fx %6.1f MB\n",
            kind.label, median(kind.ms), *std::min_element(kind.ms.begin(), kind.ms.end()),
            median(kind.ms) / median(floor.ms), median(kind.mappedMs), median(kind.processorMs),
            median(kind.processorMs) / median(floor.processorMs), median(kind.residentMB),
            median(kind.residentMB) / median(floor.residentMB), median(kind.anonymousMB));
    return 0;
}
