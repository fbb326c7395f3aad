// How common an entry of a word list is, in the words the window gives it:
// "common word", "less common word", "rare word" ("name" or "phrase" for
// names and multi-word entries), or "user word". An entry is common from a
// score of 65, rare below 40. A main dictionary without scores, or an entry in
// neither dictionary, has no standing.
#pragma once

#include <QString>

class DictEngine;

// The standing of `word`, or the empty text.
QString entryStanding(DictEngine& engine, const QString& word);

// True when `word` is a rare entry of a scored main dictionary (never a user word).
bool isRareEntry(DictEngine& engine, const QString& word);
