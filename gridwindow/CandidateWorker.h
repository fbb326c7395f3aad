// Finds the candidates of a window's grid on a thread of its own, so that
// typing never waits for them. Each request supersedes the one before: work
// on an older grid is cancelled or its answer dropped, and only the answer
// for the latest grid reaches the window.
#pragma once

#include "GridEngine.h"

#include <QObject>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

class CandidateWorker : public QObject
{
    Q_OBJECT

public:
    explicit CandidateWorker(QObject* parent = nullptr);
    ~CandidateWorker() override;

    // The words to find them among; the last grid is asked again.
    void setWords(std::shared_ptr<const GridWords> words);
    void request(const lexorin32::Grid& grid);
    // Whether an answer for the latest grid is still to come.
    bool pending() const;

signals:
    // On the window's thread, for the latest grid requested.
    void found(std::shared_ptr<const GridCandidates> candidates);

private:
    void run();
    void deliver(std::shared_ptr<const GridCandidates> candidates, quint64 generation);

    mutable std::mutex m_lock;
    std::condition_variable m_wake;
    std::shared_ptr<const GridWords> m_words;
    std::optional<lexorin32::Grid> m_grid; // the latest grid, kept for new words
    bool m_queued = false;
    bool m_stopping = false;
    quint64 m_generation = 0;                    // of the latest request
    quint64 m_delivered = 0;                     // of the last answer delivered
    std::shared_ptr<std::atomic<bool>> m_cancel; // of the work under way
    std::thread m_thread;
};
