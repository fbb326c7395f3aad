// "User.dic": the user dictionary as a plain text file that any editor can
// read and change: one word per line in capitals, LF line ends, ascending.
//
// Reading is lenient with hand edits: CRLF line ends, blank lines and small
// letters are accepted (taken as capitals), lines that are no word of 1 to 32
// letters are skipped and duplicates dropped. A file without a single valid
// word is no user dictionary. Writing replaces the file atomically.
#pragma once

#include "UserDictionary.h"

#include <optional>
#include <string>

namespace lexorin32 {

// The words of a "User.dic" text; nothing when it holds no valid word.
std::optional<UserDictionary> parseUserDic(const char* data, std::size_t size);
// Nothing when the file is missing, unreadable or holds no valid word.
std::optional<UserDictionary> readUserDic(const std::string& fileName);
// False, leaving the old file as it was, when the file could not be written.
bool writeUserDic(const UserDictionary& dictionary, const std::string& fileName);

} // namespace lexorin32
