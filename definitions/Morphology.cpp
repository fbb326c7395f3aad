/*
 * Reduces an inflected word to base forms, reaching the word lists through the two callbacks it is
 * given. baseForms() asks for exceptions first, and any entry there settles the matter; otherwise
 * it picks the rule table for the part of speech and detach() tries it in order. Rules yield at
 * most one base, exceptions possibly several.
 */
#include "Morphology.h"

#include <algorithm>

namespace definitions {

namespace {

struct Rule
{
    std::string_view suffix;
    std::string_view ending;
};

// Order matters, since the first listed result wins. "babies" is tried as "babie" before "baby",
// and the verb "hoping" as "hope" before "hop".
constexpr Rule nounRules[] = {{"s", ""},      {"ses", "s"},   {"xes", "x"},   {"zes", "z"},
                              {"ches", "ch"}, {"shes", "sh"}, {"men", "man"}, {"ies", "y"}};
constexpr Rule verbRules[] = {{"s", ""},   {"ies", "y"}, {"es", "e"},  {"es", ""},
                              {"ed", "e"}, {"ed", ""},   {"ing", "e"}, {"ing", ""}};
constexpr Rule adjectiveRules[] = {{"er", ""}, {"est", ""}, {"er", "e"}, {"est", "e"}};

bool endsWith(std::string_view word, std::string_view suffix)
{
    return word.size() >= suffix.size() && word.substr(word.size() - suffix.size()) == suffix;
}

// `kept` is put back after the base is found and takes no part in the lookup: for "handsful" the
// stem "hands" gives "hand", which is what must be listed, and the result is "handful".
template <std::size_t N>
std::vector<std::string> detach(std::string_view stem, std::string_view kept,
                                const Rule (&rules)[N], const MorphologyLookups& lookups)
{
    for (const Rule& rule : rules) {
        if (!endsWith(stem, rule.suffix))
            continue;
        std::string base(stem.substr(0, stem.size() - rule.suffix.size()));
        base += rule.ending;
        // A word that is nothing but a suffix, such as the verb "ed", would leave an empty base,
        // which is not looked up.
        if (base != stem && !base.empty() && lookups.listed(base))
            return {base + std::string(kept)};
    }
    return {};
}

} // namespace

std::vector<std::string> baseForms(std::string_view word, PartOfSpeech pos,
                                   const MorphologyLookups& lookups)
{
    // A word on the exception list has only the bases given there; one whose
    // first base is the word itself ("gps gps") has none at all.
    std::vector<std::string> bases = lookups.exceptions(word);
    if (!bases.empty()) {
        if (bases.front() == word)
            return {};
        // The word may also stand among later bases; callers are promised bases other than the
        // word itself.
        bases.erase(std::remove(bases.begin(), bases.end(), word), bases.end());
        return bases;
    }

    switch (pos) {
    case PartOfSpeech::Noun:
        if (endsWith(word, "ful"))
            return detach(word.substr(0, word.size() - 3), "ful", nounRules, lookups);
        if (endsWith(word, "ss") || word.size() <= 2)
            return {};
        return detach(word, "", nounRules, lookups);
    case PartOfSpeech::Verb:
        return detach(word, "", verbRules, lookups);
    case PartOfSpeech::Adjective:
        return detach(word, "", adjectiveRules, lookups);
    case PartOfSpeech::Adverb:
        break;
    }
    return {};
}

} // namespace definitions
