/*
 * Loads the installed dictionary first, and touches the files only once that has worked. Then it
 * moves the unreadable copy aside, puts a fresh one in its place and words the notice after what
 * really happened.
 */
#include "MainDicRestore.h"

#include "DictEngine.h"
#include "FileAside.h"
#include "UserDataFolder.h"

#include <QFile>
#include <QFileInfo>

std::optional<QString> restoreMainDictionary(DictEngine& engine, const QString& installedMainDic)
{
    const QString copy = QStringLiteral("Main.Dic");
    if (engine.Dict_Load(DictEngine::MainDictionary,
                         QFile::encodeName(installedMainDic).toStdString()) == 0)
        return std::nullopt;
    // The engine keeps a dictionary of its own: whatever happens to the files
    // now, the session has a good one.
    const QString backup = freeBackupName(copy);
    // The old file could not be moved, so it stays and nothing is copied over it. The empty
    // string, unlike nullopt, still means that the engine has a dictionary.
    if (nameTaken(copy) && !moveAside(copy, backup))
        return QString();
    const QString where = QFileInfo(copy).absoluteFilePath();
    QString notice = QStringLiteral("The main dictionary %1 could not be read, so the installed "
                                    "one is used")
                         .arg(where);
    if (copyInstalledFile(installedMainDic, copy).isEmpty())
        notice += QStringLiteral(" and has been copied in its place");
    // This name was free when chosen, so a file there now is the one moved aside; without an old
    // file the sentence is left out.
    if (nameTaken(backup))
        notice += QStringLiteral(". The file that was there is kept as %1")
                      .arg(QFileInfo(backup).absoluteFilePath());
    return notice + QLatin1Char('.');
}
