// Files and folders as the tests of the program's own file handling set them
// up: writing and reading small files, and a folder that refuses changes.
#pragma once

#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QtTest>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

inline void writeFile(const QString& name, const QByteArray& bytes)
{
    QFile file(name);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// The bytes of a small regular file; nothing is read from anything else (a
// FIFO would block, a device never end).
inline QByteArray readFile(const QString& name)
{
    const QFileInfo info(name);
    QFile file(name);
    if (!info.isFile() || info.size() > 65536 || !file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

// Makes a folder refuse new, renamed and removed entries (or takes that back):
// read-only for a user, immutable for root, who ignores permissions. False
// when this machine allows neither.
inline bool lockFolder(const QString& folder, bool lock)
{
    const QByteArray name = QFile::encodeName(folder);
    if (::geteuid() != 0)
        return ::chmod(name.constData(), lock ? 0555 : 0755) == 0;
    const int fd = ::open(name.constData(), O_RDONLY | O_DIRECTORY);
    int flags = 0;
    bool ok = fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    flags = lock ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    ok = ok && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    if (fd >= 0)
        ::close(fd);
    return ok;
}
