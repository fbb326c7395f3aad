// What the Debian packages say of how much an entry is used, read for the
// main dictionary's scores (score-weights.txt tells how it is weighed), and
// WordNet's marks of offensive senses. Every entry is folded to capitals A-Z
// (WordNet's lemmas with their blanks, hyphens, apostrophes and full stops
// left out).
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace dictionary {

// The capitals a lemma or line stands for, without its separators; nothing
// when some character folds to no letter.
std::optional<std::string> entryOf(std::string_view text);

// SCOWL (package scowl): per entry the smallest size of a list that spells it
// (the lists of hacker jargon and roman numerals and lines with an apostrophe
// aside), and the entries of its lists of proper names.
struct ScowlLists
{
    std::unordered_map<std::string, int> smallestSize;
    std::unordered_set<std::string> properNames;
    // False when the folder holds no list.
    bool read(const std::string& directory);
};

// One inflection's lemma: its entry, the part of speech and how often that
// part's senses of the lemma were tagged.
struct Lemma
{
    std::string entry;
    char partOfSpeech = 'n';
    long tagged = 0;
};

// WordNet (package wordnet-base).
struct WordNetEvidence
{
    // Times the sense-tagged corpus saw each entry (cntlist.rev), all senses.
    std::unordered_map<std::string, long> tagged;
    // The same per entry and part of speech: n, v, a (with satellites), r.
    std::map<std::pair<std::string, char>, long> taggedAs;
    // How often each word (a run of the letters A-Z, capitalised) stands in
    // the running text of the glosses: the definitions and their examples.
    std::unordered_map<std::string, long> glossWords;
    // Entries that name an instance (Paris, Lincoln): words of a synset with
    // an instance hypernym.
    std::unordered_set<std::string> instances;
    // The collocations seen in the tagged corpus (a tagged-sense count above 0
    // in some index file), of 2 to 32 letters: entry -> the lemma as WordNet
    // writes it (at_home), for the list of phrases that `build` reads.
    std::map<std::string, std::string> phrases;
    // Entries every sense of which is marked obscene, vulgar, an ethnic slur
    // or disparaging.
    std::unordered_set<std::string> offensive;
    // Every lemma of each part of speech, and the noun and verb exception
    // lists (inflection -> lemmas).
    std::unordered_map<char, std::unordered_set<std::string>> lemmas;
    std::map<std::pair<std::string, char>, std::vector<std::string>> exceptions;

    // False, with `failed` naming the file, when a file cannot be read.
    bool read(const std::string& directory, std::string& failed);
    // The lemmas WordNet's morphology makes of a word as a noun or a verb.
    std::vector<Lemma> lemmasOf(const std::string& word) const;
};

// The Festival lexicons: counts of words in the Wall Street Journal
// (festlex-poslex) and the words the CMU pronouncing dictionary knows
// (festlex-cmu).
struct FestivalLexicons
{
    std::unordered_map<std::string, double> wsjCount;
    std::unordered_set<std::string> pronounced;
    bool readPosLex(const std::string& fileName);
    bool readCmu(const std::string& fileName);
};

} // namespace dictionary
