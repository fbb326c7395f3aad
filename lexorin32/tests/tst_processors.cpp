// The control group quotas that cap the fill's threads, read from a small
// tree of control group files laid out as the kernel lays them out.
#include "TempDirTest.h"

#include "grid/Processors.h"

#include <sched.h>

#include <filesystem>
#include <optional>
#include <sstream>
#include <thread>
#include <utility>
#include <vector>

namespace {

// One control group layout: the membership text, the files to create below the temporary root, and
// the processor count that should come out of them.
struct QuotaCase
{
    const char* name;
    const char* groups;                                     // what /proc/self/cgroup says
    std::vector<std::pair<const char*, const char*>> files; // below the root
    // Empty when no limit is found, which is a different answer from any number: an unlimited
    // group, no files, unreadable text or no line for the cpu controller.
    std::optional<std::size_t> expected;
};

// The count is quota divided by period, rounded up: 150000 over 100000 gives 2, and 20000 gives 1
// rather than 0. Of several levels the smallest limit wins, so 1 on a and 4 on a/b give 1, while
// "max" on the inner group leaves the parent's 3 in force.
const QuotaCase quotaCases[] = {
    {"V2OwnGroup", "0::/box\n", {{"box/cpu.max", "150000 100000\n"}}, 2},
    {"V2Unlimited", "0::/box\n", {{"box/cpu.max", "max 100000\n"}}, std::nullopt},
    {"V2LimitOnAParentGroup",
     "0::/user.slice/session.scope\n",
     {{"user.slice/cpu.max", "300000 100000\n"},
      {"user.slice/session.scope/cpu.max", "max 100000\n"}},
     3},
    {"V2SmallestOfTwoLevels",
     "0::/a/b\n",
     {{"a/cpu.max", "100000 100000\n"}, {"a/b/cpu.max", "400000 100000\n"}},
     1},
    {"V2LessThanOneProcessorRoundsUpToOne", "0::/box\n", {{"box/cpu.max", "20000 100000\n"}}, 1},
    {"V2NamespaceRoot", "0::/\n", {{"cpu.max", "250000 100000\n"}}, 3},
    {"V2NoFiles", "0::/box\n", {}, std::nullopt},
    {"V2Garbage", "0::/box\n", {{"box/cpu.max", "lots\n"}}, std::nullopt},
    {"V1CombinedMount",
     "4:cpu,cpuacct:/docker/c1\n",
     {{"cpu,cpuacct/docker/c1/cpu.cfs_quota_us", "50000\n"},
      {"cpu,cpuacct/docker/c1/cpu.cfs_period_us", "100000\n"}},
     1},
    {"V1ContainerSeesItsGroupAtTheRoot",
     "1:cpu:/docker/c1\n2:cpuacct:/docker/c1\n",
     {{"cpu/cpu.cfs_quota_us", "400000\n"}, {"cpu/cpu.cfs_period_us", "100000\n"}},
     4},
    {"V1NoQuota",
     "1:cpu:/\n",
     {{"cpu/cpu.cfs_quota_us", "-1\n"}, {"cpu/cpu.cfs_period_us", "100000\n"}},
     std::nullopt},
    {"OtherControllersOnly",
     "3:cpuset:/\n4:memory:/x\n",
     {{"cpuset/cpu.cfs_quota_us", "100000\n"}, {"cpuset/cpu.cfs_period_us", "100000\n"}},
     std::nullopt},
    {"MalformedLines", "nonsense\n0:/box\n", {{"box/cpu.max", "100000 100000\n"}}, std::nullopt},
};

class ControlGroupQuota : public TempDirTest, public ::testing::WithParamInterface<QuotaCase>
{};

} // namespace

TEST_P(ControlGroupQuota, CapsTheProcessors)
{
    const QuotaCase& c = GetParam();
    const std::filesystem::path root = dir() / "cgroup";
    // Made even for a case without files, so V2NoFiles meets an empty tree rather than a missing
    // root.
    std::filesystem::create_directories(root);
    for (const auto& [name, content] : c.files) {
        const std::filesystem::path file = root / name;
        // The names hold slashes, so the folders must exist before the file is written. Folders
        // already there are no error, as when quota and period share one.
        std::filesystem::create_directories(file.parent_path());
        writeFile(file.string(), content);
    }
    std::istringstream groups(c.groups);
    EXPECT_EQ(lexorin32::controlGroupProcessors(groups, root.string()), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Layouts, ControlGroupQuota, ::testing::ValuesIn(quotaCases),
                         [](const auto& p) { return std::string(p.param.name); });

// The affinity mask counts (taskset): a thread held to one processor is told
// one, whatever the machine has.
TEST(UsableProcessors, FollowTheAffinityMask)
{
    std::size_t held = 0;
    bool pinned = false;
    // On Linux, pid 0 means the calling thread, so the mask is narrowed in a thread of its own and
    // the test's thread keeps its processors. The join comes before held and pinned are read.
    std::thread([&] {
        cpu_set_t set;
        CPU_ZERO(&set);
        // A failure here only leaves the lambda; pinned then stays false and the assertion after
        // the join stops the test.
        ASSERT_EQ(sched_getaffinity(0, sizeof set, &set), 0);
        // Takes the lowest processor already allowed, not simply 0: with a mask of 2 and 3 it
        // picks 2, where asking for 0 could be refused.
        int first = 0;
        while (!CPU_ISSET(first, &set))
            ++first;
        CPU_ZERO(&set);
        CPU_SET(first, &set);
        pinned = sched_setaffinity(0, sizeof set, &set) == 0;
        held = lexorin32::usableProcessors();
    }).join();
    ASSERT_TRUE(pinned);
    EXPECT_EQ(held, 1u);
    EXPECT_GE(lexorin32::usableProcessors(), 1u);
}
