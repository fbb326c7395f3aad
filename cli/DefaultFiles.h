// Where lexorin-dict looks for the dictionaries when no option names them: the
// same files the program reads, so both find the same words.
#pragma once

#include <optional>
#include <string>

namespace cli {

// The installed main dictionary, found relative to this executable (so a
// staged or moved installation finds its own).
std::string installedMainDic();
// The user dictionary the program keeps: $XDG_DATA_HOME/lexorin/User.dic, by
// default ~/.local/share/lexorin/User.dic; nothing without a home folder.
std::optional<std::string> userDic();

} // namespace cli
