// The two kinds of search: single words (crosswords, anagrams, inwords) and
// phrases of several words. Each returns the exit status.
#pragma once

#include "SearchRequest.h"

namespace cli {

int searchWords(const SearchRequest& request);
int searchPhrases(const SearchRequest& request);

} // namespace cli
