// Start-up, run before the main window is shown: centres it, opens the main
// dictionary "Main.Dic" and the user dictionary "User.dic" (both by bare name in
// the current directory) and fills the user dictionary's list.
#pragma once

struct MainForm;
class DictEngine;
class Dialogs;

// Returns false when the program must end without showing the window: the main
// dictionary cannot be opened (after telling the user), or no empty user
// dictionary can be created.
bool startUp(MainForm& form, DictEngine& engine, Dialogs& dialogs);
