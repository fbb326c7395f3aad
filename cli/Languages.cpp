/*
 * Holds the fixed table of languages and settles the default one: the code set for the run comes
 * first, then the environment variable, then English. Lookups return pointers into the table,
 * which callers may keep for the whole run.
 */
#include "Languages.h"

#include <cstdlib>
#include <optional>

namespace cli {

namespace {

using lexorin32::Folding;

// The English row must stay first, since english() returns table[0].
constexpr Language table[] = {
    {"en", "English", Folding::BaseLetters, true},
    {"fr", "Français", Folding::BaseLetters},
    {"de", "Deutsch", Folding::German},
    {"it", "Italiano", Folding::BaseLetters},
    {"es", "Español", Folding::BaseLetters},
    {"pt", "Português", Folding::BaseLetters},
    {"nl", "Nederlands", Folding::BaseLetters},
};

std::optional<std::string> runLanguage; // --language before the command

} // namespace

void setRunLanguage(std::string_view code)
{
    runLanguage = std::string(code);
}

std::string defaultLanguageCode()
{
    // Tested for being set, not for being non-empty: an empty run code still hides the environment
    // variable and leads to English.
    if (runLanguage)
        return *runLanguage;
    const char* code = std::getenv("LEXORIN_LANGUAGE");
    return code ? code : "";
}

std::string_view defaultLanguageOrigin()
{
    return runLanguage ? "" : " (LEXORIN_LANGUAGE)";
}

std::span<const Language> languages()
{
    return table;
}

const Language& english()
{
    return table[0];
}

// The match is exact, so "EN" is not found.
const Language* findLanguage(std::string_view code)
{
    for (const Language& language : table)
        if (language.code == code)
            return &language;
    return nullptr;
}

const Language* environmentLanguage()
{
    const std::string code = defaultLanguageCode();
    if (code.empty())
        return &english();
    return findLanguage(code);
}

std::string codesOf(std::span<const Language* const> list)
{
    std::string codes;
    for (const Language* language : list)
        codes += (codes.empty() ? "" : ", ") + std::string(language->code);
    return codes.empty() ? "none" : codes;
}

} // namespace cli
