/*
 * Runs findCandidates() on one background thread and hands its answers to the object's own thread.
 * request() and setWords() store their input under m_lock, raise m_generation, cancel the search
 * under way and wake run(). run() copies the input, searches with the lock released and queues
 * deliver(), which emits found() only if the generation is still the latest.
 */
#include "CandidateWorker.h"

#include <QMetaObject>

CandidateWorker::CandidateWorker(QObject* parent) : QObject(parent)
{
    m_thread = std::thread([this] { run(); });
}

CandidateWorker::~CandidateWorker()
{
    {
        const std::lock_guard guard(m_lock);
        m_stopping = true;
        if (m_cancel)
            m_cancel->store(true);
    }
    m_wake.notify_one();
    m_thread.join();
}

void CandidateWorker::setWords(std::shared_ptr<const GridWords> words)
{
    {
        const std::lock_guard guard(m_lock);
        m_words = std::move(words);
        // With no grid yet there is nothing to search; the words wait for the first request().
        if (!m_grid)
            return;
        ++m_generation;
        m_queued = true;
        if (m_cancel)
            m_cancel->store(true);
    }
    m_wake.notify_one();
}

void CandidateWorker::request(const lexorin32::Grid& grid)
{
    {
        const std::lock_guard guard(m_lock);
        m_grid = grid;
        ++m_generation;
        m_queued = true;
        if (m_cancel)
            m_cancel->store(true);
    }
    m_wake.notify_one();
}

bool CandidateWorker::pending() const
{
    const std::lock_guard guard(m_lock);
    return m_delivered != m_generation;
}

void CandidateWorker::run()
{
    std::unique_lock guard(m_lock);
    for (;;) {
        // m_queued is set only where a grid is stored, so *m_grid below is valid. A request made
        // before any words stays queued.
        m_wake.wait(guard, [this] { return m_stopping || (m_queued && m_words); });
        if (m_stopping)
            return;
        m_queued = false;
        // The copied pointer keeps these words alive during the search, even if setWords()
        // replaces them meanwhile.
        const auto words = m_words;
        const lexorin32::Grid grid = *m_grid;
        const quint64 generation = m_generation;
        auto cancel = std::make_shared<std::atomic<bool>>(false);
        m_cancel = cancel;
        guard.unlock();
        auto candidates = findCandidates(words, grid, *cancel);
        guard.lock();
        m_cancel.reset();
        if (candidates && generation == m_generation)
            QMetaObject::invokeMethod(
                this, [this, candidates, generation] { deliver(candidates, generation); },
                Qt::QueuedConnection);
    }
}

void CandidateWorker::deliver(std::shared_ptr<const GridCandidates> candidates, quint64 generation)
{
    {
        // The check is repeated here because a request may arrive while the call is queued. The
        // lock ends before the signal, since a slot may call request() or pending(), which take
        // the same mutex.
        const std::lock_guard guard(m_lock);
        if (generation != m_generation)
            return;
        m_delivered = generation;
    }
    emit found(std::move(candidates));
}
