// The meanings of a word as text: in full for the command line, and in short
// for a tooltip and a screen reader.
#pragma once

#include "WordNet.h"

#include <string>
#include <string_view>
#include <vector>

namespace definitions {

// The word as asked for, then each part of speech with its lemma, then every
// sense numbered, with its words and its gloss:
//   geese
//     noun goose
//       1. goose: web-footed long-necked ...
//       2. fathead, goof, ...: a man who is a stupid incompetent fool
std::string fullText(std::string_view word, const std::vector<Meaning>& meanings);

// Each part of speech (with the lemma when it is not `word` itself) and the
// definitions of its first three senses, without the examples; a line says
// how many more there are. Empty when there are no meanings.
std::string shortText(std::string_view word, const std::vector<Meaning>& meanings);

} // namespace definitions
