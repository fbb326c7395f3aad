// WordNet's morphology: the base forms under which an inflected word is listed
// (GEESE under goose, LISTENED under listen). First the exception list of the
// part of speech (an irregular form and its bases, as in "geese goose"; a form
// whose first base is itself, as in "gps gps", has none); only when the word
// is not on it, the first detachment rule of that part of speech whose
// result WordNet lists (nouns: -s, -ses, -xes, -zes, -ches, -shes, -men, -ies;
// verbs: -s, -ies, -es, -ed, -ing; adjectives: -er, -est). Adverbs have only
// their exception list. A noun ending in -ful is inflected before the -ful
// (handsful: handful); nouns ending in -ss and of two letters or fewer have no
// rules.
#pragma once

#include "PartOfSpeech.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace definitions {

struct MorphologyLookups
{
    // The bases given for `word` on the part of speech's exception list.
    std::function<std::vector<std::string>(std::string_view word)> exceptions;
    // True when WordNet lists `lemma` under the part of speech.
    std::function<bool(std::string_view lemma)> listed;
};

// The base forms of `word` (a lemma: lower case, '_' for blanks), without the
// word itself, in WordNet's order.
std::vector<std::string> baseForms(std::string_view word, PartOfSpeech pos,
                                   const MorphologyLookups& lookups);

} // namespace definitions
