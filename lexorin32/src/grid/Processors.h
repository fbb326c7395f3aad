// How many processors this process may run on: those of its affinity mask
// (taskset, a container's cpuset), fewer when its control group's quota
// (cgroup v2 cpu.max, v1 cpu.cfs_quota_us) allows less processor time than
// that, and at least one. std::thread::hardware_concurrency() counts every
// processor of the machine instead.
#pragma once

#include <cstddef>

namespace lexorin32 {

std::size_t usableProcessors();

} // namespace lexorin32
