// Start-up and shut-down: with the real engine on fixture files in a temporary
// directory, and with the scripted engine for the failures and the call order.
#include "MainWindow.h"

#include "Dialogs.h"
#include "FakeEngine.h"
#include "FolderFiles.h"
#include "LibraryEngine.h"
#include "RecordingHelpViewer.h"
#include "ScriptedDialogs.h"
#include "StatusLine.h"
#include "TemporaryWorkingDirectory.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTabWidget>
#include <QtTest>

#include <memory>
#include <stdexcept>

namespace {

// A relative name, so it means the file in the temporary directory of the running test. The
// program passes the same name to the engine.
const QString userDic = QStringLiteral("User.dic");

QStringList entries(const QListWidget* list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts.append(list->item(i)->text());
    return texts;
}

// An engine whose save and release of the main dictionary break down at run
// time instead of answering 0.
class BreakingEngine : public FakeEngine
{
public:
    // The base class notes the call before the exception leaves, so `calls` still shows that the
    // save was tried.
    std::int16_t Dict_Save(std::uint8_t dictionary, const std::string& fileName) override
    {
        FakeEngine::Dict_Save(dictionary, fileName);
        throw std::runtime_error("disk gone");
    }
    void Dict_Delete(std::uint8_t dictionary) override
    {
        FakeEngine::Dict_Delete(dictionary);
        // Only the main dictionary breaks. It is released first, so the test can see whether the
        // user dictionary's release is still reached.
        if (dictionary == MainDictionary)
            throw std::runtime_error("cannot release");
    }
};

} // namespace

// Tests of files and their contents use the real engine; tests of failures and call order use the
// fake one, whose answers are set before start(). Each test gets its window from start() and reads
// in `opened` whether the start-up went through.
class TestStartupShutdown : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TemporaryWorkingDirectory> directory;
    ScriptedDialogs dialogs;
    RecordingHelpViewer help;
    LibraryEngine realEngine;
    FakeEngine fake;

    // A window on the real engine, started up; closing it shuts down.
    std::unique_ptr<MainWindow> start(DictEngine& engine)
    {
        auto window = std::make_unique<MainWindow>(MainServices{&engine, &dialogs, &help});
        // Has to come before open(), which may already show a box.
        dialogs.setStatusLine(window->form().Status_Bar);
        // Kept in a member because start() returns the window, also when opening failed.
        opened = window->open();
        return window;
    }
    void putMainDictionary()
    {
        // QFile::copy does not overwrite, so this relies on the new, empty directory from init().
        QVERIFY(QFile::copy(QStringLiteral(LEXORIN_FIXTURE_MAIN_DIC), QStringLiteral("Main.Dic")));
    }
    bool opened = false;

private slots:
    void init();
    void cleanup();

    void withoutMainDictionaryOnlyTheBoxIsShown();
    void firstStartHasEmptyUserDictionary();
    void userDictionaryFillsItsList();
    void unchangedCloseKeepsUserDicByteForByte_data();
    void unchangedCloseKeepsUserDicByteForByte();
    void changedCloseWritesUserDic();
    void emptiedUserDictionaryDeletesItsFile();
    void unreadableUserDicIsKeptAsBackup();
    void windowIsCentredWithFocusInSearchString();

    void failedCreateEndsSilently();
    void startUpCallOrder();
    void bigUserDictionaryIsSorted();
    void filledListIsLaidOutAndSelectable();
    void loadedEmptyUserDictionaryKeepsButtonsOff();
    void saveRetriedUntilItSucceeds();
    void cancelGivesUpAndStillReleases();
    void shutDownRunsOnce();
    void failingStepsAreSkipped();
};

void TestStartupShutdown::init()
{
    directory = std::make_unique<TemporaryWorkingDirectory>();
    QVERIFY(directory->isValid());
    // Replacing the whole objects also drops queued answers and scripted results. The real engine
    // is carried over instead, so tests using it close their window, which releases both
    // dictionaries.
    dialogs = ScriptedDialogs();
    fake = FakeEngine();
    opened = false;
}

void TestStartupShutdown::cleanup()
{
    directory.reset();
}

