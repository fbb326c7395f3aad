// The program's own command-line options, read before anything else starts:
//
//   --language L   the main and user dictionary of language L (en, fr, de, it,
//                  es, pt, nl); LEXORIN_LANGUAGE gives the default, else en
//   --help         what the options are, and which dictionary they choose
//
// Every other argument is left to Qt, as before.
#pragma once

#include "DictionaryLanguage.h"

#include <QString>
#include <QStringList>

struct LaunchOptions
{
    const DictionaryLanguage* language = &englishLanguage();
    bool help = false;
    QString error; // why the options are refused; empty when they are not
};

LaunchOptions parseLaunchOptions(const QStringList& arguments, const QString& environmentLanguage);
// The text --help prints, naming the dictionary the options choose.
QString launchHelpText(const DictionaryLanguage& language);
