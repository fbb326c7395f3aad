// The program's own command-line options, read before anything else starts:
//
//   --language L   the main and user dictionary of language L (en, fr, de, it,
//                  es, pt, nl); without it LEXORIN_LANGUAGE gives the language,
//                  else en
//   --help         what the options are, and which dictionary they choose
//
// Qt's own options (-style fusion, -platform xcb, -session ID, ...) are left to
// Qt; any other argument is refused, so that a mistyped option does not start
// the window in a language that was not asked for.
#pragma once

#include "DictionaryLanguage.h"

#include <QString>
#include <QStringList>

struct LaunchOptions
{
    const DictionaryLanguage* language = &englishLanguage();
    bool help = false;
    QString error; // why the options are refused; empty when they are not
    // The refusal is of LEXORIN_LANGUAGE, not of an argument: started from a
    // menu, the user sees no terminal, so the program shows it in a box.
    bool errorInEnvironment = false;
};

LaunchOptions parseLaunchOptions(const QStringList& arguments, const QString& environmentLanguage);
// The text --help prints, naming the dictionary the options choose.
QString launchHelpText(const DictionaryLanguage& language);
// The lines printed under a refused argument.
QString launchUsageText();
