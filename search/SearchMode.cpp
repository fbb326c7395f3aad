/*
 * Maps a mode number to its fixed texts, and the state of the option buttons back to a mode
 * number.
 */
#include "SearchMode.h"

#include "MainForm.h"

#include <QRadioButton>

#include <array>

const SearchModeTexts& searchModeTexts(int mode)
{
    // Built on the first call and kept until the program ends, so returned references stay valid.
    // Entries are found by position and must follow the order of the SearchMode values.
    static const std::array<SearchModeTexts, searchModeCount> texts{{
        {QStringLiteral("CROSSWORDS search mode selected!"), QStringLiteral("Crosswords.bmp"),
         QStringLiteral("  Enter more known characters and less wildcard characters (?)."),
         QStringLiteral("The pattern A?O?? in a crossword, filled in as AMONG")},
        {QStringLiteral("ANAGRAMS search mode selected!"), QStringLiteral("Anagrams.bmp"),
         QString(), QStringLiteral("The letters of LISTEN rearranged into SILENT")},
        {QStringLiteral("IN-WORDS search mode selected!"), QStringLiteral("InWords.bmp"),
         QStringLiteral("  Enter less characters."),
         QStringLiteral("The shorter words GEM and TIN taken out of MELTING")},
    }};
    // at() throws std::out_of_range for 3 or more, and for a negative mode, which the cast turns
    // into a huge index.
    return texts.at(static_cast<std::size_t>(mode));
}

int selectedSearchMode(const MainForm& form)
{
    if (form.Search_Mode[0]->isChecked())
        return CrosswordsMode;
    if (form.Search_Mode[1]->isChecked())
        return AnagramsMode;
    return InWordsMode;
}
