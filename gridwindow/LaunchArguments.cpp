/*
 * Turns the command line and the environment's language into a LaunchArguments value, opening no
 * file itself. One pass sorts the arguments into files, flags and options with values, and a last
 * step checks the language that came out. Problems are reported in the error field, so the caller
 * must look there before using the rest.
 */
#include "LaunchArguments.h"

#include "Languages.h"

LaunchArguments parseLaunchArguments(const QStringList& arguments,
                                     const QString& environmentLanguage)
{
    LaunchArguments parsed;
    // Set before the loop so that --language overrides it. An empty value leaves the struct's own
    // default.
    if (!environmentLanguage.isEmpty())
        parsed.language = environmentLanguage;
    bool optionsEnded = false;
    // Argument 0 is the program's name.
    for (int i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        // A lone "-" counts as a file, and after "--" so does a name such as "-odd.ipuz".
        if (optionsEnded || !argument.startsWith(QLatin1Char('-')) ||
            argument == QLatin1String("-")) {
            parsed.files << argument;
            continue;
        }
        if (argument == QLatin1String("--")) {
            optionsEnded = true;
            continue;
        }
        // Parsing goes on after this flag, so a later bad option still sets the error.
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
            parsed.help = true;
            continue;
        }
        if (argument == QLatin1String("--version")) {
            parsed.version = true;
            continue;
        }
        QString name = argument, value;
        bool hasValue = false;
        // Splits at the first '=' only: "--main=a=b.txt" gives the name "--main" and the value
        // "a=b.txt". "--main=" counts as having a value, an empty one, so the next argument is not
        // taken for it.
        if (const int equals = argument.indexOf(QLatin1Char('=')); equals > 0) {
            name = argument.left(equals);
            value = argument.mid(equals + 1);
            hasValue = true;
        }
        if (name != QLatin1String("--language") && name != QLatin1String("--main") &&
            name != QLatin1String("--user")) {
            // Qt's own options (-platform, -style, ...) take their values with them.
            if (argument.startsWith(QLatin1String("--"))) {
                parsed.error =
                    QStringLiteral("unknown option '%1' (see lexorin-grid --help)").arg(argument);
                return parsed;
            }
            continue;
        }
        if (!hasValue) {
            if (i + 1 >= arguments.size()) {
                parsed.error = QStringLiteral("%1 needs a value").arg(name);
                return parsed;
            }
            // Moves i on as well, so the value is not read again as a file. An option given twice
            // keeps its later value.
            value = arguments[++i];
        }
        if (name == QLatin1String("--language"))
            parsed.language = value;
        else if (name == QLatin1String("--main"))
            parsed.mainFile = value;
        else
            parsed.userFile = value;
    }
    // Checked once at the end, so the default, the environment's value and the option's all pass
    // the same test, and one that was overridden is not judged.
    if (!cli::findLanguage(parsed.language.toStdString())) {
        std::string codes;
        for (const cli::Language& language : cli::languages())
            codes += (codes.empty() ? "" : ", ") + std::string(language.code);
        parsed.error = QStringLiteral("unknown language '%1': the languages are %2")
                           .arg(parsed.language, QString::fromStdString(codes));
    }
    return parsed;
}

// The language codes are written out by hand here, whereas the error above lists them from
// cli::languages(), so a change to that list has to be repeated in this text.
QString launchUsage()
{
    return QStringLiteral(
        "Usage: lexorin-grid [--language L] [--main FILE] [--user FILE] [FILE...]\n"
        "Draws crossword grids, shows every slot's candidates as the grid changes, fills,\n"
        "clues and prints them. Each FILE (grid text, ipuz, .puz or .xd) opens in a window.\n"
        "\n"
        "  --language L   the dictionaries of language L: en, fr, de, it, es, pt, nl\n"
        "                 (default: LEXORIN_LANGUAGE, else en)\n"
        "  --main FILE    another main dictionary (as lexorin-dict build writes one)\n"
        "  --user FILE    another user dictionary, one word a line\n"
        "  --help         print this and end\n"
        "  --version      print the version and end\n");
}
