// Where lexorin-dict looks for the dictionaries when no option names them: the
// same files the program reads, so both find the same words. English keeps
// the first places; every other language has a folder of its own under them,
// named by its code:
//
//   share/lexorin/Main.Dic              English       share/lexorin/de/Main.Dic
//   share/lexorin/sounds/Sounds.Dic     English only
//   $XDG_DATA_HOME/lexorin/User.dic     English       $XDG_DATA_HOME/lexorin/de/User.dic
#pragma once

#include "Languages.h"

#include <optional>
#include <string>
#include <vector>

namespace cli {

// The installed main dictionary of a language, found relative to this
// executable (so a staged or moved installation finds its own).
std::string installedMainDic(const Language& language);
// The installed pronunciations of English words (Sounds.Dic), in a folder
// beside English's main dictionary.
std::string installedSounds();
// The languages whose main dictionary is installed.
std::vector<const Language*> installedLanguages();
// The user dictionary the program keeps for a language: $XDG_DATA_HOME/
// lexorin/User.dic for English, by default ~/.local/share/lexorin/User.dic;
// nothing without a home folder.
std::optional<std::string> userDic(const Language& language);

} // namespace cli
