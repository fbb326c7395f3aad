// The end of the desktop session: when the session manager asks the program to
// save its data (Qt's commit data request, at logout), the main window runs its
// normal shut-down, which writes the user dictionary, and the program ends.
#pragma once

class Dialogs;
class MainWindow;

// Connects the application's commit data request to the window's shut-down,
// whose boxes come from the dialogs given.
void closeAtSessionEnd(MainWindow& window, Dialogs& dialogs);
