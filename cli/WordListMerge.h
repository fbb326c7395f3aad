// Merges the word lists a main dictionary is compiled from: every entry of
// 1 to 32 letters A-Z of any list (in capitals), once, except the one-letter
// entries other than A, I and O. Word lists carry every letter of the alphabet
// as a word, which no puzzle wants and which would fill In-Words results.
#pragma once

#include "WordListReader.h"

#include <cstddef>
#include <string>
#include <vector>

namespace cli {

// What one list gave, line by line: every line lands in exactly one count.
struct WordListCounts
{
    std::string fileName;
    lexorin32::WordListStats read; // words, empty, too long, not letters
    std::size_t singleLetters = 0; // one-letter words other than A, I and O
    std::size_t duplicates = 0;    // already in this list or an earlier one
    std::size_t kept = 0;          // words this list added
};

class WordListMerge
{
public:
    // Reads one more list; false when it cannot be read.
    bool add(const std::string& fileName);

    // Ascending, each once.
    const std::vector<std::string>& words() const { return m_words; }
    const std::vector<WordListCounts>& counts() const { return m_counts; }

private:
    std::vector<std::string> m_words;
    std::vector<WordListCounts> m_counts;
};

} // namespace cli
