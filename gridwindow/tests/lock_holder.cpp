// Takes the lock file named on the command line and dies holding it, as a
// program that crashes does: the lock is left with the number of a process
// that no longer runs.
#include <QCoreApplication>
#include <QLockFile>

#include <csignal>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 2)
        return 2;
    QLockFile lock(QString::fromLocal8Bit(argv[1]));
    if (!lock.tryLock(0))
        return 1;
    std::raise(SIGKILL);
    return 0;
}
