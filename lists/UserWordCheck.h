// The rule for a word of the user dictionary: 1 to 32 of the capitals A to Z,
// in neither the main nor the user dictionary.
#pragma once

class DictEngine;
class Dialogs;
class QString;
struct MainForm;

// True when `word` (already in capitals) may enter the user dictionary. The
// tests run in the order length, characters, main dictionary, user dictionary;
// the first that fails is reported (status bar, then a stop box) and ends the
// check with false. An empty word is the caller's business.
bool UD_Check_Word(MainForm& form, DictEngine& engine, Dialogs& dialogs, const QString& word);
