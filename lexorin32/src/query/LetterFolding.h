// Folding written letters to the capitals A-Z that every dictionary entry and
// query is made of, by the spelling rules of crosswords: a Latin letter with a
// diacritic becomes its base letter (É to E, ñ to N, Å to A, ç to C), Æ and
// Œ become AE and OE, ß becomes SS; German crosswords write Ä, Ö and Ü as AE,
// OE and UE. Small letters become capitals. Text in decomposed form folds as
// its precomposed form does: the combining diacritics after a letter belong to
// it (A and U+0308 are Ä, so AE in German); a combining diacritic with no
// letter before it has no folding. Every other character, ø, ð, ł, a digit or
// a blank among them, has no folding either.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace lexorin32 {

enum class Folding
{
    BaseLetters, // English and most languages
    German,      // umlauts as two letters
};

struct FoldedCharacter
{
    char letters[2] = {};   // the capitals it folds to
    std::size_t count = 0;  // how many of them: 0 (no folding), 1 or 2
    std::size_t bytes = 1;  // the UTF-8 bytes it took, its combining diacritics included
    char32_t codePoint = 0; // what it was, composed; U+FFFD for bytes that are no UTF-8
    bool folds = false;     // false: no letter, or no UTF-8 at all
    bool validUtf8 = true;  // false: a byte that starts no UTF-8 character
};

// The character of UTF-8 `text` that starts at `at` (< text.size()), with the
// combining diacritics that follow it when it is a letter.
FoldedCharacter foldCharacter(std::string_view text, std::size_t at, Folding folding);

// U+0300 to U+036F, the diacritics that decomposed Latin letters are written with.
inline bool isCombiningDiacritic(char32_t c)
{
    return c >= 0x300 && c <= 0x36F;
}

// The capitals all of `text` folds to; nothing when any character has no folding.
std::optional<std::string> foldLetters(std::string_view text, Folding folding);

} // namespace lexorin32
