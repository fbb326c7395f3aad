// Folding written letters to the capitals A-Z of crossword spelling.
#include "query/LetterFolding.h"

#include <gtest/gtest.h>

namespace {

using lexorin32::Folding;

struct Case
{
    const char* text;
    Folding folding;
    const char* folded; // nullptr: does not fold
};

const Case cases[] = {
    {"among", Folding::BaseLetters, "AMONG"},
    {"café", Folding::BaseLetters, "CAFE"},
    {"épée", Folding::BaseLetters, "EPEE"},
    {"Ångström", Folding::BaseLetters, "ANGSTROM"},
    {"señor", Folding::BaseLetters, "SENOR"},
    {"façade", Folding::BaseLetters, "FACADE"},
    {"Übermensch", Folding::BaseLetters, "UBERMENSCH"},
    {"encyclopædia", Folding::BaseLetters, "ENCYCLOPAEDIA"},
    {"Œuvre", Folding::BaseLetters, "OEUVRE"},
    {"Straße", Folding::BaseLetters, "STRASSE"},
    {"Mädchen", Folding::German, "MAEDCHEN"},
    {"Öl", Folding::German, "OEL"},
    {"Übel", Folding::German, "UEBEL"},
    {"Straße", Folding::German, "STRASSE"},
    {"Crème", Folding::German, "CREME"},
    {"Łódź", Folding::BaseLetters, nullptr}, // ł has no base letter
    {"smørrebrød", Folding::BaseLetters, nullptr},
    {"Þórr", Folding::BaseLetters, nullptr},
    {"it's", Folding::BaseLetters, nullptr},
    {"x-ray", Folding::BaseLetters, nullptr},
    {"4x4", Folding::BaseLetters, nullptr},
    {"two words", Folding::BaseLetters, nullptr},
    {"cafe\xCC\x81", Folding::BaseLetters, "CAFE"}, // decomposed: e and a combining acute
    // Decomposed letters fold as their precomposed forms: a and U+0308 are ä.
    {"Ma\xCC\x88"
     "dchen",
     Folding::German, "MAEDCHEN"},
    {"U\xCC\x88"
     "ber",
     Folding::German, "UEBER"},
    {"O\xCC\x88l", Folding::German, "OEL"},
    {"Ma\xCC\x88"
     "dchen",
     Folding::BaseLetters, "MADCHEN"},
    {"Cre\xCC\x80me", Folding::German, "CREME"},
    {"A\xCC\x81\xCC\x88", Folding::German, "A"},  // Á first: no Ä
    {"A\xCC\x88\xCC\x81", Folding::German, "AE"}, // Ä, then an acute
    {"\xC3\x84\xCC\x88", Folding::German, "AE"},  // Ä and one more diaeresis
    {"\xC3\x86\xCC\x81", Folding::BaseLetters, "AE"},
    {"\xCC\x88"
     "A",
     Folding::German, nullptr}, // a diacritic with no letter before it
    {"1\xCC\x88", Folding::German, nullptr},
    {"\xC3\xB8\xCC\x81", Folding::BaseLetters, nullptr}, // ø has no folding, nor its accent
    {"caf\xC3", Folding::BaseLetters, nullptr},          // cut off in the middle of é
    {"caf\xA9", Folding::BaseLetters, nullptr},          // a stray continuation byte
    {"\xC1\x81", Folding::BaseLetters, nullptr},         // an overlong A
    {"\xED\xA0\x80", Folding::BaseLetters, nullptr},     // a surrogate
    {"", Folding::BaseLetters, ""},
};

TEST(LetterFolding, FoldsByTheRulesOfEachLanguage)
{
    for (const Case& c : cases) {
        const auto folded = lexorin32::foldLetters(c.text, c.folding);
        if (c.folded == nullptr)
            EXPECT_FALSE(folded.has_value()) << c.text << " gave " << folded.value_or("");
        else
            EXPECT_EQ(folded.value_or("(none)"), c.folded) << c.text;
    }
}

TEST(LetterFolding, TellsWhatACharacterWasAndHowLongItIs)
{
    struct Character
    {
        std::string text;
        std::size_t at;
        Folding folding;
        const char* letters; // nullptr: no folding
        std::size_t bytes;
        char32_t codePoint;
        bool validUtf8;
    };
    const std::string decomposed = "u\xCC\x88\xCC\x81x\xCC\x88";
    const Character characters[] = {
        {"Æø\xFF", 0, Folding::BaseLetters, "AE", 2, U'Æ', true},
        {"Æø\xFF", 2, Folding::BaseLetters, nullptr, 2, U'ø', true},
        {"Æø\xFF", 4, Folding::BaseLetters, nullptr, 1, U'\uFFFD', false},
        // A letter takes the diacritics after it; a diacritic alone is no letter.
        {decomposed, 0, Folding::German, "UE", 5, U'ü', true},
        {decomposed, 5, Folding::German, "X", 3, U'x', true},
        {decomposed, 6, Folding::German, nullptr, 2, U'\u0308', true},
    };
    for (const Character& c : characters) {
        const auto f = lexorin32::foldCharacter(c.text, c.at, c.folding);
        EXPECT_EQ(f.folds, c.letters != nullptr) << c.text << " at " << c.at;
        EXPECT_EQ(std::string(f.letters, f.count), c.letters ? c.letters : "") << c.text;
        EXPECT_EQ(f.bytes, c.bytes) << c.text << " at " << c.at;
        EXPECT_EQ(f.codePoint, c.codePoint) << c.text << " at " << c.at;
        EXPECT_EQ(f.validUtf8, c.validUtf8) << c.text << " at " << c.at;
    }
}

} // namespace
