// The three search modes and what belongs to each: its number is the index of
// its option button in Search_Mode, top to bottom.
#pragma once

#include <QString>

struct MainForm;

enum SearchMode
{
    CrosswordsMode = 0,
    AnagramsMode = 1,
    InWordsMode = 2,
};

inline constexpr int searchModeCount = 3;

struct SearchModeTexts
{
    QString selectedStatus; // status bar text when the mode is selected
    QString pictureFile;    // example picture, by bare file name
    QString tooManyHint;    // appended to the too-many-words message
    QString pictureText;    // what the example picture shows, for screen readers
};

// The texts of mode 0 to 2.
const SearchModeTexts& searchModeTexts(int mode);

// The mode of the selected option button, tested top to bottom; 2 when
// neither of the first two is selected.
int selectedSearchMode(const MainForm& form);
