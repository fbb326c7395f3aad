#include "FillRunner.h"

#include <QProgressDialog>

FillRunner::FillRunner(QWidget* window) : QObject(window), m_window(window)
{
    // Soon after the fill ends, its answer is given.
    m_timer.setInterval(10);
    connect(&m_timer, &QTimer::timeout, this, &FillRunner::poll);
}

FillRunner::~FillRunner()
{
    if (m_job)
        m_job->cancel();
}

void FillRunner::start(std::shared_ptr<const GridWords> words, FillRequest request)
{
    if (m_job)
        return;
    m_job = FillJob::start(std::move(words), std::move(request));
    // A figure from the start: a busy bar animates, repainting all the while.
    m_dialog = new QProgressDialog(tr("Filling the grid..."), tr("Cancel"), 0, 100, m_window);
    m_dialog->setWindowTitle(tr("Fill"));
    m_dialog->setWindowModality(Qt::WindowModal);
    m_dialog->setMinimumDuration(300);
    // Counts the minimum duration from now: a quick fill shows no dialog.
    m_dialog->setValue(0);
    m_dialog->setAutoReset(false);
    m_dialog->setAutoClose(false);
    connect(m_dialog, &QProgressDialog::canceled, this, &FillRunner::cancel);
    m_timer.start();
}

void FillRunner::cancel()
{
    if (m_job)
        m_job->cancel();
    poll();
}

void FillRunner::poll()
{
    if (!m_job)
        return;
    if (!m_job->finished()) {
        // Only a new figure is shown: a modal progress dialog runs the event
        // loop on every value it is given.
        const auto progress = m_job->progress();
        const int percent = progress ? static_cast<int>(*progress * 100) : -1;
        if (m_dialog && percent > m_dialog->value())
            m_dialog->setValue(percent);
        return;
    }
    m_timer.stop();
    const FillAnswer answer = m_job->answer();
    m_job.reset();
    if (m_dialog) {
        m_dialog->disconnect(this);
        // Gone now, not only at its deletion: a box telling the outcome runs
        // a loop of its own, in which the dialog's timer would show it still
        // "filling" over the box. (Deleted later: this may run from its own
        // Cancel.)
        m_dialog->reset();
        m_dialog->hide();
        m_dialog->deleteLater();
    }
    emit finished(answer);
}
