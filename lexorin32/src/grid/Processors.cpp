/*
 * Counts the processors open to this process by starting from the machine's count, replacing it
 * with the affinity mask's where that can be read, and lowering it to the tightest control group
 * quota. Quotas are looked up in each group the process belongs to and in the groups above it. A
 * file that is absent or unreadable counts as no quota, so systems without control groups keep the
 * first figure.
 */
#include "grid/Processors.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#if defined(__linux__)
#include <sched.h>
#endif

namespace lexorin32 {

namespace {

// The processors a quota of `quota` per `period` microseconds amounts to,
// rounded up; nothing when there is no quota.
std::optional<std::size_t> quotaProcessors(double quota, double period)
{
    // A v1 group without a limit holds -1, which ends here. A quota of 150000 per 100000 gives
    // 1.5, rounded up to 2.
    if (!(quota > 0) || !(period > 0))
        return std::nullopt;
    return static_cast<std::size_t>(std::max(1.0, std::ceil(quota / period)));
}

// "/a/b" and every group above it: "/a/b", "/a", "".
std::vector<std::string> groupAndAncestors(std::string path)
{
    std::vector<std::string> paths;
    while (!path.empty() && path.back() == '/')
        path.pop_back();
    // The empty path is pushed before the loop ends, so the root of the mount is looked at too; a
    // path of "/" gives just that one entry.
    for (;;) {
        paths.push_back(path);
        const auto slash = path.rfind('/');
        if (slash == std::string::npos || path.empty())
            break;
        path.erase(slash);
    }
    return paths;
}

std::optional<std::size_t> v2Quota(const std::string& dir)
{
    std::ifstream max(dir + "/cpu.max");
    std::string quota;
    double period = 0;
    // The quota is read as text because the file holds the word "max" where a number would stand
    // when there is no limit.
    if (!(max >> quota >> period) || quota == "max")
        return std::nullopt;
    return quotaProcessors(std::strtod(quota.c_str(), nullptr), period);
}

std::optional<std::size_t> v1Quota(const std::string& dir)
{
    std::ifstream quotaFile(dir + "/cpu.cfs_quota_us");
    std::ifstream periodFile(dir + "/cpu.cfs_period_us");
    double quota = 0, period = 0;
    if (!(quotaFile >> quota) || !(periodFile >> period))
        return std::nullopt;
    return quotaProcessors(quota, period);
}

void keepSmaller(std::optional<std::size_t>& smallest, std::optional<std::size_t> quota)
{
    if (quota && (!smallest || *quota < *smallest))
        smallest = quota;
}

} // namespace

std::optional<std::size_t> controlGroupProcessors(std::istream& groups, const std::string& root)
{
    std::optional<std::size_t> smallest;
    std::string line;
    while (std::getline(groups, line)) {
        // "0::/path" is the unified (v2) hierarchy; "N:cpu,cpuacct:/path" v1.
        const auto first = line.find(':');
        // With no first colon, first + 1 wraps to 0 and the search is harmless; the test below
        // then drops the line. In "0::/path" the colons are adjacent, which leaves the controllers
        // empty.
        const auto second = line.find(':', first + 1);
        if (first == std::string::npos || second == std::string::npos)
            continue;
        const std::string controllers = line.substr(first + 1, second - first - 1);
        const std::string path = line.substr(second + 1);
        if (controllers.empty()) {
            for (const std::string& group : groupAndAncestors(path))
                keepSmaller(smallest, v2Quota(root + group));
        } else if (("," + controllers + ",").find(",cpu,") != std::string::npos) {
            // A v1 hierarchy is mounted under its controllers' names, and
            // often also linked as "cpu".
            std::vector<std::string> mounts{root + "/" + controllers};
            if (controllers != "cpu")
                mounts.push_back(root + "/cpu");
            for (const std::string& mount : mounts)
                for (const std::string& group : groupAndAncestors(path))
                    keepSmaller(smallest, v1Quota(mount + group));
        }
    }
    return smallest;
}

std::size_t usableProcessors()
{
    // hardware_concurrency() may return 0 when the count is unknown.
    std::size_t processors = std::max(1u, std::thread::hardware_concurrency());
#if defined(__linux__)
    cpu_set_t set;
    CPU_ZERO(&set);
    // If the call fails, the count above stands.
    if (sched_getaffinity(0, sizeof set, &set) == 0)
        processors = std::max(1, CPU_COUNT(&set));
#endif
    std::ifstream groups("/proc/self/cgroup");
    // With 16 processors in the mask and a quota of 2.5, the answer is 3.
    if (const auto quota = controlGroupProcessors(groups, "/sys/fs/cgroup"))
        processors = std::min(processors, *quota);
    return std::max<std::size_t>(processors, 1);
}

} // namespace lexorin32
