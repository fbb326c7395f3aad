#include "ShutDown.h"

#include "Dialogs.h"
#include "DictEngine.h"
#include "MainForm.h"
#include "UserFileKeeper.h"

#include <QFile>
#include <QFileInfo>

namespace {

const QString userFile = QStringLiteral("User.dic");

// A step that fails at run time is given up, and shut-down goes on with the
// next one: the window closes whatever happens.
template <typename Step> void tryStep(Step step)
{
    try {
        step();
    } catch (...) {
    }
}

// Deletes "User.dic"; through a symbolic link, the file it leads to, so that
// the link stays as a save keeps it. True when no such file is left.
bool removeUserFile()
{
    const QFileInfo link(userFile);
    const QString file = link.isSymLink() ? link.canonicalFilePath() : userFile;
    return file.isEmpty() || QFile::remove(file) || !QFileInfo::exists(file);
}

void writeUserDictionary(DictEngine& engine, Dialogs& dialogs)
{
    // An empty user dictionary is not stored: its file is deleted instead, and
    // a missing file is no error. A file that cannot be deleted would bring the
    // words back at the next start, so it is a write error like a failed save.
    const bool empty = engine.Dict_Count_Words(DictEngine::UserDictionary) == 0;
    UserFileKeeper keeper(engine, dialogs);
    for (;;) {
        if (keeper.keep() &&
            (empty ? removeUserFile()
                   : engine.Dict_Save(DictEngine::UserDictionary, userFile.toStdString()) != 0))
            break;
        // A copy may have been kept although the save then failed.
        keeper.tell();
        const int answer = dialogs.messageBox(
            QStringLiteral(
                "Error writing user dictionary!  Words in the user dictionary may be lost!"),
            QStringLiteral("Write Error!"), Dialogs::ExclamationRetryCancel);
        if (answer != Dialogs::Retry)
            return;
    }
    // Told once the words are safe, not before: the end of a session need not
    // wait for this box.
    keeper.tell();
}

} // namespace

void shutDown(const MainForm& form, DictEngine& engine, Dialogs& dialogs)
{
    // An unchanged user dictionary is left on disk exactly as it was.
    if (form.UD_Changed)
        tryStep([&] { writeUserDictionary(engine, dialogs); });
    tryStep([&] { engine.Dict_Delete(DictEngine::MainDictionary); });
    tryStep([&] { engine.Dict_Delete(DictEngine::UserDictionary); });
}
