/*
 * Turns the argument list and the language variable into one LaunchOptions, without printing or
 * exiting itself. The parser goes through the arguments once, taking the program's own options
 * first, then stepping over Qt's with their values, and refusing the rest. The variable is looked
 * at only afterwards, when no argument was wrong and none named a language. Callers should look at
 * the error before the language, since an unknown code leaves the language null.
 */
#include "LaunchOptions.h"

namespace {

const QString usageLine = QStringLiteral("Usage: lexorin [--language L] [--help]\n");

// Sets the language of `code`, or says why it cannot be.
void choose(LaunchOptions& options, const QString& code, const QString& from)
{
    // Replaces the English default even when the lookup fails, so null here always comes with an
    // error. An unknown "xx" from the variable reads "unknown language 'xx' in LEXORIN_LANGUAGE:
    // the languages are en, fr, ...".
    options.language = findDictionaryLanguage(code);
    if (!options.language)
        options.error = QStringLiteral("unknown language '%1'%2: the languages are %3")
                            .arg(code, from, dictionaryLanguageCodes());
}

// The options that Qt itself takes from the command line, named without their
// leading dash (Qt takes them with one or two): those with a value that
// follows, and those without.
const QStringList& qtOptionsWithValue()
{
    static const QStringList names = {QStringLiteral("platform"),
                                      QStringLiteral("platformpluginpath"),
                                      QStringLiteral("platformtheme"),
                                      QStringLiteral("plugin"),
                                      QStringLiteral("qwindowgeometry"),
                                      QStringLiteral("qwindowicon"),
                                      QStringLiteral("qwindowtitle"),
                                      QStringLiteral("session"),
                                      QStringLiteral("display"),
                                      QStringLiteral("geometry"),
                                      QStringLiteral("title"),
                                      QStringLiteral("icon"),
                                      QStringLiteral("name"),
                                      QStringLiteral("visual"),
                                      QStringLiteral("style"),
                                      QStringLiteral("stylesheet")};
    return names;
}

// These stand alone, so the parser does not skip the argument after them.
const QStringList& qtFlags()
{
    static const QStringList names = {QStringLiteral("reverse"), QStringLiteral("widgetcount"),
                                      QStringLiteral("nograb"),  QStringLiteral("dograb"),
                                      QStringLiteral("sync"),    QStringLiteral("testability")};
    return names;
}

// The name of a Qt option as Qt reads it ("-style", "--style", "-style=x"),
// or nothing for an argument that is no option of Qt's.
QString qtOptionName(const QString& argument)
{
    if (!argument.startsWith(QLatin1Char('-')))
        return {};
    QString name = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
    const qsizetype equals = name.indexOf(QLatin1Char('='));
    if (equals >= 0) {
        name.truncate(equals);
        // Only these names are accepted with an equals sign: "-style=fusion" gives "style", but
        // "-platform=xcb" gives nothing and ends up refused as an unknown option.
        const bool takesEquals = name == QLatin1String("style") ||
                                 name == QLatin1String("stylesheet") ||
                                 name == QLatin1String("qmljsdebugger");
        return takesEquals ? name : QString();
    }
    return qtOptionsWithValue().contains(name) || qtFlags().contains(name) ? name : QString();
}

} // namespace

LaunchOptions parseLaunchOptions(const QStringList& arguments, const QString& environmentLanguage)
{
    LaunchOptions options;
    bool languageGiven = false;
    // Starts after the program's name and stops at the first error, which is therefore the one
    // reported.
    for (qsizetype i = 1; i < arguments.size() && options.error.isEmpty(); ++i) {
        const QString& argument = arguments[i];
        if (argument == QLatin1String("--help")) {
            // The loop goes on, so that a language given after --help still decides which
            // dictionary the help names.
            options.help = true;
        } else if (argument == QLatin1String("--language")) {
            // Set before the value is checked, so the variable cannot stand in for a missing or
            // wrong one.
            languageGiven = true;
            // Whatever follows is taken as the value, even with a dash: "--language --help"
            // reports the unknown language '--help'.
            if (i + 1 == arguments.size())
                options.error =
                    QStringLiteral("--language needs a value: %1").arg(dictionaryLanguageCodes());
            else
                choose(options, arguments[++i], QString());
        } else if (argument.startsWith(QLatin1String("--language="))) {
            languageGiven = true;
            // 11 is the length of "--language="; nothing after it gives an empty code, which is
            // refused as unknown.
            choose(options, argument.mid(11), QString());
        } else if (const QString qt = qtOptionName(argument); !qt.isEmpty()) {
            // The order of the conditions matters: i moves on only for an option whose value is a
            // separate argument. For "-style fusion" it steps onto "fusion", which the loop then
            // passes over; with "-style" last, it reaches the end and the value is missing. The
            // message still names the option, since argument refers to the earlier element.
            if (qtOptionsWithValue().contains(qt) && !argument.contains(QLatin1Char('=')) &&
                ++i == arguments.size())
                options.error = QStringLiteral("%1 needs a value").arg(argument);
        } else if (argument.startsWith(QLatin1Char('-'))) {
            options.error = QStringLiteral("unknown option '%1'").arg(argument);
        } else {
            options.error = QStringLiteral("unexpected argument '%1'").arg(argument);
        }
    }
    // The variable is the default: an option given overrides it, good or bad.
    if (options.error.isEmpty() && !languageGiven && !environmentLanguage.isEmpty()) {
        choose(options, environmentLanguage, QStringLiteral(" in LEXORIN_LANGUAGE"));
        // Set only here, so errors in arguments leave it false.
        options.errorInEnvironment = !options.error.isEmpty();
    }
    return options;
}

QString launchUsageText()
{
    return usageLine + QStringLiteral("Try 'lexorin --help' for more information.\n");
}

QString launchHelpText(const DictionaryLanguage& language)
{
    // The arg() call applies to the second text only, before the two are joined.
    return usageLine +
           QStringLiteral("\n"
                          "Starts Lexorin!, the word puzzle solver.\n"
                          "\n"
                          "  --language L  the main dictionary and user dictionary of language L:\n"
                          "                en (the default), fr, de, it, es, pt or nl;\n"
                          "                LEXORIN_LANGUAGE gives the default\n"
                          "  --help        this text\n"
                          "\n"
                          "Dictionary in use: %1, %2.\n")
               .arg(language.name, language.dictionary);
}
