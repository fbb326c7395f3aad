// Runs one piece of work on as many threads as there are processors, up to
// a number, this thread among them, and waits for them all. The work takes
// its tasks from a counter of its own, so how many threads run decides only
// how soon it ends.
#pragma once

#include <algorithm>
#include <cstddef>
#include <thread>
#include <vector>

namespace lexorin32 {

template <typename Work> void runOnThreads(std::size_t most, Work& work)
{
    const std::size_t threads = std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1,
                                                        std::max<std::size_t>(most, 1));
    std::vector<std::thread> pool;
    for (std::size_t t = 1; t < threads; ++t)
        pool.emplace_back([&work] { work(); });
    work();
    for (std::thread& t : pool)
        t.join();
}

} // namespace lexorin32
