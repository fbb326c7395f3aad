// The words a grid's slots may take: those of both dictionaries with the
// lengths of its open slots, scored, less what the request's options leave out
// (and the offensive entries, unless the request allows them).
#pragma once

#include "GridInput.h"
#include "GridRequest.h"

#include "grid/WordIndex.h"

#include <string>
#include <variant>

namespace cli {

// The words, or why a dictionary cannot be read.
std::variant<lexorin32::WordIndex, std::string> gridWords(const GridRequest& request,
                                                          const GridFile& file);

} // namespace cli
