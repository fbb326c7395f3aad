#include "SingleInstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>

namespace {

// Lock and socket live in the user's runtime folder, never in the data folder,
// and are named after a hash of the folder's path (a path may be too long for
// a socket's name, and may hold any character).
QString runtimeName(const QString& dataFolder, const QString& suffix)
{
    QString base = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (base.isEmpty())
        base = QDir::tempPath();
    const QByteArray key =
        QCryptographicHash::hash(dataFolder.toUtf8(), QCryptographicHash::Sha1).toHex();
    return base + QStringLiteral("/lexorin-") + QString::fromLatin1(key) + suffix;
}

const QByteArray activateRequest = "activate\n";

} // namespace

SingleInstance::SingleInstance(const QString& dataFolder, QObject* parent)
    : QObject(parent), socketName(runtimeName(dataFolder, QStringLiteral(".socket"))),
      lock(runtimeName(dataFolder, QStringLiteral(".lock")))
{
    // Only a lock whose process has gone is stale; a live owner keeps it however long it runs.
    lock.setStaleLockTime(0);
}

SingleInstance::~SingleInstance()
{
    if (server)
        server->close();
}

bool SingleInstance::claim()
{
    // The owner may be starting up and not listen yet, or closing and about to
    // let go: try both sides a few times before giving up.
    for (int attempt = 0; attempt < 50; ++attempt) {
        if (lock.tryLock(0)) {
            // Ours now: a socket left behind by a crashed owner is removed.
            QLocalServer::removeServer(socketName);
            server = std::make_unique<QLocalServer>();
            server->setSocketOptions(QLocalServer::UserAccessOption);
            connect(server.get(), &QLocalServer::newConnection, this, [this] {
                while (QLocalSocket* peer = server->nextPendingConnection()) {
                    connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
                    connect(peer, &QLocalSocket::readyRead, this, [this, peer] {
                        if (peer->readAll().contains(activateRequest))
                            emit activationRequested();
                    });
                }
            });
            // Without the socket a later copy cannot reach this one, but the
            // lock alone still keeps it from taking the folder.
            server->listen(socketName);
            return true;
        }
        // A lock that cannot be made at all (no runtime folder, no space) says
        // nothing of another copy: the program runs, unguarded, rather than not.
        if (lock.error() != QLockFile::LockFailedError)
            return true;
        if (askOwnerToActivate())
            return false;
        QThread::msleep(100);
    }
    // The lock is held by a live process that does not answer: it owns the folder.
    return false;
}

bool SingleInstance::askOwnerToActivate() const
{
    QLocalSocket socket;
    socket.connectToServer(socketName);
    if (!socket.waitForConnected(1000))
        return false;
    socket.write(activateRequest);
    const bool sent = socket.waitForBytesWritten(1000);
    socket.disconnectFromServer();
    return sent;
}
