#include "StartUp.h"

#include "Dialogs.h"
#include "DictEngine.h"
#include "MainForm.h"
#include "ScreenCentre.h"
#include "WordEntry.h"

#include <QListWidget>
#include <QSignalBlocker>

#include <algorithm>
#include <string>
#include <utility>

namespace {

// The user dictionary's words as entries of its list, in its order (QString's
// <). The engine hands them out in byte order, which for Latin-1 text is that
// order already; they are sorted only if not. Each word goes into its entry as
// the engine spelled it: no text is made for it until it is drawn.
UserListItems userListItems(DictEngine& engine)
{
    UserListItems items;
    bool inOrder = true;
    std::string previous;
    engine.Dict_Start(DictEngine::UserDictionary);
    for (std::string word = engine.Dict_Get_Word(); !word.empty(); word = engine.Dict_Get_Word()) {
        // std::string compares as unsigned bytes, as QString compares Latin-1.
        inOrder = inOrder && !(word < previous);
        items.push_back(std::make_unique<WordEntry>(word));
        previous = std::move(word);
    }
    if (!inOrder)
        std::stable_sort(items.begin(), items.end(),
                         [](const auto& left, const auto& right) { return *left < *right; });
    return items;
}

// Takes the entries, already in order, as one batch. Making 32,767 entries
// costs most of the fill, and is done ahead; announcing each row to the view
// would cost as much again, so the model stays silent while the rows go in and
// the view then starts afresh from the whole list. Nothing else watches the
// rows of a list that has not been shown. With sorting back on, later
// insertions go to their sorted places.
void fillUserList(QListWidget& list, UserListItems& items)
{
    list.setSortingEnabled(false);
    {
        const QSignalBlocker silent(list.model());
        int row = list.count();
        for (auto& item : items)
            list.insertItem(row++, item.release());
    }
    items.clear();
    list.reset();
    list.setSortingEnabled(true);
}

} // namespace

DictionariesRead::DictionariesRead() = default;
DictionariesRead::DictionariesRead(DictionariesRead&&) noexcept = default;
DictionariesRead& DictionariesRead::operator=(DictionariesRead&&) noexcept = default;
DictionariesRead::~DictionariesRead() = default;

DictionariesRead readDictionaries(DictEngine& engine,
                                  const std::function<bool(DictEngine&)>& repairMain)
{
    DictionariesRead read;
    read.mainLoaded = engine.Dict_Load(DictEngine::MainDictionary, "Main.Dic") != 0;
    if (!read.mainLoaded && repairMain)
        read.mainLoaded = repairMain(engine);
    if (read.mainLoaded)
        read.userLoaded = engine.Dict_Load(DictEngine::UserDictionary, "User.dic") != 0;
    if (read.userLoaded)
        read.userItems = userListItems(engine);
    return read;
}

bool startUp(MainForm& form, DictEngine& engine, Dialogs& dialogs, DictionariesRead& read)
{
    centreOnScreen(*form.Main);

    if (!read.mainLoaded) {
        dialogs.messageBox(QStringLiteral("Unable to open main dictionary!"),
                           Dialogs::applicationTitle(), Dialogs::StopOk);
        return false;
    }

    if (read.userLoaded) {
        fillUserList(*form.UD_Words_List, read.userItems);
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