void TestStartupShutdown::withoutMainDictionaryOnlyTheBoxIsShown()
{
    const QByteArray words = "CAT\nDOG\n";
    // The user's file is there although the main dictionary is missing: neither the failed start
    // nor the close may touch it.
    writeFile(userDic, words);
    auto window = start(realEngine);
    QVERIFY(!opened);
    QVERIFY(!window->isVisible());
    QCOMPARE(dialogs.boxes.size(), 1);
    QCOMPARE(dialogs.boxes[0].text, QStringLiteral("Unable to open main dictionary!"));
    QCOMPARE(dialogs.boxes[0].title, QStringLiteral("Lexorin!"));
    QCOMPARE(dialogs.boxes[0].style, int(Dialogs::StopOk));
    window->close();
    window.reset();
    QCOMPARE(readFile(userDic), words);

    // Nothing was read for the user dictionary either.
    fake.loadResult = {0, 1};
    auto fakeWindow = start(fake);
    QVERIFY(!opened);
    QCOMPARE(fake.calls, QStringList{QStringLiteral("Dict_Load(0, Main.Dic)")});
    fakeWindow->close();
    QCOMPARE(fake.calls.size(), 1); // and nothing is saved or released
}

void TestStartupShutdown::firstStartHasEmptyUserDictionary()
{
    putMainDictionary();
    auto window = start(realEngine);
    QVERIFY(opened);
    QVERIFY(window->isVisible());
    const MainForm& f = window->form();
    QCOMPARE(f.UD_Words_List->count(), 0);
    // The attribute tells that the button itself was switched off. isEnabled() would also answer
    // false because of a disabled parent.
    QVERIFY(f.UD_Clear_Words->testAttribute(Qt::WA_ForceDisabled));
    QVERIFY(f.UD_Count_Words->testAttribute(Qt::WA_ForceDisabled));
    QVERIFY(f.UD_Delete_Words->testAttribute(Qt::WA_ForceDisabled));
    QVERIFY(dialogs.boxes.isEmpty());
    window->close();
    // Closing with nothing changed does not create a file.
    QVERIFY(!QFile::exists(userDic));
}

void TestStartupShutdown::userDictionaryFillsItsList()
{
    putMainDictionary();
    writeFile(userDic, "KOALA\nWOMBAT\nZEBU\n");
    auto window = start(realEngine);
    QVERIFY(opened);
    const MainForm& f = window->form();
    QCOMPARE(
        entries(f.UD_Words_List),
        (QStringList{QStringLiteral("KOALA"), QStringLiteral("WOMBAT"), QStringLiteral("ZEBU")}));
    QVERIFY(!f.UD_Clear_Words->testAttribute(Qt::WA_ForceDisabled));
    QVERIFY(!f.UD_Count_Words->testAttribute(Qt::WA_ForceDisabled));
    // Delete stays off although there are words, because none is selected yet.
    QVERIFY(f.UD_Delete_Words->testAttribute(Qt::WA_ForceDisabled));
    QCOMPARE(f.Status_Bar->text(), QStringLiteral("Welcome to Lexorin! - Hit F1 for help"));
    window->close();
}

void TestStartupShutdown::unchangedCloseKeepsUserDicByteForByte_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("sound") << QByteArray("KOALA\nWOMBAT\n");
    // Lower case, a carriage return, a space within a word, an empty line and bytes that are no
    // letters. The length is given because the data holds a zero byte, where the constructor would
    // otherwise stop.
    QTest::newRow("damaged") << QByteArray("koala\r\nWOM BAT\n\n\xff\x00zz", 18);
    QTest::newRow("empty file") << QByteArray();
}

void TestStartupShutdown::unchangedCloseKeepsUserDicByteForByte()
{
    QFETCH(QByteArray, bytes);
    putMainDictionary();
    writeFile(userDic, bytes);
    // Taken before the start, because equal bytes alone would not reveal a file rewritten with the
    // same content.
    const QDateTime written = QFileInfo(userDic).lastModified();
    auto window = start(realEngine);
    QVERIFY(opened);
    window->close();
    QCOMPARE(readFile(userDic), bytes);
    QCOMPARE(QFileInfo(userDic).lastModified(), written);
}

