// The folder the window keeps a user's files in: the one lexorin and
// lexorin-dict keep the user dictionary in ($XDG_DATA_HOME/lexorin, by
// default ~/.local/share/lexorin; another language's folder of its code
// there). The banned words and the grids kept against a crash live there.
#pragma once

#include <QString>

#include <string>

// Empty without a home folder.
QString userDataFolder(const std::string& language);
