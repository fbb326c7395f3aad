// What the window says of the dictionary of its language: the About box's
// credits, the window's title and accessible description, and no English
// meanings for the entries of another language.
#include "ListWindow.h"

#include "AboutBox.h"

#include <QLabel>
#include <QListWidget>
#include <QToolTip>
#include <QtTest>

// Two data-driven tests that look a language up by its code. The first compares the names shown in
// the About box and the window, the second hovers over an entry and looks for its meaning.
class TestDictionaryLanguage : public QObject
{
    Q_OBJECT

private slots:
    void theDictionaryInUseIsNamed_data();
    void theDictionaryInUseIsNamed();
    void meaningsAreShownForEnglishOnly_data();
    void meaningsAreShownForEnglishOnly();
};

// The credits are pieces that must occur somewhere in the About text, while description and title
// must match in full.
void TestDictionaryLanguage::theDictionaryInUseIsNamed_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("credits"); // in the About box
    QTest::addColumn<QString>("description"); // the window's accessible description
    QTest::addColumn<QString>("title");
    // English is the one row whose title carries no language name, and the one whose credits
    // include WordNet.
    QTest::newRow("English") << "en"
                             << QStringList{"wamerican-huge", "Kevin Atkinson", "WordNet 3.0"}
                             << "English main dictionary (SCOWL: wamerican-huge and "
                                "wbritish-huge)"
                             << "Lexorin! 1.0";
    QTest::newRow("French") << "fr" << QStringList{"wfrench", "Paul Leyland", "GPL"}
                            << "French main dictionary (wfrench)"
                            << "Lexorin! 1.0 - Français";
    QTest::newRow("German") << "de" << QStringList{"wngerman", "Björn Jacke"}
                            << "German main dictionary (wngerman)"
                            << "Lexorin! 1.0 - Deutsch";
    QTest::newRow("Italian") << "it" << QStringList{"witalian", "Salvetti"}
                             << "Italian main dictionary (witalian)"
                             << "Lexorin! 1.0 - Italiano";
    QTest::newRow("Spanish") << "es" << QStringList{"wspanish", "public domain"}
                             << "Spanish main dictionary (wspanish)"
                             << "Lexorin! 1.0 - Español";
    // Two word lists are joined under one language here, and the description has to name both.
    QTest::newRow("Portuguese") << "pt" << QStringList{"wportuguese", "wbrazilian", "Karpischek"}
                                << "Portuguese main dictionary (wportuguese and wbrazilian)"
                                << "Lexorin! 1.0 - Português";
    QTest::newRow("Dutch") << "nl" << QStringList{"wdutch", "OpenTaal"}
                           << "Dutch main dictionary (wdutch)"
                           << "Lexorin! 1.0 - Nederlands";
}

// The About box is built directly from the language and the window separately through start-up, so
// both are checked against the same row.
void TestDictionaryLanguage::theDictionaryInUseIsNamed()
{
    QFETCH(QString, code);
    QFETCH(QStringList, credits);
    QFETCH(QString, description);
    QFETCH(QString, title);
    const DictionaryLanguage* language = findDictionaryLanguage(code);
    // The pointer is dereferenced just below, so an unknown code must end the test here.
    QVERIFY(language);
    AboutBox box(nullptr, *language);
    auto* text = box.findChild<QLabel*>(QStringLiteral("About_Text"));
    QVERIFY(text);
    // The second argument prints the missing credit when a check fails, as the loop gives no other
    // hint which one it was.
    for (const QString& credit : credits)
        QVERIFY2(text->text().contains(credit), qPrintable(credit));
    // The meanings' credit goes with the meanings.
    QCOMPARE(text->text().contains(QLatin1String("WordNet")), language->isEnglish());
    // SCOWL is the source named for the English dictionary, so the credits of another language
    // must not mention it.
    if (!language->isEnglish())
        QVERIFY(!text->text().contains(QLatin1String("SCOWL")));

    ListWindow w({}, {}, language);
    QCOMPARE(w.mainWindow().accessibleDescription(), description);
    QCOMPARE(w.mainWindow().windowTitle(), title);
    // The About box's title line stays the program's own.
    auto* banner = box.findChild<QLabel*>(QStringLiteral("About_Title"));
    QVERIFY(banner);
    QCOMPARE(banner->text(), QStringLiteral("Lexorin! 1.0"));
}

void TestDictionaryLanguage::meaningsAreShownForEnglishOnly_data()
{
    QTest::addColumn<QString>("code");
    QTest::newRow("English") << "en";
    QTest::newRow("German") << "de";
    QTest::newRow("Dutch") << "nl";
}

// The fake meanings know RAT whatever the language, so the language alone decides whether a tool
// tip appears over the entry.
void TestDictionaryLanguage::meaningsAreShownForEnglishOnly()
{
    QFETCH(QString, code);
    const DictionaryLanguage* language = findDictionaryLanguage(code);
    QVERIFY(language);
    // RAT is a word in English and in German (advice): only English's meaning may show.
    ListWindow w({}, {"RAT"}, language);
    // The window works with this same object, so a meaning added after start-up is still found.
    w.meanings.summaries.insert(QStringLiteral("RAT"), QStringLiteral("noun\n1. a rodent"));
    // The list must be on the front tab, or the mouse could not hover over its entry.
    w.showTabOf("UD_Words_List");
    QListWidget* list = w.list("UD_Words_List");
    // The tool tip is shared by the whole application: one left from an earlier row would make the
    // check below see a tip that is not this row's.
    QToolTip::hideText();
    const QPoint at = list->visualItemRect(list->item(0)).center();
    // The first move stops 3 pixels to the left, so that the second is a real change of position
    // within the entry.
    QTest::mouseMove(list->viewport(), at - QPoint(3, 0));
    QTest::mouseMove(list->viewport(), at);
    // A tool tip appears only after a delay, with the event loop running. For the other languages
    // the wait matters as much, since a tip missing too early would prove nothing.
    QTest::qWait(1000);
    QCOMPARE(QToolTip::isVisible(), language->isEnglish());
    // For another language the meaning must not even be asked for, which a hidden tool tip alone
    // would not show.
    QCOMPARE(w.meanings.lookedUp.contains(QStringLiteral("RAT")), language->isEnglish());
}

QTEST_MAIN(TestDictionaryLanguage)
#include "tst_dictionary_language.moc"
