/*
 * Decides whether the user dictionary file must be set aside and holds the notice about it until
 * it can be shown. keep() turns the engine's file state into nothing to do, a copy or a rename,
 * and fills m_notice when a backup was made; tell() shows that text and empties it.
 */
#include "UserFileKeeper.h"

#include "Dialogs.h"
#include "DictEngine.h"
#include "FileAside.h"

#include <QFile>
#include <QFileInfo>

#include <utility>

namespace {

const QString userFile = QStringLiteral("User.dic");

} // namespace

bool UserFileKeeper::keep()
{
    // Once the matter is settled, later saves make no further backup.
    if (m_done)
        return true;
    const std::int16_t state = m_engine.Dict_File_State(DictEngine::UserDictionary);
    const bool unread = state == DictEngine::FileUnusable;
    const bool partly = state == DictEngine::FileInvalid || state == DictEngine::FileLinesSkipped;
    if (!(unread || partly) || !nameTaken(userFile)) {
        m_done = true;
        return true;
    }
    const QString backup = freeBackupName(userFile);
    // A file that was read is copied, so that "User.dic" stays in place until
    // the save replaces it; one that could not be read can only be moved.
    const bool copied = partly && QFile::copy(userFile, backup);
    // The rename is also the fallback when the copy fails. Returning here leaves m_done unset, so
    // the next call tries again.
    if (!copied && !moveAside(userFile, backup))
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
    // Emptied before the box opens, so a call made while it is showing finds nothing to tell.
    const QString text = std::exchange(m_notice, QString());
    m_dialogs.messageBox(text, QStringLiteral("User Dictionary File"), Dialogs::InformationOk);
}
