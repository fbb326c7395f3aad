// One line of a word list that "build" compiles: an entry, written in any case
// and with accents (folded to capitals A-Z), optionally followed by ";SCORE",
// an integer from 0 to 100 as in the scored lists of crossword tools
// ("café;80"). In a list of phrases the entry may be several words, joined by
// blanks or underscores, with hyphens, apostrophes and full stops among them
// ("at_home", "jack-o'-lantern"): they are written together (ATHOME).
//
// A line is read in parts of any size, so that one of any length takes no
// more memory than a short one and is judged as a short one would be: a
// malformed score, a character that is no letter, or too many letters.
#pragma once

#include "format/EntryInfo.h"
#include "query/LetterFolding.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace cli {

struct ListLine
{
    enum class Kind
    {
        Entry,
        NotLetters, // a character that folds to no letter (or nothing but a score)
        TooLong,    // more than 32 letters
        BadScore,   // ";" followed by anything but an integer from 0 to 100
    };
    Kind kind = Kind::NotLetters;
    std::string entry;                 // folded capitals, for an Entry
    std::optional<std::uint8_t> score; // when the line gives one
    bool capitalised = false;          // begins with a capital letter
    bool hasSmallLetter = false;       // holds a small letter anywhere
    bool severalWords = false;         // a phrase: a blank or underscore between its letters
};

class ListLineParser
{
public:
    ListLineParser(lexorin32::Folding folding, bool phrase) : m_folding(folding), m_phrase(phrase)
    {}

    // The next part of the line, cut anywhere.
    void feed(std::string_view part);
    // The line whose parts were fed; the parser then starts a new line.
    ListLine finish();

private:
    void endCodePoint();
    void endCharacter();

    lexorin32::Folding m_folding;
    bool m_phrase;
    std::string m_codePoint; // the bytes of a code point not yet complete
    // The character being read and the first diacritic after it; the ones
    // after that change nothing of its folding and are not kept.
    std::string m_character;
    bool m_diacriticKept = false;
    bool m_wordBreak = false;  // a blank or underscore since the last letter
    std::size_t m_letters = 0; // of the entry, counted beyond the 32 it may hold
    bool m_notLetters = false; // the entry holds a character that folds to no letter
    std::size_t m_semicolons = 0;
    std::string m_scoreText; // what follows the last ";", its first 4 bytes
    ListLine m_line;
};

} // namespace cli
