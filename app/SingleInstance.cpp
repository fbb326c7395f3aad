#include "SingleInstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QThread>

#include <cerrno>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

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

// Nothing when the path does not fit a socket's address.
bool socketAddress(const QByteArray& path, sockaddr_un& address)
{
    address = {};
    address.sun_family = AF_UNIX;
    if (path.isEmpty() || std::size_t(path.size()) >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, path.constData(), std::size_t(path.size()));
    return true;
}

int unixSocket()
{
    return ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
}

// Waits up to `ms` for `events` on `fd`.
bool waitFor(int fd, short events, int ms)
{
    pollfd watched{fd, events, 0};
    int ready;
    do
        ready = ::poll(&watched, 1, ms);
    while (ready < 0 && errno == EINTR);
    return ready > 0 && (watched.revents & events);
}

} // namespace

SingleInstance::SingleInstance(const QString& dataFolder, QObject* parent)
    : QObject(parent),
      socketPath(QFile::encodeName(runtimeName(dataFolder, QStringLiteral(".socket")))),
      lock(runtimeName(dataFolder, QStringLiteral(".lock")))
{
    // Only a lock whose process has gone is stale; a live owner keeps it however long it runs.
    lock.setStaleLockTime(0);
}

SingleInstance::~SingleInstance()
{
    while (!peers.empty())
        dropPeer(peers.begin()->first);
    if (server >= 0) {
        serverNotifier.reset();
        ::close(server);
        ::unlink(socketPath.constData());
    }
}

bool SingleInstance::claim()
{
    // The owner may be starting up and not listen yet, or closing and about to
    // let go: try both sides a few times before giving up.
    for (int attempt = 0; attempt < 50; ++attempt) {
        if (lock.tryLock(0)) {
            // Without the socket a later copy cannot reach this one, but the
            // lock alone still keeps it from taking the folder.
            listen();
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

void SingleInstance::listen()
{
    sockaddr_un address;
    if (!socketAddress(socketPath, address))
        return;
    const int fd = unixSocket();
    if (fd < 0)
        return;
    // Ours now: a socket left behind by a crashed owner is removed.
    ::unlink(socketPath.constData());
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::chmod(socketPath.constData(), S_IRUSR | S_IWUSR) != 0 || ::listen(fd, 8) != 0) {
        ::close(fd);
        return;
    }
    server = fd;
    serverNotifier = std::make_unique<QSocketNotifier>(server, QSocketNotifier::Read);
    connect(serverNotifier.get(), &QSocketNotifier::activated, this, &SingleInstance::acceptPeers);
}

void SingleInstance::acceptPeers()
{
    int peer;
    while ((peer = ::accept4(server, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK)) >= 0) {
        // Only the same user's copies may bring the window up.
        ucred credentials{};
        socklen_t length = sizeof credentials;
        if (::getsockopt(peer, SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0 ||
            credentials.uid != ::getuid()) {
            ::close(peer);
            continue;
        }
        auto notifier = std::make_unique<QSocketNotifier>(peer, QSocketNotifier::Read);
        connect(notifier.get(), &QSocketNotifier::activated, this,
                [this, peer] { readPeer(peer); });
        peers[peer].notifier = std::move(notifier);
    }
}

void SingleInstance::readPeer(int peer)
{
    Peer& state = peers[peer];
    char bytes[64];
    ssize_t count;
    while ((count = ::read(peer, bytes, sizeof bytes)) > 0) {
        state.received.append(bytes, count);
        if (state.received.contains(activateRequest)) {
            dropPeer(peer);
            emit activationRequested();
            return;
        }
        // A peer that sends anything else at length is not one of ours.
        if (state.received.size() > 4 * activateRequest.size()) {
            dropPeer(peer);
            return;
        }
    }
    if (count == 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR))
        dropPeer(peer);
}

void SingleInstance::dropPeer(int peer)
{
    const auto found = peers.find(peer);
    if (found == peers.end())
        return;
    // The notifier goes before its descriptor is closed.
    if (found->second.notifier) {
        found->second.notifier->setEnabled(false);
        found->second.notifier.release()->deleteLater();
    }
    peers.erase(found);
    ::close(peer);
}

bool SingleInstance::askOwnerToActivate() const
{
    sockaddr_un address;
    if (!socketAddress(socketPath, address))
        return false;
    const int fd = unixSocket();
    if (fd < 0)
        return false;
    bool sent = false;
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 ||
        ((errno == EINPROGRESS || errno == EAGAIN) && waitFor(fd, POLLOUT, 1000))) {
        int error = 0;
        socklen_t length = sizeof error;
        if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0 &&
            waitFor(fd, POLLOUT, 1000))
            sent = ::send(fd, activateRequest.constData(), std::size_t(activateRequest.size()),
                          MSG_NOSIGNAL) == activateRequest.size();
    }
    ::close(fd);
    return sent;
}
