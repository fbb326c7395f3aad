// The words a grid may take from a main and a user dictionary, indexed for a
// grid session (GridSession.h): every entry of the wanted lengths that the
// options keep, a word of both dictionaries once, as a user word.
#pragma once

#include "grid/GridSession.h"
#include "grid/WordIndex.h"
#include "matching/Dictionary.h"

#include <vector>

namespace lexorin32 {

// wanted[n]: whether words of n letters are wanted (2 to 32).
WordIndex gatherGridWords(const Dictionary& main, const Dictionary* user,
                          const GridWordOptions& options, const std::vector<bool>& wanted);

} // namespace lexorin32
