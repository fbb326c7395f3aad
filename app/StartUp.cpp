#include "StartUp.h"

#include "Dialogs.h"
#include "DictEngine.h"
#include "MainForm.h"
#include "ScreenCentre.h"

#include <QListWidget>
#include <QStringList>

namespace {

// Takes every word of the user dictionary into its list. The words go in as one
// batch and are sorted once: inserting 32,767 words one by one at their sorted
// places would cost far more.
void fillUserList(QListWidget& list, DictEngine& engine)
{
    QStringList words;
    engine.Dict_Start(DictEngine::UserDictionary);
    for (std::string word = engine.Dict_Get_Word(); !word.empty(); word = engine.Dict_Get_Word())
        words.append(QString::fromStdString(word));
    list.setSortingEnabled(false);
    list.addItems(words);
    list.setSortingEnabled(true);
    list.sortItems(Qt::AscendingOrder);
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
        UD_Set_Buttons(form, true);
    } else if (engine.Dict_Create(DictEngine::UserDictionary) == 0) {
        return false;
    }
    return true;
}
