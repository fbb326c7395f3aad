// Shut-down, run when the main window closes: writes the user dictionary back
// to "User.dic" if it was changed (or deletes that file if the dictionary has
// become empty), after keeping aside what of the file could not be loaded,
// and releases both dictionaries. It never stops the close.
#pragma once

struct MainForm;
class DictEngine;
class Dialogs;

void shutDown(const MainForm& form, DictEngine& engine, Dialogs& dialogs);
