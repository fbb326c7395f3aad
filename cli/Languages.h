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
// --language before the command: the default of the whole run, in place of
// LEXORIN_LANGUAGE.
void setRunLanguage(std::string_view code);
// The code of the default language: that of --language before the command,
// else LEXORIN_LANGUAGE's; empty when neither is given.
std::string defaultLanguageCode();
// What gave it, for a message that refuses it: " (LEXORIN_LANGUAGE)", or
// nothing for the option, which the user sees in the command itself.
std::string_view defaultLanguageOrigin();
// The language of defaultLanguageCode() when it is not empty, else English.
// Nothing when it names no language.
const Language* environmentLanguage();
// "en, fr, de" for a message.
std::string codesOf(std::span<const Language* const> list);

} // namespace cli
