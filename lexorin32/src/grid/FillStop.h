// When a fill must stop: at its deadline, or as soon as another thread sets
// its cancel flag. The searches ask often (every few hundred steps), so that
// a cancel is answered within milliseconds.
#pragma once

#include <atomic>
#include <chrono>

namespace lexorin32 {

class FillStop
{
public:
    using Clock = std::chrono::steady_clock;

    // Never, unless told.
    FillStop() = default;
    // A deadline alone reads as a stop, as the fillers took it before.
    FillStop(Clock::time_point deadline, const std::atomic<bool>* cancel = nullptr)
        : m_deadline(deadline), m_cancel(cancel)
    {}

    bool cancelled() const { return m_cancel && m_cancel->load(std::memory_order_relaxed); }
    bool reached() const { return cancelled() || Clock::now() > m_deadline; }
    Clock::time_point deadline() const { return m_deadline; }
    const std::atomic<bool>* cancelFlag() const { return m_cancel; }

private:
    Clock::time_point m_deadline = Clock::time_point::max();
    const std::atomic<bool>* m_cancel = nullptr;
};

} // namespace lexorin32
