#include "UserFileKeeper.h"

#include "Dialogs.h"
#include "DictEngine.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <utility>

namespace {

const QString userFile = QStringLiteral("User.dic");

// Something at the name, a symbolic link to nothing included.
bool taken(const QString& name)
{
    struct stat st
    {};
    return ::lstat(QFile::encodeName(name).constData(), &st) == 0;
}

QString freeBackupName()
{
    QString name = QStringLiteral("User.dic.bak");
    for (int n = 1; taken(name); ++n)
        name = QStringLiteral("User.dic.%1.bak").arg(n);
    return name;
}

// Renames what is at "User.dic" itself (a link stays a link, and is not
// followed), never over an existing file.
bool moveAside(const QString& backup)
{
    const QByteArray from = QFile::encodeName(userFile), to = QFile::encodeName(backup);
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return true;
    // Some file systems know no RENAME_NOREPLACE; the name was free a moment ago.
    return errno == EINVAL && !taken(backup) && std::rename(from.constData(), to.constData()) == 0;
}

} // namespace

bool UserFileKeeper::keep()
{
    if (m_done)
        return true;
    const std::int16_t state = m_engine.Dict_File_State(DictEngine::UserDictionary);
    const bool unread = state == DictEngine::FileUnusable;
    const bool partly = state == DictEngine::FileInvalid || state == DictEngine::FileLinesSkipped;
    if (!(unread || partly) || !taken(userFile)) {
        m_done = true;
        return true;
    }
    const QString backup = freeBackupName();
    // A file that was read is copied, so that "User.dic" stays in place until
    // the save replaces it; one that could not be read can only be moved.
    const bool copied = partly && QFile::copy(userFile, backup);
    if (!copied && !moveAside(backup))
        return false;
    m_done = true;

    const QString where = QFileInfo(backup).absoluteFilePath();
    if (!copied)
        m_notice = QStringLiteral("The user dictionary file could not be read. So that it is not "
                                  "lost, it has been renamed to %1.");
    else if (state == DictEngine::FileInvalid)
        m_notice = QStringLiteral("The user dictionary file held no word that could be read. A "
                                  "copy of it as it was is kept as %1.");
    else
        m_notice = QStringLiteral("Some lines of the user dictionary file are not words and were "
                                  "left out. A copy of the file as it was is kept as %1.");
    m_notice = m_notice.arg(where);
    return true;
}

void UserFileKeeper::tell()
{
    if (m_notice.isEmpty())
        return;
    const QString text = std::exchange(m_notice, QString());
    m_dialogs.messageBox(text, QStringLiteral("User Dictionary File"), Dialogs::InformationOk);
}
