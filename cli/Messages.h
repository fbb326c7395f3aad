// What lexorin-dict says on stderr, and the exit status that goes with it.
#pragma once

#include <string>
#include <string_view>

namespace cli {

// The exit statuses of every command. 0 is success (for search also when
// nothing fits).
// Nothing found where a command reports that: define knows no word given, a
// grid has no fill.
inline constexpr int NothingFound = 1;
// Bad arguments, malformed input, an unreadable dictionary, word list or file.
inline constexpr int BadUsage = 2;
// The output could not be written.
inline constexpr int OutputFailed = 3;
// fill gave up when its time ran out.
inline constexpr int TimedOut = 4;

// Prints "lexorin-dict: MESSAGE" as one line on stderr (the name the program
// was started by, in fact: another program of these dictionaries says its own).
void say(const std::string& message);
// The same; returns BadUsage.
int fail(const std::string& message);
// "unknown option 'NAME' (see lexorin-dict --help)"
std::string unknownOption(std::string_view name);
// A value as a message echoes it (a word, a file name, a query): cut after 200
// characters, marked with "…", and each byte that is no printable character
// of valid UTF-8 written as \xNN, so that the message stays one readable line.
std::string shown(std::string_view value);
// The usage text that --help prints.
std::string_view usageText();

} // namespace cli
