#include "StartUp.h"

#include "Dialogs.h"
#include "DictEngine.h"
#include "MainForm.h"
#include "ScreenCentre.h"

#include <QListWidget>
#include <QStringList>

#include <algorithm>

namespace {

// Every word of the user dictionary, in its list's order (QString's <). The
// engine hands them out in byte order, which for words of capitals is that
// order already; they are sorted only if not.
QStringList userWords(DictEngine& engine)
{
    QStringList words;
    engine.Dict_Start(DictEngine::UserDictionary);
    for (std::string word = engine.Dict_Get_Word(); !word.empty(); word = engine.Dict_Get_Word())
        words.append(QString::fromLatin1(word.data(), qsizetype(word.size())));
    if (!std::is_sorted(words.cbegin(), words.cend()))
        words.sort(Qt::CaseSensitive);
    return words;
}

// Takes the words into the list as one batch, already in order: inserting
// 32,767 words one by one at their sorted places, or letting the list sort its
// items, costs several times more. Switching sorting back on keeps the items
// as they are; later insertions go to their sorted places.
void fillUserList(QListWidget& list, const QStringList& words)
{
    list.setSortingEnabled(false);
    list.addItems(words);
    list.setSortingEnabled(true);
}

} // namespace

DictionariesRead readDictionaries(DictEngine& engine)
{
    DictionariesRead read;
    read.mainLoaded = engine.Dict_Load(DictEngine::MainDictionary, "Main.Dic") != 0;
    if (read.mainLoaded)
        read.userLoaded = engine.Dict_Load(DictEngine::UserDictionary, "User.dic") != 0;
    if (read.userLoaded)
        read.userWords = userWords(engine);
    return read;
}

bool startUp(MainForm& form, DictEngine& engine, Dialogs& dialogs, const DictionariesRead& read)
{
    centreOnScreen(*form.Main);

    if (!read.mainLoaded) {
        dialogs.messageBox(QStringLiteral("Unable to open main dictionary!"),
                           Dialogs::applicationTitle(), Dialogs::StopOk);
        return false;
    }

    if (read.userLoaded) {
        fillUserList(*form.UD_Words_List, read.userWords);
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