void TestStartupShutdown::changedCloseWritesUserDic()
{
    putMainDictionary();
    writeFile(userDic, "KOALA\nWOMBAT\n");
    {
        auto window = start(realEngine);
        QVERIFY(opened);
        // What adding a word does: the engine first, then the list and the flag.
        realEngine.Dict_Add_Word(DictEngine::UserDictionary, "AARDVARK");
        window->form().UD_Words_List->addItem(QStringLiteral("AARDVARK"));
        // This flag is what makes the close write the file; without it the new word would not be
        // saved.
        window->form().UD_Changed = true;
        window->close();
    }
    // AARDVARK was added last but stands first: the file comes out in alphabetical order.
    QCOMPARE(readFile(userDic), QByteArray("AARDVARK\nKOALA\nWOMBAT\n"));

    auto again = start(realEngine);
    QVERIFY(opened);
    QCOMPARE(entries(again->form().UD_Words_List),
             (QStringList{QStringLiteral("AARDVARK"), QStringLiteral("KOALA"),
                          QStringLiteral("WOMBAT")}));
    again->close();
}

void TestStartupShutdown::emptiedUserDictionaryDeletesItsFile()
{
    putMainDictionary();
    writeFile(userDic, "KOALA\n");
    {
        auto window = start(realEngine);
        QVERIFY(opened);
        // Engine, list and flag are changed together, as in the test above, this time leaving no
        // word.
        realEngine.Dict_Empty(DictEngine::UserDictionary);
        window->form().UD_Words_List->clear();
        window->form().UD_Changed = true;
        window->close();
    }
    // An empty user dictionary is not written as an empty file; its file is removed.
    QVERIFY(!QFile::exists(userDic));

    // The next start is a first start; an emptied dictionary without a file is
    // no error either.
    auto again = start(realEngine);
    QVERIFY(opened);
    QCOMPARE(again->form().UD_Words_List->count(), 0);
    again->form().UD_Changed = true;
    again->close();
    QVERIFY(!QFile::exists(userDic));
    QVERIFY(dialogs.boxes.isEmpty());
}

void TestStartupShutdown::unreadableUserDicIsKeptAsBackup()
{
    putMainDictionary();
    // Saved in UTF-16 by an editor: not one line is a word.
    const QByteArray utf16("K\0O\0A\0L\0A\0\n\0", 12);
    // Each letter is followed by a zero byte, and the length of 12 covers five letters and the
    // line end at two bytes each.
    writeFile(userDic, utf16);
    {
        auto window = start(realEngine);
        QVERIFY(opened);
        QCOMPARE(window->form().UD_Words_List->count(), 0);
        // The start itself leaves the file as it was; the backup is needed only once a save is
        // about to replace it.
        QCOMPARE(readFile(userDic), utf16);
        realEngine.Dict_Add_Word(DictEngine::UserDictionary, "AARDVARK");
        window->form().UD_Words_List->addItem(QStringLiteral("AARDVARK"));
        window->form().UD_Changed = true;
        window->close();
    }
    QCOMPARE(readFile(userDic), QByteArray("AARDVARK\n"));
    // The old bytes are kept whole beside the new file, which holds only the added word.
    QCOMPARE(readFile(QStringLiteral("User.dic.bak")), utf16);
}

void TestStartupShutdown::windowIsCentredWithFocusInSearchString()
{
    auto window = start(fake);
    QVERIFY(opened);
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    const QRect screen = window->screen()->geometry();
    // Each axis may be off by up to 4 pixels.
    QVERIFY(qAbs(window->geometry().center().x() - screen.center().x()) <= 4);
    QVERIFY(qAbs(window->geometry().center().y() - screen.center().y()) <= 4);
    QCOMPARE(QApplication::focusWidget(), window->form().Search_String);
    QCOMPARE(window->form().SS_Tab->currentIndex(), 0);
    window->close();
}

void TestStartupShutdown::failedCreateEndsSilently()
{
    // The main dictionary loads and the user's does not, which leads to Dict_Create; its answer 0
    // then ends the start. Unlike a missing main dictionary, this shows no box.
    fake.loadResult = {1, 0};
    fake.createResult = 0;
    auto window = start(fake);
    QVERIFY(!opened);
    QVERIFY(!window->isVisible());
    QVERIFY(dialogs.boxes.isEmpty());
    QCOMPARE(fake.calls, (QStringList{QStringLiteral("Dict_Load(0, Main.Dic)"),
                                      QStringLiteral("Dict_Load(1, User.dic)"),
                                      QStringLiteral("Dict_Create(1)")}));
}

