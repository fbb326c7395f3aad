// Merges the word lists a main dictionary is compiled from, by the rules of
// its language (Languages.h). Every entry of 1 to 32 letters of any list,
// folded to capitals A-Z by the language's folding, is taken once, except the
// one-letter entries other than A, I and O (in other languages than English
// all one-letter entries): word lists carry every letter of the alphabet as a
// word, which no puzzle wants and which would fill In-Words results. Lists of phrases add the
// multi-word entries that are no word of the other lists.
//
// An entry's score is the one the last scored line that spells it gives (so
// a list given later overrides one given earlier), or 50 when no line scores
// it. A word is a name when every line that spells it begins with a capital
// letter; a list without a single small letter (one in capitals) tells
// nothing of names, and phrases are never names. An entry of a list of
// phrases is multi-word unless some line spells it as one word. Outside English nothing is
// a name: German capitalises every noun.
//
// Lists of offensive entries flag those of their entries that the other lists
// hold; they add no entry.
#pragma once

#include "Languages.h"
#include "ListLine.h"

#include "files/WordListReader.h"
#include "format/EntryInfo.h"
#include "query/LetterFolding.h"

#include <cstddef>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace cli {

// What one list gave, line by line: every line lands in exactly one count.
struct WordListCounts
{
    std::string fileName;
    bool phrases = false;
    lexorin32::WordListStats read; // bytes, empty lines and lines too long to read
    std::size_t notLetters = 0;    // a character that folds to no letter
    std::size_t tooLong = 0;       // more than 32 letters
    std::size_t badScores = 0;     // a malformed or out-of-range score
    std::size_t singleLetters = 0; // one-letter words (in English: other than A, I and O)
    std::size_t duplicates = 0;    // already in this list or an earlier one
    std::size_t kept = 0;          // entries this list added
    std::size_t scores = 0;        // lines that gave a score

    std::size_t lines() const
    {
        return read.empty + read.tooLong + notLetters + tooLong + badScores + singleLetters +
               duplicates + kept;
    }
};

// The entries merged, ascending, each with its info.
struct MergedEntries
{
    std::vector<std::string> words;
    std::vector<lexorin32::EntryInfo> infos;
    bool scored = false; // some line gave a score
};

class WordListMerge
{
public:
    explicit WordListMerge(const Language& language = english()) : m_language(language) {}

    // Reads one more list (of phrases when `phrases`); false when it cannot be read.
    bool add(const std::string& fileName, bool phrases = false);
    // Reads a list of offensive entries; false when it cannot be read.
    bool addOffensive(const std::string& fileName);
    // The entries of all lists read; completes the counts of the lists of phrases.
    MergedEntries finish();
    // How many entries the lists of offensive entries flagged, once finished.
    std::size_t offensiveFlagged() const { return m_offensiveFlagged; }

    const std::vector<WordListCounts>& counts() const { return m_counts; }

private:
    struct Entry
    {
        bool word = false;          // in a list of words
        bool capitalOnly = true;    // every line of a list with small letters began with a capital
        bool caseSeen = false;      // some such line spells it
        std::size_t phraseList = 0; // 1 + the list of phrases that brought it, 0 for none
        bool oneWord = false;       // a line of a list of phrases spells it as one word
        bool hasScore = false;
        std::uint8_t score = lexorin32::DefaultScore;
        // A phrase's own score, which a word spelled the same does not take.
        std::uint8_t phraseScore = lexorin32::DefaultScore;
    };

    const Language& m_language;
    std::unordered_map<std::string, Entry> m_entries;
    std::vector<WordListCounts> m_counts;
    std::unordered_set<std::string> m_offensive;
    std::size_t m_offensiveFlagged = 0;
    bool m_scored = false;
};

} // namespace cli
