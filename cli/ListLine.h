// One line of a word list that "build" compiles: an entry, written in any case
// and with accents (folded to capitals A-Z), optionally followed by ";SCORE",
// an integer from 0 to 100 as in the scored lists of crossword tools
// ("café;80"). In a list of phrases the entry may be several words, joined by
// blanks or underscores, with hyphens, apostrophes and full stops among them
// ("at_home", "jack-o'-lantern"): they are written together (ATHOME).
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
};

ListLine parseListLine(std::string_view line, lexorin32::Folding folding, bool phrase);

} // namespace cli