void TestStartupShutdown::startUpCallOrder()
{
    fake.words[1] = {"WOMBAT", "KOALA"};
    auto window = start(fake);
    QVERIFY(opened);
    // Two words take three Dict_Get_Word calls, as the last one answers that there are no more.
    // Dict_Create is absent because the user dictionary was loaded.
    QCOMPARE(fake.calls,
             (QStringList{QStringLiteral("Dict_Load(0, Main.Dic)"),
                          QStringLiteral("Dict_Load(1, User.dic)"), QStringLiteral("Dict_Start(1)"),
                          QStringLiteral("Dict_Get_Word()"), QStringLiteral("Dict_Get_Word()"),
                          QStringLiteral("Dict_Get_Word()")}));
    fake.calls.clear();
    window->close();
    // Unchanged: nothing counted, saved or deleted; both released, main first.
    QCOMPARE(fake.calls,
             (QStringList{QStringLiteral("Dict_Delete(0)"), QStringLiteral("Dict_Delete(1)")}));
}

void TestStartupShutdown::bigUserDictionaryIsSorted()
{
    // The engine may hand the words out in any order; the list sorts them.
    auto& words = fake.words[1];
    // Counts down, so the words are handed out in exactly the reverse of the order expected in the
    // list.
    for (int i = 32766; i >= 0; --i) {
        std::string word;
        // Writes the number in base 26 with A as zero, always four letters wide: 0 gives AAAA, 27
        // gives AABB and 32766 gives BWMG. Equal width makes alphabetical and numerical order
        // agree.
        for (int n = i; word.size() < 4; n /= 26)
            word.insert(word.begin(), char('A' + n % 26));
        words.push_back(word);
    }
    auto window = start(fake);
    QVERIFY(opened);
    const QListWidget* list = window->form().UD_Words_List;
    QCOMPARE(list->count(), 32767);
    QCOMPARE(list->item(0)->text(), QStringLiteral("AAAA"));
    // The first word handed out has the highest number, so it must end up in the last row.
    QCOMPARE(list->item(32766)->text(), QString::fromStdString(words.front()));
    for (int i = 1; i < list->count(); ++i)
        QVERIFY(list->item(i - 1)->text() < list->item(i)->text());
    // A word added later still goes to its sorted place.
    window->form().UD_Words_List->addItem(QStringLiteral("AAAAA"));
    // AAAAA sorts after AAAA and before AAAB, hence row 1.
    QCOMPARE(list->item(1)->text(), QStringLiteral("AAAAA"));
    window->close();
}

void TestStartupShutdown::filledListIsLaidOutAndSelectable()
{
    // The list takes its start-up entries in one batch; once its tab shows,
    // it scrolls to, draws at their places and selects every one of them.
    auto& words = fake.words[1];
    // Starting at 10000 gives every number five digits, so W10000 to W11999 sort as they count and
    // row 1234 holds W11234.
    for (int i = 0; i < 2000; ++i)
        words.push_back("W" + std::to_string(10000 + i));
    auto window = start(fake);
    QVERIFY(opened);
    const MainForm& f = window->form();
    f.SS_Tab->setCurrentIndex(1);
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QListWidget* list = f.UD_Words_List;
    QVERIFY(list->isVisible());
    // The bar counts in rows: its range is the number of rows less those on one page, so adding
    // the page gives all 2000. A list that had not laid out its entries would come out short.
    QCOMPARE(list->verticalScrollBar()->maximum() - list->verticalScrollBar()->minimum() +
                 list->verticalScrollBar()->pageStep(),
             2000);
    for (const int row : {0, 1234, 1999}) {
        QListWidgetItem* item = list->item(row);
        list->scrollToItem(item);
        const QRect place = list->visualItemRect(item);
        QVERIFY(list->viewport()->rect().contains(place.center()));
        // Looks the place up in the opposite direction: the point computed for the item has to
        // lead back to it.
        QCOMPARE(list->itemAt(place.center()), item);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, place.center());
        QVERIFY(item->isSelected());
    }
    // Clicks without a modifier add to the selection here, so all three rows stay selected.
    QCOMPARE(list->selectedItems().size(), 3);
    QVERIFY(f.UD_Delete_Words->isEnabled());
    window->close();
}

void TestStartupShutdown::loadedEmptyUserDictionaryKeepsButtonsOff()
{
    auto window = start(fake); // loads, but the dictionary holds no word
    QVERIFY(opened);
    QCOMPARE(window->form().UD_Words_List->count(), 0);
    // Here the load succeeds, unlike on a first start, so the buttons must follow the number of
    // words and not the result of loading.
    QVERIFY(window->form().UD_Clear_Words->testAttribute(Qt::WA_ForceDisabled));
    QVERIFY(window->form().UD_Count_Words->testAttribute(Qt::WA_ForceDisabled));
    window->close();
}

