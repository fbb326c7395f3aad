// SIGTERM (logout, systemctl --user stop, kill), SIGHUP (the terminal went away)
// and SIGINT (Ctrl+C) would end a program on the spot and lose the session's
// changes (the user dictionary's, a grid's). They are turned into a Qt signal instead, so
// that the event loop runs the normal shut-down. The handler itself only writes
// one byte to a pipe (async-signal-safe); the event loop reads the other end.
#pragma once

#include <QObject>

class QSocketNotifier;

class TerminationSignals : public QObject
{
    Q_OBJECT

public:
    // Installs the handlers; one object per process.
    explicit TerminationSignals(QObject* parent = nullptr);
    ~TerminationSignals() override;

signals:
    // One of the signals arrived; emitted once, whatever follows.
    void terminationRequested();

private:
    void readPipe();

    QSocketNotifier* notifier = nullptr;
    bool requested = false;
};
