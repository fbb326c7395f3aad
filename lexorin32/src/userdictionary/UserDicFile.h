// "User.dic": the user dictionary as a plain text file that any editor can
// read and change: one word per line in capitals, LF line ends, ascending.
//
// Reading is lenient with hand edits: a UTF-8 byte-order mark, CRLF line ends,
// blank lines and small letters are accepted (taken as capitals), lines that
// are no word of 1 to 32 letters are skipped and duplicates dropped. A file
// without a single valid word is no user dictionary.
//
// Only a regular file of at most 8 MiB is read (MaxUserDicSize): 32,767 words
// of 32 letters with CRLF line ends take 1.1 MB, a typical 32,767 words some
// 280 KB. Anything else at the name (a FIFO, a device, a directory, a larger
// file) is refused without being read, and without blocking.
//
// Writing replaces the file atomically, through a symbolic link if the name
// is one.
#pragma once

#include "files/RegularFile.h"
#include "userdictionary/UserDictionary.h"

#include <cstddef>
#include <optional>
#include <string>

namespace lexorin32 {

inline constexpr std::size_t MaxUserDicSize = std::size_t{8} << 20;

struct UserDicContent
{
    RegularFile::Status file = RegularFile::Status::Open; // how opening the file went
    std::optional<UserDictionary> dictionary;             // nothing when no valid word was read
    bool linesSkipped = false; // some line held something that is not kept as a word
};

// The words of a "User.dic" text.
UserDicContent parseUserDic(const char* data, std::size_t size);
UserDicContent readUserDic(const std::string& fileName);
// False, leaving the old file as it was, when the file could not be written.
bool writeUserDic(const UserDictionary& dictionary, const std::string& fileName);

} // namespace lexorin32
