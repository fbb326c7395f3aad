// The user dictionary's changes reach "User.dic" through shut-down, with the
// real engine in a directory of the test's own: words added are listed again at
// the next start; emptying the dictionary removes the file.
#include "ListWindow.h"

#include "LibraryEngine.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const char* const listName = "UD_Words_List";

// The words of the user dictionary as the engine lists them, sorted.
QStringList engineUserWords(DictEngine& engine)
{
    QStringList words;
    engine.Dict_Start(DictEngine::UserDictionary);
    for (std::string word = engine.Dict_Get_Word(); !word.empty(); word = engine.Dict_Get_Word())
        words.append(QString::fromStdString(word));
    words.sort();
    return words;
}

} // namespace

class TestUserDictionaryFile : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void roundTrip_data();
    void roundTrip();

private:
    std::unique_ptr<QTemporaryDir> directory;
    QString previousDirectory;
};

void TestUserDictionaryFile::init()
{
    directory = std::make_unique<QTemporaryDir>();
    QVERIFY(directory->isValid());
    previousDirectory = QDir::currentPath();
    // The program finds its dictionaries by bare name in the current directory.
    QVERIFY(QDir::setCurrent(directory->path()));
    QFile list(QStringLiteral("words.txt"));
    QVERIFY(list.open(QIODevice::WriteOnly));
    list.write("cat\ndog\nemu\n");
    list.close();
    QProcess tool;
    tool.start(QStringLiteral(LEXORIN_DICT_TOOL), {"build", "words.txt", "Main.Dic"});
    QVERIFY(tool.waitForFinished(60000));
    QCOMPARE(tool.exitCode(), 0);
}

void TestUserDictionaryFile::cleanup()
{
    QDir::setCurrent(previousDirectory);
    directory.reset();
}

void TestUserDictionaryFile::roundTrip_data()
{
    QTest::addColumn<bool>("byClear");
    QTest::newRow("delete them all") << false;
    QTest::newRow("clear them all") << true;
}

void TestUserDictionaryFile::roundTrip()
{
    QFETCH(bool, byClear);
    LibraryEngine engine;
    const QStringList stored{"APPLE", "DATE", "KIWI"};
    {
        // First start: no "User.dic" yet.
        ListWindow w(engine);
        w.showTabOf(listName);
        QVERIFY(w.entries(listName).isEmpty());
        QVERIFY(!w.button("UD_Clear_Words")->isEnabled());
        w.addThroughButton("UD_Add_Word", {"kiwi", "apple", "fig"});
        w.dialogs.queueInput(QStringLiteral("date"));
        w.doubleClickEntry(listName, "FIG");
        QCOMPARE(w.entries(listName), stored);
        QCOMPARE(engineUserWords(engine), stored);
        w.close();
    }
    QVERIFY(QFile::exists(QStringLiteral("User.dic")));
    {
        ListWindow w(engine);
        w.showTabOf(listName);
        QCOMPARE(w.entries(listName), stored);
        QVERIFY(w.button("UD_Clear_Words")->isEnabled());
        QVERIFY(w.button("UD_Count_Words")->isEnabled());
        QVERIFY(!w.button("UD_Delete_Words")->isEnabled());
        if (byClear) {
            w.dialogs.queueAnswer(Dialogs::Yes);
            w.click("UD_Clear_Words");
        } else {
            for (const QString& word : stored)
                w.clickEntry(listName, word);
            w.click("UD_Delete_Words");
        }
        QVERIFY(w.entries(listName).isEmpty());
        QVERIFY(engineUserWords(engine).isEmpty());
        w.close();
    }
    QVERIFY(!QFile::exists(QStringLiteral("User.dic")));
    {
        // Like a first start again; closing unchanged writes nothing.
        ListWindow w(engine);
        w.showTabOf(listName);
        QVERIFY(w.entries(listName).isEmpty());
        QVERIFY(!w.button("UD_Clear_Words")->isEnabled());
        QVERIFY(!w.button("UD_Count_Words")->isEnabled());
        w.close();
    }
    QVERIFY(!QFile::exists(QStringLiteral("User.dic")));
}

QTEST_MAIN(TestUserDictionaryFile)
#include "tst_user_dictionary_file.moc"
