// When a fill must stop: at its deadline, or as soon as another thread sets
// its cancel flag; and how it is doing, for whoever watches. The searches ask
// often (every few dozen steps, a millisecond or so apart), so that a cancel
// is answered within milliseconds, and tell how deep they got.
#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <functional>
#include <mutex>

namespace lexorin32 {

// What a fill is doing, for a progress indication.
struct FillProgress
{
    // The slots the fill has to fill, and the most of them that held a word
    // at once in the search so far.
    std::size_t slots = 0;
    std::size_t deepest = 0;
    // A fill was found and its scores are being raised.
    bool raising = false;
    // Since the fill began.
    double seconds = 0;
};

// Gathers what the searches of one fill tell, and hands it on now and then,
// from the thread that asks, never from two at once.
class FillWatch
{
public:
    using Clock = std::chrono::steady_clock;
    using Callback = std::function<void(const FillProgress&)>;

    FillWatch(Callback callback, std::size_t slots)
        : m_callback(std::move(callback)), m_slots(slots), m_started(Clock::now())
    {}

    void reachedDepth(std::size_t depth)
    {
        std::size_t deepest = m_deepest.load(std::memory_order_relaxed);
        while (depth > deepest &&
               !m_deepest.compare_exchange_weak(deepest, depth, std::memory_order_relaxed))
            ;
    }
    void raising() { m_raising.store(true, std::memory_order_relaxed); }
    // Hands the figures on when `Interval` has passed since the last time, or
    // at once when told.
    void report(bool now = false)
    {
        if (!m_callback)
            return;
        const auto time = Clock::now();
        const auto due = m_due.load(std::memory_order_relaxed);
        if (!now && time.time_since_epoch().count() < due)
            return;
        const std::unique_lock lock(m_calling, std::try_to_lock);
        if (!lock.owns_lock())
            return;
        m_due.store((time + Interval).time_since_epoch().count(), std::memory_order_relaxed);
        FillProgress progress;
        progress.slots = m_slots;
        progress.deepest = std::min(m_deepest.load(std::memory_order_relaxed), m_slots);
        progress.raising = m_raising.load(std::memory_order_relaxed);
        progress.seconds = std::chrono::duration<double>(time - m_started).count();
        m_callback(progress);
    }

    static constexpr std::chrono::milliseconds Interval{50};

private:
    Callback m_callback;
    std::size_t m_slots;
    Clock::time_point m_started;
    std::atomic<std::size_t> m_deepest{0};
    std::atomic<bool> m_raising{false};
    std::atomic<Clock::rep> m_due{0};
    std::mutex m_calling;
};

class FillStop
{
public:
    using Clock = std::chrono::steady_clock;

    // Never, unless told.
    FillStop() = default;
    // A deadline alone reads as a stop, as the fillers took it before.
    FillStop(Clock::time_point deadline, const std::atomic<bool>* cancel = nullptr,
             FillWatch* watch = nullptr)
        : m_deadline(deadline), m_cancel(cancel), m_watch(watch)
    {}

    bool cancelled() const { return m_cancel && m_cancel->load(std::memory_order_relaxed); }
    // Also the moment to tell the watch how the fill is doing.
    bool reached() const
    {
        if (m_watch)
            m_watch->report();
        return cancelled() || Clock::now() > m_deadline;
    }
    Clock::time_point deadline() const { return m_deadline; }
    FillWatch* watch() const { return m_watch; }
    void reachedDepth(std::size_t depth) const
    {
        if (m_watch)
            m_watch->reachedDepth(depth);
    }

private:
    Clock::time_point m_deadline = Clock::time_point::max();
    const std::atomic<bool>* m_cancel = nullptr;
    FillWatch* m_watch = nullptr;
};

} // namespace lexorin32
