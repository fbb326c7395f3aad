/*
 * Finds a free backup name and renames a file to it, looking at the name itself rather than at
 * what a link points to.
 */
#include "FileAside.h"

#include <QFile>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>

bool nameTaken(const QString& name)
{
    struct stat st
    {};
    return ::lstat(QFile::encodeName(name).constData(), &st) == 0;
}

QString freeBackupName(const QString& name)
{
    QString backup = name + QStringLiteral(".bak");
    // With Main.Dic.bak and Main.Dic.1.bak present, the result is Main.Dic.2.bak.
    for (int n = 1; nameTaken(backup); ++n)
        backup = QStringLiteral("%1.%2.bak").arg(name).arg(n);
    return backup;
}

bool moveAside(const QString& name, const QString& backup)
{
    const QByteArray from = QFile::encodeName(name), to = QFile::encodeName(backup);
    // The kernel checks and renames in one step, so a backup that appears meanwhile makes this
    // fail instead of being overwritten.
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return true;
    // Some file systems know no RENAME_NOREPLACE; the name was free a moment ago.
    return errno == EINVAL && !nameTaken(backup) &&
           std::rename(from.constData(), to.constData()) == 0;
}
