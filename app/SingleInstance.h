// Only one copy of the program may own a data folder: two copies would each
// write "User.dic" at their close, and the last one would silently drop the
// other's words. The first copy started on a folder holds a lock keyed on the
// folder's path and listens on a local socket of the same key; a later copy
// finds the lock taken, asks the first one through the socket to bring its
// window to the front, and ends. The lock is a QLockFile: a copy that crashed
// leaves a lock whose process is gone, which the next start takes over. The
// socket is a plain Unix one watched by the event loop: a network library
// loaded for it alone would cost every start its loading and its memory.
#pragma once

#include <QByteArray>
#include <QLockFile>
#include <QObject>

#include <map>
#include <memory>

class QSocketNotifier;

class SingleInstance : public QObject
{
    Q_OBJECT

public:
    explicit SingleInstance(const QString& dataFolder, QObject* parent = nullptr);
    ~SingleInstance() override;

    // True when this copy now owns the folder (or no lock can be made there at
    // all). False when another copy owns it; that copy has then been asked to
    // come to the front.
    bool claim();

signals:
    // A later copy was started on this folder.
    void activationRequested();

private:
    void listen();
    void acceptPeers();
    void readPeer(int peer);
    void dropPeer(int peer);
    bool askOwnerToActivate() const;

    // A later copy connected and not yet done: what it sent so far.
    struct Peer
    {
        std::unique_ptr<QSocketNotifier> notifier;
        QByteArray received;
    };

    QByteArray socketPath;
    QLockFile lock;
    int server = -1;
    std::unique_ptr<QSocketNotifier> serverNotifier;
    std::map<int, Peer> peers;
};
