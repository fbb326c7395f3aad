// The languages lexorin-dict has main dictionaries for, chosen by --language
// or LEXORIN_LANGUAGE (English by default), and the crossword rules each
// compiles its word lists by.
#pragma once

#include "query/LetterFolding.h"

#include <span>
#include <string>
#include <string_view>

namespace cli {

struct Language
{
    std::string_view code; // as --language takes it: en, fr, de, ...
    std::string_view name; // in the language itself
    lexorin32::Folding folding;
    // English lists mark names by their capital and carry the one-letter words
    // A, I and O; the other lists capitalise nouns and keep 2 to 32 letters.
    bool english = false;
};

std::span<const Language> languages();
const Language& english();
// The language of a code; nothing for an unknown code.
const Language* findLanguage(std::string_view code);
// The language LEXORIN_LANGUAGE names when it is set and not empty, else English.
// Nothing when it names no language.
const Language* environmentLanguage();
// "en, fr, de" for a message.
std::string codesOf(std::span<const Language* const> list);

} // namespace cli
