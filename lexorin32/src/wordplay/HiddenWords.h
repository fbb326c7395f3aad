// The runs of a phrase's letters that could be words hidden in it, as
// cryptic clues hide them: every run of minLength to maxLength consecutive
// letters, read across the phrase's blanks and punctuation, forwards and,
// when asked, backwards too. Each text comes once, forwards when it can be
// read so; a run that spells a whole word of the phrase is left out: it is
// not hidden.
#pragma once

#include "query/LetterFolding.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace lexorin32 {

struct HiddenRun
{
    std::string letters; // capitals
    bool reversed = false;
};

// The phrase's letters folded as queries are (accents off, capitals), its
// words split wherever a character is no letter.
std::vector<HiddenRun> hiddenRuns(std::string_view phrase, Folding folding, std::size_t minLength,
                                  std::size_t maxLength, bool backwards);

} // namespace lexorin32
