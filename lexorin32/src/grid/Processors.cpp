#include "grid/Processors.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <thread>

#if defined(__linux__)
#include <sched.h>
#endif

namespace lexorin32 {

namespace {

// The processors a quota of `quota` per `period` microseconds amounts to,
// rounded up; nothing when there is no quota.
std::optional<std::size_t> quotaProcessors(double quota, double period)
{
    if (!(quota > 0) || !(period > 0))
        return std::nullopt;
    return static_cast<std::size_t>(std::max(1.0, std::ceil(quota / period)));
}

// The control group's limit, read from the group this process is in.
std::optional<std::size_t> controlGroupProcessors()
{
    std::ifstream groups("/proc/self/cgroup");
    std::string line;
    while (std::getline(groups, line)) {
        // "0::/path" is the unified (v2) hierarchy; "N:cpu,cpuacct:/path" v1.
        const auto first = line.find(':');
        const auto second = line.find(':', first + 1);
        if (first == std::string::npos || second == std::string::npos)
            continue;
        const std::string controllers = line.substr(first + 1, second - first - 1);
        const std::string path = line.substr(second + 1);
        if (controllers.empty()) {
            for (const std::string& dir :
                 {"/sys/fs/cgroup" + path, std::string("/sys/fs/cgroup")}) {
                std::ifstream max(dir + "/cpu.max");
                std::string quota;
                double period = 0;
                if (max >> quota >> period) {
                    if (quota == "max")
                        return std::nullopt;
                    return quotaProcessors(std::strtod(quota.c_str(), nullptr), period);
                }
            }
        } else if (("," + controllers + ",").find(",cpu,") != std::string::npos) {
            for (const std::string& dir :
                 {"/sys/fs/cgroup/cpu,cpuacct" + path, "/sys/fs/cgroup/cpu" + path,
                  std::string("/sys/fs/cgroup/cpu,cpuacct"), std::string("/sys/fs/cgroup/cpu")}) {
                std::ifstream quotaFile(dir + "/cpu.cfs_quota_us");
                std::ifstream periodFile(dir + "/cpu.cfs_period_us");
                double quota = 0, period = 0;
                if (quotaFile >> quota && periodFile >> period)
                    return quotaProcessors(quota, period);
            }
        }
    }
    return std::nullopt;
}

} // namespace

std::size_t usableProcessors()
{
    std::size_t processors = std::max(1u, std::thread::hardware_concurrency());
#if defined(__linux__)
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0)
        processors = std::max(1, CPU_COUNT(&set));
#endif
    if (const auto quota = controlGroupProcessors())
        processors = std::min(processors, *quota);
    return std::max<std::size_t>(processors, 1);
}

} // namespace lexorin32
