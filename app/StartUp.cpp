#include "StartUp.h"

#include "Dialogs.h"
#include "DictEngine.h"
#include "MainForm.h"
#include "ScreenCentre.h"

#include <QListWidget>
#include <QStringList>

#include <algorithm>

namespace {

// Takes every word of the user dictionary into its list. The words go in as
// one batch in the list's own order (QString's <): inserting 32,767 words one
// by one at their sorted places, or letting the list sort its items, costs
// several times more. The engine hands them out in byte order, which for words
// of capitals is that order already; they are sorted only if not.
void fillUserList(QListWidget& list, DictEngine& engine)
{
    QStringList words;
    engine.Dict_Start(DictEngine::UserDictionary);
    for (std::string word = engine.Dict_Get_Word(); !word.empty(); word = engine.Dict_Get_Word())
        words.append(QString::fromLatin1(word.data(), qsizetype(word.size())));
    if (!std::is_sorted(words.cbegin(), words.cend()))
        words.sort(Qt::CaseSensitive);
    // Switching sorting back on keeps the items as they are, already in order;
    // later insertions go to their sorted places.
    list.setSortingEnabled(false);
    list.addItems(words);
    list.setSortingEnabled(true);
}

} // namespace

bool startUp(MainForm& form, DictEngine& engine, Dialogs& dialogs)
{
    centreOnScreen(*form.Main);

    if (engine.Dict_Load(DictEngine::MainDictionary, "Main.Dic") == 0) {
        dialogs.messageBox(QStringLiteral("Unable to open main dictionary!"),
                           Dialogs::applicationTitle(), Dialogs::StopOk);
        return false;
    }

    if (engine.Dict_Load(DictEngine::UserDictionary, "User.dic") != 0) {
        fillUserList(*form.UD_Words_List, engine);
        // A file holding no words (not one of ours) must not leave the buttons
        // on over an empty list.
        UD_Set_Buttons(form, form.UD_Words_List->count() > 0);
    } else {
        // A file that is there but gave no words is kept aside by the first
        // save (UserFileKeeper), not before: unchanged, it stays as it is.
        if (engine.Dict_Create(DictEngine::UserDictionary) == 0)
            return false;
    }
    return true;
}
