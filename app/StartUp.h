// Start-up, run before the main window is shown: opens the main dictionary
// "Main.Dic" and the user dictionary "User.dic" (both by bare name in the
// current directory), then centres the window and fills the user dictionary's
// list.
#pragma once

#include <QStringList>

struct MainForm;
class DictEngine;
class Dialogs;

// What start-up reads from the two files: whether each dictionary loaded, and
// the user dictionary's words in the order of its list.
struct DictionariesRead
{
    bool mainLoaded = false;
    bool userLoaded = false;
    QStringList userWords;
};

// Loads both dictionaries into the engine (the user dictionary only after the
// main one) and takes the user dictionary's words out of it. It touches no
// widget and nothing but the engine, so it may run on a thread of its own while
// the window is built, as long as nothing else uses the engine meanwhile.
DictionariesRead readDictionaries(DictEngine& engine);

// The rest of start-up, with the dictionaries read already. Returns false when
// the program must end without showing the window: the main dictionary cannot
// be opened (after telling the user), or no empty user dictionary can be
// created.
bool startUp(MainForm& form, DictEngine& engine, Dialogs& dialogs, const DictionariesRead& read);
