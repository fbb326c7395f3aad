// One dictionary engine: the main dictionary (0, read only, a compiled
// "Main.Dic"), the user dictionary (1, a plain-text "User.dic") and one read
// position shared by listing and searching. The Dict_ functions of Lexorin32.h
// work on one process-wide Engine; tests and tools create their own.
//
// Reading: start(d) puts the position in front of dictionary d's first word.
// nextWord() and the three searches then return, one per call, the next word
// after the position that they select, in ascending order, and move the
// position onto it; the empty text once none is left. A search continues from
// wherever the previous call (of any kind) stopped, and a whole enumeration
// costs time in proportion to the words looked at, never that much per call.
// Changing a dictionary in the middle of an enumeration is safe: reading goes
// on after the last word returned.
//
// Input of any kind is answered without harm: a text that is no valid word or
// query gives "no match", 0 or no change, as does a selector other than 0 or 1.
#pragma once

#include "Lexorin32.h"

#include <cstdint>
#include <memory>
#include <string>

namespace lexorin32 {

class LEXORIN32_API Engine
{
public:
    static constexpr std::uint8_t MainDictionary = 0;
    static constexpr std::uint8_t UserDictionary = 1;

    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Replaces the dictionary by the file's words; 0, with nothing changed, when
    // the file is missing, no regular file, too large, invalid or (user
    // dictionary) holds no valid word. Never blocks on what the name points to.
    // Loading the user dictionary also removes the temporary files that saves
    // of the same file, killed before they were done, left beside it.
    std::int16_t load(std::uint8_t dictionary, const std::string& fileName);
    // What the last load() of the dictionary found in its file: one of the
    // Dict_File_ values of Lexorin32.h; Dict_File_Missing before any load and
    // for an unknown selector.
    std::int16_t fileState(std::uint8_t dictionary) const;
    // Makes the user dictionary an empty one; 0 for the read-only main dictionary.
    std::uint8_t create(std::uint8_t dictionary);
    void start(std::uint8_t dictionary);
    std::string nextWord();
    std::string searchCrosswords(const std::string& pattern);
    std::string searchAnagrams(const std::string& letters);
    std::string searchInwords(const std::string& letters);
    std::int16_t wordExists(std::uint8_t dictionary, const std::string& word) const;
    // Dict_Word_Score, Dict_Word_Kind and Dict_Is_Scored of Lexorin32.h.
    std::int16_t wordScore(std::uint8_t dictionary, const std::string& word) const;
    std::int16_t wordKind(std::uint8_t dictionary, const std::string& word) const;
    std::int16_t isScored(std::uint8_t dictionary) const;
    // Only the user dictionary changes; 0 for a text that is not 1 to 32 capitals
    // A-Z, a word already there (add) or not there (delete).
    std::int16_t addWord(std::uint8_t dictionary, const std::string& word);
    std::int16_t deleteWord(std::uint8_t dictionary, const std::string& word);
    void clear(std::uint8_t dictionary);
    std::int32_t countWords(std::uint8_t dictionary) const;
    // Writes the user dictionary atomically (through a symbolic link, to the
    // file it points to); 0, leaving the old file as it was, when it could not
    // be written or when the dictionary is empty (a stored user dictionary
    // always has words).
    std::int16_t save(std::uint8_t dictionary, const std::string& fileName) const;
    void release(std::uint8_t dictionary);

private:
    struct State;
    std::unique_ptr<State> d;
};

} // namespace lexorin32
