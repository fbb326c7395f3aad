// The program's own options: the language chosen by --language or
// LEXORIN_LANGUAGE, --help naming the dictionary in use, and the refusals.
#include "LaunchOptions.h"

#include <QtTest>

// Passes argument lists and an environment value to parseLaunchOptions and compares the language,
// the help flag and the refusal that come back, then looks in launchHelpText for the dictionary it
// names. Each test runs once per row of its _data function and fetches the row's values by column
// name, so names and types must agree between the two. The environment value is an ordinary
// parameter, which lets a row set it without touching the variables of the test process.
class TestLaunchOptions : public QObject
{
    Q_OBJECT

private slots:
    void languageAndHelp_data();
    void languageAndHelp();
    void helpNamesTheDictionaryInUse_data();
    void helpNamesTheDictionaryInUse();
};

void TestLaunchOptions::languageAndHelp_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("environment");
    QTest::addColumn<QString>("code"); // the language chosen, when accepted
    QTest::addColumn<bool>("help");
    QTest::addColumn<QString>("error"); // a part of the refusal, or empty
    QTest::newRow("nothing") << QStringList{} << ""
                             << "en" << false << "";
    QTest::newRow("German") << QStringList{"--language", "de"} << ""
                            << "de" << false << "";
    QTest::newRow("with equals") << QStringList{"--language=nl"} << ""
                                 << "nl" << false << "";
    QTest::newRow("environment") << QStringList{} << "pt"
                                 << "pt" << false << "";
    QTest::newRow("option over environment") << QStringList{"--language", "fr"} << "de"
                                             << "fr" << false << "";
    // -platform takes the argument after it as its value, so "offscreen" must not be refused as a
    // stray argument and --language behind it must still be read.
    QTest::newRow("Qt's own options pass")
        << QStringList{"-platform", "offscreen", "--language", "it"} << ""
        << "it" << false << "";
    QTest::newRow("help") << QStringList{"--language", "es", "--help"} << ""
                          << "es" << true << "";
    // The test looks for this text inside the refusal, so the row fixes the wording and the first
    // three languages but not the rest of the list.
    QTest::newRow("unknown") << QStringList{"--language", "xx"} << ""
                             << "" << false
                             << "unknown language 'xx': the languages are en, fr, de";
    // Because this fragment contains LEXORIN_LANGUAGE, the test also expects errorInEnvironment to
    // be true.
    QTest::newRow("unknown in the environment") << QStringList{} << "klingon"
                                                << "" << false << "in LEXORIN_LANGUAGE";
    QTest::newRow("no value") << QStringList{"--language"} << ""
                              << "" << false << "--language needs a value";
    // The variable is only the default: an option given makes it count for nothing.
    QTest::newRow("option over a bad environment") << QStringList{"--language", "en"} << "../x"
                                                   << "en" << false << "";
    QTest::newRow("equals over a bad environment") << QStringList{"--language=fr"} << "klingon"
                                                   << "fr" << false << "";
    // Both values are bad, and the refusal must quote 'xx' from the option. The fragment does not
    // mention the variable, so errorInEnvironment must be false here.
    QTest::newRow("bad option, bad environment") << QStringList{"--language", "xx"} << "yy"
                                                 << "" << false << "unknown language 'xx':";
    // Qt's own options, in the forms Qt reads them, with their values.
    QTest::newRow("Qt's options") << QStringList{"--style",    "fusion", "-reverse",
                                                 "-session",   "1234_5", "-stylesheet=a.qss",
                                                 "--language", "nl",     "-qwindowtitle",
                                                 "--language"}
                                  << ""
                                  << "nl" << false << "";
    QTest::newRow("Qt's option without its value") << QStringList{"-platform"} << ""
                                                   << "" << false << "-platform needs a value";
    // A mistyped option starts nothing, in no language.
    QTest::newRow("mistyped option") << QStringList{"--langauge", "de"} << ""
                                     << "" << false << "unknown option '--langauge'";
    QTest::newRow("unknown option") << QStringList{"--bogus"} << "de"
                                    << "" << false << "unknown option '--bogus'";
    // One dash is not accepted as a spelling of --language, and the refusal quotes the option just
    // as it was typed.
    QTest::newRow("single dash") << QStringList{"-language", "de"} << ""
                                 << "" << false << "unknown option '-language'";
    QTest::newRow("stray argument") << QStringList{"de"} << ""
                                    << "" << false << "unexpected argument 'de'";
}

void TestLaunchOptions::languageAndHelp()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, environment);
    QFETCH(QString, code);
    QFETCH(bool, help);
    QFETCH(QString, error);
    // The first element is the program's name, as in argv, so the rows list only what follows it.
    arguments.prepend(QStringLiteral("lexorin"));
    const LaunchOptions options = parseLaunchOptions(arguments, environment);
    // An empty error column means the row must be accepted. For a refused row only the two error
    // fields are compared, so its code and help columns are mere fillers.
    if (error.isEmpty()) {
        QCOMPARE(options.error, QString());
        // Must stand before the next line: a failed QVERIFY leaves the test, so a missing language
        // is never dereferenced.
        QVERIFY(options.language);
        QCOMPARE(options.language->code, code);
        QCOMPARE(options.help, help);
    } else {
        QVERIFY2(options.error.contains(error), qPrintable(options.error));
        // Only the variable's refusal is shown in a box.
        QCOMPARE(options.errorInEnvironment, error.contains(QLatin1String("LEXORIN_LANGUAGE")));
    }
}

void TestLaunchOptions::helpNamesTheDictionaryInUse_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("named");
    QTest::newRow("English") << "en"
                             << "Dictionary in use: English, English main dictionary";
    QTest::newRow("German") << "de"
                            << "Dictionary in use: Deutsch, German main dictionary "
                               "(wngerman)";
    // Only the end of the line is given, which is enough to show that both word lists are named
    // for this one language.
    QTest::newRow("Portuguese") << "pt"
                                << "(wportuguese and wbrazilian)";
}

void TestLaunchOptions::helpNamesTheDictionaryInUse()
{
    QFETCH(QString, code);
    QFETCH(QString, named);
    const DictionaryLanguage* language = findDictionaryLanguage(code);
    // launchHelpText takes a reference, so the pointer has to be checked before it is
    // dereferenced.
    QVERIFY(language);
    const QString text = launchHelpText(*language);
    // The usage line must come first, while the dictionary may be named anywhere in the text.
    QVERIFY2(text.startsWith(QLatin1String("Usage: lexorin [--language L]")), qPrintable(text));
    QVERIFY2(text.contains(named), qPrintable(text));
}

// These tests need no widgets or display, so the main function creates a core application only.
QTEST_GUILESS_MAIN(TestLaunchOptions)
#include "tst_launch_options.moc"
