// How common an entry of the dictionaries is and what kind of entry it is, as
// the window tells the user: the one place that decides it from the engine.
#pragma once

#include <optional>
#include <string>

class DictEngine;

struct EntryRating
{
    enum Kind
    {
        Word,
        Name,   // a proper name or abbreviation
        Phrase, // several words written together (ATHOME)
    };
    // 0 to 100, higher is more common.
    int score = 0;
    Kind kind = Word;
    // In the user dictionary, whether or not the main dictionary has it too:
    // the user put it there.
    bool userWord = false;
};

// True when the main dictionary's scores say something: it was built from at
// least one scored list. A dictionary of the older format has no scores.
bool mainDictionaryScored(DictEngine& engine);

// What the dictionaries hold of `word`; nothing when neither has it.
std::optional<EntryRating> rateEntry(DictEngine& engine, const std::string& word);
