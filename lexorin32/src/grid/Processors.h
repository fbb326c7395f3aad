// How many processors this process may run on: those of its affinity mask
// (taskset, a container's cpuset), fewer when a control group quota (cgroup
// v2 cpu.max, v1 cpu.cfs_quota_us) allows less processor time than that, and
// at least one. std::thread::hardware_concurrency() counts every processor of
// the machine instead.
#pragma once

#include <cstddef>
#include <istream>
#include <optional>
#include <string>

namespace lexorin32 {

std::size_t usableProcessors();

// The processors the quotas allow, rounded up, for a process whose
// /proc/self/cgroup reads `groups`, with the control group file systems
// mounted under `root` (normally /sys/fs/cgroup). A quota set on a group
// above the process's own counts too: the smallest one wins. Nothing when no
// group sets one.
std::optional<std::size_t> controlGroupProcessors(std::istream& groups, const std::string& root);

} // namespace lexorin32
