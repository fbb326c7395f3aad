// Replaces a file so that, whatever happens meanwhile (a crash, a kill, a full
// disk), it afterwards holds either its old or its new content in full: the
// new content goes to a temporary file ".NAME.lexorin-XXXXXX" in the same
// directory, is flushed to disk, and is then renamed over the old file.
//
// A symbolic link is written through: the file it points to is replaced (in
// its own directory) and the link stays. Temporary files that an earlier,
// killed write left behind are removed; one still being written is locked by
// its writer and kept.
#pragma once

#include <cstddef>
#include <string>

namespace lexorin32 {

// False, with the old file untouched, on any failure; also when the name
// leads (through links) to anything but a regular file or nothing. Then
// `error`, when given, receives why, as an errno value.
bool writeFileAtomically(const std::string& fileName, const void* data, std::size_t size,
                         int* error = nullptr);

// Removes what killed writes of the file left behind, as a write does first;
// for a reader that may be the first to come after such a write.
void removeStaleTemporaries(const std::string& fileName);

} // namespace lexorin32
