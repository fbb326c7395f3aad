// A fill run from a window: the engine's fill on threads of its own, a
// progress dialog modal to the window (so that the grid stays as the fill
// found it) that shows after a moment, with Cancel, and the answer handed
// back on the window's thread.
#pragma once

#include "GridEngine.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <memory>

class QProgressDialog;
class QWidget;

class FillRunner : public QObject
{
    Q_OBJECT

public:
    explicit FillRunner(QWidget* window);
    ~FillRunner() override;

    bool running() const { return static_cast<bool>(m_job); }
    void start(std::shared_ptr<const GridWords> words, FillRequest request);

public slots:
    void cancel();

signals:
    void finished(const FillAnswer& answer);

private:
    void poll();

    QWidget* m_window;
    std::shared_ptr<FillJob> m_job;
    QPointer<QProgressDialog> m_dialog;
    QTimer m_timer;
};
