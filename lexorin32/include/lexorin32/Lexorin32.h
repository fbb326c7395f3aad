// Lexorin32: the dictionary engine. Holds two dictionaries (0 = main, read only;
// 1 = user) and one read position shared by listing and searching.
//
// The Dict_ functions below are the library's public face: they work on one
// process-wide engine. Tests that need independent engines use lexorin32::Engine
// (Engine.h), which offers the same operations.
#pragma once

#include <cstdint>
#include <string>

#if defined(LEXORIN32_BUILDING)
#define LEXORIN32_API __attribute__((visibility("default")))
#else
#define LEXORIN32_API
#endif

// Loads a dictionary from a file (selector 0: compiled "Main.Dic"; selector 1: the
// plain-text "User.dic"). Returns 0 when nothing was loaded. Loading "User.dic"
// removes the temporary files that killed saves of it left beside it.
LEXORIN32_API std::int16_t Dict_Load(std::uint8_t dictionary, const std::string& fileName);
// What the last Dict_Load of the dictionary found in its file, so that a caller
// can keep what it could not take in (none of this changes the file):
inline constexpr std::int16_t Dict_File_Missing = 0; // nothing there (or not loaded yet)
// There, but not read: no regular file (a directory, FIFO, device), not
// readable, or larger than any such dictionary.
inline constexpr std::int16_t Dict_File_Unusable = 1;
inline constexpr std::int16_t Dict_File_Invalid = 2;       // read, but no dictionary
inline constexpr std::int16_t Dict_File_Lines_Skipped = 3; // loaded, some lines left out
inline constexpr std::int16_t Dict_File_Loaded = 4;        // loaded, nothing left out
LEXORIN32_API std::int16_t Dict_File_State(std::uint8_t dictionary);
// Starts an empty user dictionary (selector 1). Returns 0 on failure and for the
// read-only main dictionary.
LEXORIN32_API std::uint8_t Dict_Create(std::uint8_t dictionary);
// Puts the read position in front of the dictionary's first word.
LEXORIN32_API void Dict_Start(std::uint8_t dictionary);
// The next word of the dictionary last started; empty after the last.
LEXORIN32_API std::string Dict_Get_Word();
// The next matching word after the previous result; empty when none is left.
LEXORIN32_API std::string Dict_Search_Crosswords(const std::string& pattern);
LEXORIN32_API std::string Dict_Search_Anagrams(const std::string& letters);
LEXORIN32_API std::string Dict_Search_Inwords(const std::string& letters);
// Non-zero when the word is in the dictionary.
LEXORIN32_API std::int16_t Dict_Word_Exist(std::uint8_t dictionary, const std::string& word);
// How common a word of the dictionary is: 0 to 100, higher is more common, as
// in the scored word lists of crossword tools; -1 when the word is not there.
// The user put the words of the user dictionary there: they score 100.
LEXORIN32_API std::int16_t Dict_Word_Score(std::uint8_t dictionary, const std::string& word);
// What kind of entry a word of the dictionary is: the sum of the Dict_Kind_
// values that apply, 0 for a plain word (and for a word not there).
inline constexpr std::int16_t Dict_Kind_Name = 1;      // a proper name or abbreviation
inline constexpr std::int16_t Dict_Kind_Multiword = 2; // several words written together
inline constexpr std::int16_t Dict_Kind_Offensive = 4; // obscene, vulgar or a slur
LEXORIN32_API std::int16_t Dict_Word_Kind(std::uint8_t dictionary, const std::string& word);
// Non-zero when the dictionary's scores tell common words from rare ones: a
// main dictionary built from at least one scored list. A main dictionary of
// the older format without scores, and the user dictionary, give 0.
LEXORIN32_API std::int16_t Dict_Is_Scored(std::uint8_t dictionary);
LEXORIN32_API std::int16_t Dict_Add_Word(std::uint8_t dictionary, const std::string& word);
LEXORIN32_API std::int16_t Dict_Delete_Word(std::uint8_t dictionary, const std::string& word);
LEXORIN32_API void Dict_Empty(std::uint8_t dictionary);
LEXORIN32_API std::int32_t Dict_Count_Words(std::uint8_t dictionary);
// Writes the user dictionary to a file, atomically. Returns 0 when it was not
// written (also when it is empty: a stored user dictionary always has words).
LEXORIN32_API std::int16_t Dict_Save(std::uint8_t dictionary, const std::string& fileName);
// Releases the dictionary.
LEXORIN32_API void Dict_Delete(std::uint8_t dictionary);
