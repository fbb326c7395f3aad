// Replaces a file so that, whatever happens meanwhile (a crash, a kill, a full
// disk), it afterwards holds either its old or its new content in full: the
// new content goes to a temporary file in the same directory, is flushed to
// disk, and is then renamed over the old file.
#pragma once

#include <cstddef>
#include <string>

namespace lexorin32 {

// False, with the old file untouched, on any failure.
bool writeFileAtomically(const std::string& fileName, const void* data, std::size_t size);

} // namespace lexorin32