void TestStartupShutdown::saveRetriedUntilItSucceeds()
{
    fake.words[1] = {"KOALA"};
    // One answer for each save, 0 meaning failure: two failures open two boxes, each answered with
    // Retry, and the third save succeeds.
    fake.saveResults = {0, 0, 1};
    dialogs.queueAnswer(Dialogs::Retry);
    dialogs.queueAnswer(Dialogs::Retry);
    auto window = start(fake);
    QVERIFY(opened);
    window->form().UD_Changed = true;
    // Drops the start-up calls, so that the first one noted belongs to the shut-down.
    fake.calls.clear();
    window->close();
    QCOMPARE(fake.countCalls(QStringLiteral("Dict_Save(1, User.dic)")), 3);
    QCOMPARE(dialogs.boxes.size(), 2);
    for (const auto& box : dialogs.boxes) {
        QCOMPARE(box.text, QStringLiteral("Error writing user dictionary!  Words in the user "
                                          "dictionary may be lost!"));
        QCOMPARE(box.title, QStringLiteral("Write Error!"));
        QCOMPARE(box.style, int(Dialogs::ExclamationRetryCancel));
    }
    // The words are counted before anything is saved, since an empty dictionary has its file
    // deleted instead.
    QCOMPARE(fake.calls.first(), QStringLiteral("Dict_Count_Words(1)"));
    // Both dictionaries must still be there while saving is retried, so they are released last.
    QCOMPARE(fake.calls.mid(fake.calls.size() - 2),
             (QStringList{QStringLiteral("Dict_Delete(0)"), QStringLiteral("Dict_Delete(1)")}));
    QVERIFY(!window->isVisible());
}

void TestStartupShutdown::cancelGivesUpAndStillReleases()
{
    fake.words[1] = {"KOALA"};
    // More failures than are used: Cancel after the second save ends the attempts, and the other
    // two answers are left over.
    fake.saveResults = {0, 0, 0, 0};
    dialogs.queueAnswer(Dialogs::Retry);
    dialogs.queueAnswer(Dialogs::Cancel);
    auto window = start(fake);
    QVERIFY(opened);
    window->form().UD_Changed = true;
    QVERIFY(window->close()); // the close is never refused
    // Only the beginning of the call's text is given, so a save under any name would count.
    QCOMPARE(fake.countCalls(QStringLiteral("Dict_Save")), 2);
    QCOMPARE(dialogs.boxes.size(), 2);
    QCOMPARE(fake.calls.mid(fake.calls.size() - 2),
             (QStringList{QStringLiteral("Dict_Delete(0)"), QStringLiteral("Dict_Delete(1)")}));
    QCOMPARE(fake.present, (std::array<bool, 2>{false, false}));
}

void TestStartupShutdown::shutDownRunsOnce()
{
    auto window = start(fake);
    QVERIFY(opened);
    window->close();
    window->close();
    window.reset();
    // Two closes and the window's destruction together release each dictionary once: 2 calls, not
    // 4 or 6.
    QCOMPARE(fake.countCalls(QStringLiteral("Dict_Delete")), 2);
}

void TestStartupShutdown::failingStepsAreSkipped()
{
    // Declared before the window, so it is destroyed after it; the window uses the engine until
    // its own end.
    BreakingEngine engine;
    engine.words[1] = {"KOALA"};
    auto window = start(engine);
    QVERIFY(opened);
    window->form().UD_Changed = true;
    engine.calls.clear();
    QVERIFY(window->close());
    // Both exceptions are swallowed on the way: the failed save does not stop the releases, and
    // the failed release of dictionary 0 does not stop that of dictionary 1.
    QCOMPARE(
        engine.calls,
        (QStringList{QStringLiteral("Dict_Count_Words(1)"), QStringLiteral("Dict_File_State(1)"),
                     QStringLiteral("Dict_Save(1, User.dic)"), QStringLiteral("Dict_Delete(0)"),
                     QStringLiteral("Dict_Delete(1)")}));
    // A save that throws is not offered for retry, unlike one that answers 0.
    QVERIFY(dialogs.boxes.isEmpty());
}

QTEST_MAIN(TestStartupShutdown)
#include "tst_startup_shutdown.moc"
