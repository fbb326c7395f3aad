#include "ShutDown.h"

#include "Dialogs.h"
#include "DictEngine.h"
#include "MainForm.h"

#include <QFile>

namespace {

void writeUserDictionary(DictEngine& engine, Dialogs& dialogs)
{
    if (engine.Dict_Count_Words(DictEngine::UserDictionary) == 0) {
        // An empty user dictionary is not stored; a missing file is no error.
        QFile::remove(QStringLiteral("User.dic"));
        return;
    }
    while (engine.Dict_Save(DictEngine::UserDictionary, "User.dic") == 0) {
        const int answer = dialogs.messageBox(
            QStringLiteral(
                "Error writing user dictionary!  Words in the user dictionary may be lost!"),
            QStringLiteral("Write Error!"), Dialogs::ExclamationRetryCancel);
        if (answer != Dialogs::Retry)
            break;
    }
}

} // namespace

void shutDown(const MainForm& form, DictEngine& engine, Dialogs& dialogs)
{
    // An unchanged user dictionary is left on disk exactly as it was.
    if (form.UD_Changed)
        writeUserDictionary(engine, dialogs);
    engine.Dict_Delete(DictEngine::MainDictionary);
    engine.Dict_Delete(DictEngine::UserDictionary);
}
