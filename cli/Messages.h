// What lexorin-dict says on stderr, and the exit status that goes with it.
#pragma once

#include <string>
#include <string_view>

namespace cli {

// Bad arguments, a malformed query, an unreadable dictionary or word list.
inline constexpr int BadUsage = 2;

// Prints "lexorin-dict: MESSAGE" as one line on stderr; returns BadUsage.
int fail(const std::string& message);
// The usage text that --help prints.
std::string_view usageText();

} // namespace cli
