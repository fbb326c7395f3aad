// The languages the program has main dictionaries for, chosen by the
// launcher's --language (or LEXORIN_LANGUAGE), and what the window says of
// the dictionary in use: its name, where it comes from and under which
// licence. English is the default and keeps the folder it always had.
#pragma once

#include <QString>

#include <optional>

struct DictionaryLanguage
{
    QString code;       // as --language takes it: en, fr, de, ...
    QString name;       // in the language itself: "Deutsch"
    QString dictionary; // one line naming the main dictionary in use
    QString credits;    // the About box's lines on the main dictionary's sources
    // Word meanings come from an English source: shown for English only.
    bool hasMeanings = false;
    // English's files lie in the data folders themselves, every other
    // language's in a folder of them named by its code.
    bool isEnglish() const { return code == QLatin1String("en"); }
};

const DictionaryLanguage& englishLanguage();
// The language of a code; nothing for an unknown code.
const DictionaryLanguage* findDictionaryLanguage(const QString& code);
// "en, fr, de, it, es, pt, nl", for messages.
QString dictionaryLanguageCodes();
