// Start-up, run before the main window is shown: opens the main dictionary
// "Main.Dic" and the user dictionary "User.dic" (both by bare name in the
// current directory), then centres the window and fills the user dictionary's
// list.
#pragma once

#include <functional>
#include <memory>
#include <vector>

struct MainForm;
class DictEngine;
class Dialogs;
class QListWidgetItem;

// The user dictionary's words as entries of its list, made ahead in the list's
// order.
using UserListItems = std::vector<std::unique_ptr<QListWidgetItem>>;

// What start-up reads from the two files: whether each dictionary loaded, and
// the user dictionary's entries.
struct DictionariesRead
{
    bool mainLoaded = false;
    bool userLoaded = false;
    UserListItems userItems;

    DictionariesRead();
    DictionariesRead(DictionariesRead&&) noexcept;
    DictionariesRead& operator=(DictionariesRead&&) noexcept;
    ~DictionariesRead();
};

// Loads both dictionaries into the engine (the user dictionary only after the
// main one) and makes the entries of the user dictionary's list, ready to go
// into the list in one batch. It touches no widget and nothing but the engine.
// When "Main.Dic" cannot be opened, `repairMain`, if given, may put another
// main dictionary into the engine; it tells whether it did.
DictionariesRead readDictionaries(DictEngine& engine,
                                  const std::function<bool(DictEngine&)>& repairMain = {});

// The rest of start-up, with the dictionaries read already; the list takes the
// entries. Returns false when the program must end without showing the window:
// the main dictionary cannot be opened (after telling the user), or no empty
// user dictionary can be created.
bool startUp(MainForm& form, DictEngine& engine, Dialogs& dialogs, DictionariesRead& read);
