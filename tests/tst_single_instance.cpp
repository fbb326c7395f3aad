// The guard that keeps a data folder to one copy of the program, driven as two
// copies would: each claim made by a guard of its own on the same folder.
#include "SingleInstance.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

class TestSingleInstance : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test, so no lock or socket of an earlier test is met.
    void init();
    void laterCopyBringsOwnerForward();
    void otherFolderRunsBeside();
    void foreignBytesBringNothing();
    void releasedFolderIsClaimedAgain();

private:
    std::unique_ptr<QTemporaryDir> runtime;
};

void TestSingleInstance::init()
{
    // Lock and socket go to a runtime folder of this test's own.
    runtime = std::make_unique<QTemporaryDir>();
    QVERIFY(runtime->isValid());
    // Reading, writing and entering are left to the owner alone, as the XDG rules ask of a runtime
    // folder.
    QFile::setPermissions(runtime->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Has to be set before a test makes its first guard, so that the guard finds this folder.
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime->path()));
}

void TestSingleInstance::laterCopyBringsOwnerForward()
{
    SingleInstance owner(QStringLiteral("/data/one"));
    QSignalSpy activations(&owner, &SingleInstance::activationRequested);
    QVERIFY(owner.claim());
    SingleInstance later(QStringLiteral("/data/one"));
    QVERIFY(!later.claim());
    // The refused claim itself reaches the owner. The signal arrives through the event loop, so
    // the check has to keep it running while it waits.
    QTRY_COMPARE(activations.size(), 1);
    SingleInstance third(QStringLiteral("/data/one"));
    QVERIFY(!third.claim());
    QTRY_COMPARE(activations.size(), 2);
}

void TestSingleInstance::otherFolderRunsBeside()
{
    SingleInstance owner(QStringLiteral("/data/one"));
    QSignalSpy activations(&owner, &SingleInstance::activationRequested);
    QVERIFY(owner.claim());
    SingleInstance other(QStringLiteral("/data/two"));
    QVERIFY(other.claim());
    // Gives a stray activation time to arrive before the count is taken as zero.
    QTest::qWait(50);
    QCOMPARE(activations.size(), 0);
}

void TestSingleInstance::foreignBytesBringNothing()
{
    SingleInstance owner(QStringLiteral("/data/one"));
    QSignalSpy activations(&owner, &SingleInstance::activationRequested);
    QVERIFY(owner.claim());
    // Finds the owner's socket by its ending instead of repeating how its name is made. QDir lists
    // sockets only when system files are asked for.
    const QStringList sockets =
        QDir(runtime->path()).entryList({QStringLiteral("*.socket")}, QDir::System);
    QCOMPARE(sockets.size(), 1);
    const QByteArray path = QFile::encodeName(runtime->filePath(sockets.first()));
    const int peer = ::socket(AF_UNIX, SOCK_STREAM, 0);
    // Zeroed first, so the path copied in below stays terminated.
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), std::size_t(path.size()));
    QCOMPARE(::connect(peer, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    // The bytes are 200 times the same letter: a connection with data that is no request must not
    // bring the window forward.
    const QByteArray noise(200, 'x');
    QCOMPARE(::write(peer, noise.constData(), std::size_t(noise.size())), noise.size());
    ::close(peer);
    QTest::qWait(100);
    QCOMPARE(activations.size(), 0);
    // The owner still answers a real later copy.
    SingleInstance later(QStringLiteral("/data/one"));
    QVERIFY(!later.claim());
    QTRY_COMPARE(activations.size(), 1);
}

void TestSingleInstance::releasedFolderIsClaimedAgain()
{
    {
        // The inner block ends the owner's life, and its destruction gives the folder free.
        SingleInstance owner(QStringLiteral("/data/one"));
        QVERIFY(owner.claim());
    }
    SingleInstance next(QStringLiteral("/data/one"));
    QSignalSpy activations(&next, &SingleInstance::activationRequested);
    // The new owner must be a full one: it claims the folder and also hears later copies.
    QVERIFY(next.claim());
    SingleInstance later(QStringLiteral("/data/one"));
    QVERIFY(!later.claim());
    QTRY_COMPARE(activations.size(), 1);
}

// No widgets are needed, only an event loop for the signals.
QTEST_GUILESS_MAIN(TestSingleInstance)
#include "tst_single_instance.moc"
