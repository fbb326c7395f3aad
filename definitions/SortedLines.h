// Finding a line in a file whose lines are sorted by their first field, as
// WordNet's index files (index.noun, ...) and exception lists (noun.exc, ...)
// are: lines end in '\n'; the first field runs up to the first blank; the order
// is that of the bytes (unsigned), a shorter field before a longer one it
// begins. The licence lines at the top of the index files start with a blank,
// so they sort first and never match a word.
//
// A key may stand on several lines, one after the other (the exception lists
// have a few such). Unsorted or broken files give wrong answers or none, never
// a hang: each probe of the binary search narrows the byte range.
#pragma once

#include "ByteSource.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace definitions {

// Lines longer than this are cut to it when read.
inline constexpr std::size_t MaxLineLength = 64 * 1024;
// The longest first field compared in full; longer keys are never looked up.
inline constexpr std::size_t MaxKeyLength = 200;

// Reads the line starting at `offset`, without its '\n' (and a '\r' before it).
std::string readLine(ByteSource& source, std::uint64_t offset);

// The lines whose first field is `key`, in file order, at most `most` of them.
std::vector<std::string> findSortedLines(ByteSource& source, std::string_view key,
                                         std::size_t most);
// The first line whose first field is `key`, or none.
std::optional<std::string> findSortedLine(ByteSource& source, std::string_view key);

} // namespace definitions
