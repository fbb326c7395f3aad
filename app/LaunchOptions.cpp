#include "LaunchOptions.h"

namespace {

// Sets the language of `code`, or says why it cannot be.
void choose(LaunchOptions& options, const QString& code, const QString& from)
{
    options.language = findDictionaryLanguage(code);
    if (!options.language)
        options.error = QStringLiteral("unknown language '%1'%2: the languages are %3")
                            .arg(code, from, dictionaryLanguageCodes());
}

} // namespace

LaunchOptions parseLaunchOptions(const QStringList& arguments, const QString& environmentLanguage)
{
    LaunchOptions options;
    if (!environmentLanguage.isEmpty())
        choose(options, environmentLanguage, QStringLiteral(" (LEXORIN_LANGUAGE)"));
    for (qsizetype i = 1; i < arguments.size() && options.error.isEmpty(); ++i) {
        const QString& argument = arguments[i];
        if (argument == QLatin1String("--help")) {
            options.help = true;
        } else if (argument == QLatin1String("--language")) {
            if (i + 1 == arguments.size())
                options.error =
                    QStringLiteral("--language needs a value: %1").arg(dictionaryLanguageCodes());
            else
                choose(options, arguments[++i], QString());
        } else if (argument.startsWith(QLatin1String("--language="))) {
            choose(options, argument.mid(11), QString());
        }
    }
    return options;
}

QString launchHelpText(const DictionaryLanguage& language)
{
    return QStringLiteral("Usage: lexorin [--language L] [--help]\n"
                          "\n"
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
