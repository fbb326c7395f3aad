// Runs one piece of work on up to a number of threads, this thread among
// them, and waits for them all. The work takes its tasks from a counter of
// its own, so how many threads run decides only how soon it ends: a thread
// that cannot be started (no memory for its stack, a limit on processes)
// leaves its share to the others. Every thread started is joined, and an
// exception thrown by the work on any thread is thrown again here once all
// have ended, the first thread's first.
#pragma once

#include <algorithm>
#include <cstddef>
#include <exception>
#include <new>
#include <system_error>
#include <thread>
#include <vector>

namespace lexorin32 {

// How many threads ran the work.
template <typename Work> std::size_t runOnThreads(std::size_t threads, Work& work)
{
    threads = std::max<std::size_t>(threads, 1);
    std::vector<std::thread> pool;
    std::vector<std::exception_ptr> failures;
    try {
        pool.reserve(threads - 1);
        failures.resize(threads);
    } catch (const std::bad_alloc&) {
        threads = 1;
        pool.clear();
    }
    const auto guarded = [&work](std::exception_ptr* failure) {
        try {
            work();
        } catch (...) {
            if (failure)
                *failure = std::current_exception();
        }
    };
    for (std::size_t t = 1; t < threads; ++t) {
        try {
            pool.emplace_back(guarded, &failures[t]);
        } catch (const std::system_error&) {
            break;
        } catch (const std::bad_alloc&) {
            break;
        }
    }
    std::exception_ptr own;
    guarded(&own);
    for (std::thread& t : pool)
        t.join();
    if (own)
        std::rethrow_exception(own);
    for (const std::exception_ptr& failure : failures)
        if (failure)
            std::rethrow_exception(failure);
    return pool.size() + 1;
}

} // namespace lexorin32
