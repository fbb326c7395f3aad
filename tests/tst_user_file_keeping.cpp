// What the user had in "User.dic" survives every shut-down, with the real
// engine in a folder of the test's own: a file the engine could not read, or
// read only in part, is kept aside before the first save or deletion and the
// user is told where once the words are saved; a file that can be neither kept nor deleted is a
// write error; a symbolic link is written and deleted through. A damaged copy
// of the main dictionary gives way to the installed one and is kept aside.
#include "MainWindow.h"

#include "Dialogs.h"
#include "FolderFiles.h"
#include "LibraryEngine.h"
#include "MainDicRestore.h"
#include "RecordingHelpViewer.h"
#include "ScriptedDialogs.h"
#include "StartUp.h"
#include "TemporaryWorkingDirectory.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QtTest>

#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString userDic = QStringLiteral("User.dic");
const QString backup = QStringLiteral("User.dic.bak");
const QString writeError = QStringLiteral("Write Error!");
const QString keptTitle = QStringLiteral("User Dictionary File");

// What is at a name, followed by no link: kind, inode, size, a link's target
// and (for a small file that can be read) the bytes. Equal fingerprints mean
// that not a byte of it was lost or changed.
QString fingerprint(const QString& name)
{
    struct stat st
    {};
    if (::lstat(QFile::encodeName(name).constData(), &st) != 0)
        return QStringLiteral("nothing");
    QString print = QStringLiteral("mode %1 inode %2 size %3")
                        .arg(st.st_mode, 0, 8)
                        .arg(st.st_ino)
                        .arg(st.st_size);
    if (S_ISLNK(st.st_mode))
        print += QStringLiteral(" -> ") + QFileInfo(name).symLinkTarget();
    else if (S_ISREG(st.st_mode) && st.st_size < 65536)
        print += QStringLiteral(" ") + QString::fromLatin1(readFile(name).toHex());
    return print;
}

enum class Change
{
    AddWord,
    EmptyIt,
};

} // namespace

class TestUserFileKeeping : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TemporaryWorkingDirectory> directory;
    ScriptedDialogs dialogs;
    RecordingHelpViewer help;
    LibraryEngine engine;

    // Starts the window on the folder's files, changes the user dictionary as
    // the user would (engine first, then the list and the flag) and closes it.
    void runSession(Change change)
    {
        MainWindow window(MainServices{&engine, &dialogs, &help});
        QVERIFY(window.open());
        MainForm& f = window.form();
        // Each session's word is its own: AARDVARKA in the first, B in the second, ...
        const QString word = QStringLiteral("AARDVARK%1").arg(QChar('A' + sessions++));
        if (change == Change::AddWord) {
            engine.Dict_Add_Word(DictEngine::UserDictionary, word.toStdString());
            f.UD_Words_List->addItem(word);
        } else {
            engine.Dict_Empty(DictEngine::UserDictionary);
            f.UD_Words_List->clear();
        }
        f.UD_Changed = true;
        window.close();
    }
    QStringList boxTitles() const
    {
        QStringList titles;
        for (const auto& box : dialogs.boxes)
            titles.append(box.title);
        return titles;
    }
    int sessions = 0;

private slots:
    void init();
    void cleanup();

    void keptBeforeTheFirstWrite_data();
    void keptBeforeTheFirstWrite();
    void anEarlierBackupIsNeverReplaced();
    void whatCannotBeKeptOrDeletedIsAWriteError_data();
    void whatCannotBeKeptOrDeletedIsAWriteError();
    void symbolicLinkRoundTrip();
    void aDamagedMainDictionaryGivesWayToTheInstalledOne_data();
    void aDamagedMainDictionaryGivesWayToTheInstalledOne();
};

void TestUserFileKeeping::init()
{
    directory = std::make_unique<TemporaryWorkingDirectory>();
    QVERIFY(directory->isValid());
    QVERIFY(QFile::copy(QStringLiteral(LEXORIN_FIXTURE_MAIN_DIC), QStringLiteral("Main.Dic")));
    dialogs = ScriptedDialogs();
    sessions = 0;
}

void TestUserFileKeeping::cleanup()
{
    lockFolder(QStringLiteral("."), false);
    directory.reset();
}

void TestUserFileKeeping::keptBeforeTheFirstWrite_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("change");
    // "moved": the file itself is renamed aside; "copied": a copy is kept;
    // "": nothing needs keeping.
    QTest::addColumn<QString>("kept");
    QTest::addColumn<QString>("told");

    const int add = int(Change::AddWord), empty = int(Change::EmptyIt);
    const QString unread = QStringLiteral("could not be read");
    QTest::newRow("mode 000") << "mode 000" << add << "moved" << unread;
    QTest::newRow("FIFO") << "FIFO" << add << "moved" << unread;
    QTest::newRow("directory, emptied") << "directory" << empty << "moved" << unread;
    QTest::newRow("looping link") << "looping link" << add << "moved" << unread;
    QTest::newRow("link to /dev/zero") << "link to /dev/zero" << add << "moved" << unread;
    QTest::newRow("sparse 4 GiB") << "sparse 4 GiB" << add << "moved" << unread;
    const QString skipped = QStringLiteral("are not words");
    QTest::newRow("hand-written lines") << "hand-written lines" << add << "copied" << skipped;
    QTest::newRow("hand-written lines, emptied")
        << "hand-written lines" << empty << "copied" << skipped;
    QTest::newRow("UTF-16") << "UTF-16" << add << "copied" << QStringLiteral("held no word");
    QTest::newRow("byte-order mark") << "byte-order mark" << add << ""
                                     << "";
    QTest::newRow("CRLF") << "CRLF" << add << ""
                          << "";
    QTest::newRow("dangling link") << "dangling link" << add << ""
                                   << "";
}

void TestUserFileKeeping::keptBeforeTheFirstWrite()
{
    QFETCH(QString, kind);
    QFETCH(int, change);
    QFETCH(QString, kept);
    QFETCH(QString, told);
    const QByteArray user = QFile::encodeName(userDic);
    if (kind == "mode 000") {
        if (::geteuid() == 0)
            QSKIP("root reads files of mode 000");
        writeFile(userDic, "KOALA\n");
        QVERIFY(::chmod(user.constData(), 0) == 0);
    } else if (kind == "FIFO") {
        QVERIFY(::mkfifo(user.constData(), 0644) == 0);
    } else if (kind == "directory") {
        QVERIFY(QDir().mkdir(userDic));
        writeFile(userDic + "/notes.txt", "mine\n");
    } else if (kind == "looping link") {
        QVERIFY(QFile::link(userDic, userDic));
    } else if (kind == "link to /dev/zero") {
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), userDic));
    } else if (kind == "sparse 4 GiB") {
        writeFile(userDic, "");
        QVERIFY(::truncate(user.constData(), off_t{4} << 30) == 0);
    } else if (kind == "hand-written lines") {
        writeFile(userDic, "CAF\xC3\x89\nKOALA\nO'BRIEN\n");
    } else if (kind == "UTF-16") {
        writeFile(userDic, QByteArray("K\0O\0A\0L\0A\0\n\0", 12));
    } else if (kind == "byte-order mark") {
        writeFile(userDic, "\xEF\xBB\xBFKOALA\nWOMBAT\n");
    } else if (kind == "CRLF") {
        writeFile(userDic, "KOALA\r\nWOMBAT\r\n");
    } else if (kind == "dangling link") {
        QVERIFY(QDir().mkdir(QStringLiteral("dotfiles")));
        QVERIFY(QFile::link(QStringLiteral("dotfiles/User.dic"), userDic));
    }
    const QString before = fingerprint(userDic);
    const QByteArray bytes = readFile(userDic);

    QString userDicWhenTold;
    dialogs.whenOpened = [&] { userDicWhenTold = fingerprint(userDic); };
    runSession(Change(change));
    dialogs.whenOpened = nullptr;
    if (kept.isEmpty()) {
        // Read in full (a link to nothing: nothing to read): simply saved, the
        // dangling link through to the file it names.
        QVERIFY(dialogs.boxes.isEmpty());
        QVERIFY(!QFileInfo::exists(backup));
        QCOMPARE(readFile(userDic), kind == "dangling link"
                                        ? QByteArray("AARDVARKA\n")
                                        : QByteArray("AARDVARKA\nKOALA\nWOMBAT\n"));
        QVERIFY(kind != "dangling link" || QFileInfo(userDic).isSymLink());
        return;
    }
    // One box, after the file was kept and the words saved, naming where it went.
    QCOMPARE(boxTitles(), QStringList{keptTitle});
    QCOMPARE(userDicWhenTold, fingerprint(userDic));
    QCOMPARE(dialogs.boxes[0].style, int(Dialogs::InformationOk));
    QVERIFY2(dialogs.boxes[0].text.contains(told), qPrintable(dialogs.boxes[0].text));
    QVERIFY2(dialogs.boxes[0].text.contains(QFileInfo(backup).absoluteFilePath()),
             qPrintable(dialogs.boxes[0].text));
    if (kept == "moved")
        QCOMPARE(fingerprint(backup), before); // the very file, never read or copied
    else
        QCOMPARE(readFile(backup), bytes);
    if (Change(change) == Change::AddWord)
        QCOMPARE(readFile(userDic),
                 QByteArray("AARDVARKA\n") + (kind == "hand-written lines" ? "KOALA\n" : ""));
    else
        QCOMPARE(fingerprint(userDic), QStringLiteral("nothing"));

    // Once: the next sessions write their own file, and keep nothing more.
    dialogs.boxes.clear();
    runSession(Change::AddWord);
    runSession(Change::AddWord);
    QVERIFY(dialogs.boxes.isEmpty());
    QVERIFY(!QFileInfo::exists(QStringLiteral("User.dic.1.bak")));
    QVERIFY(readFile(userDic).contains("AARDVARKC\n"));
}

void TestUserFileKeeping::anEarlierBackupIsNeverReplaced()
{
    writeFile(backup, "EARLIER\n");
    writeFile(QStringLiteral("User.dic.1.bak"), "EARLIER TOO\n");
    const QByteArray handWritten = "KOALA\nWOM BAT\n";
    writeFile(userDic, handWritten);
    runSession(Change::AddWord);
    QCOMPARE(readFile(backup), QByteArray("EARLIER\n"));
    QCOMPARE(readFile(QStringLiteral("User.dic.1.bak")), QByteArray("EARLIER TOO\n"));
    QCOMPARE(readFile(QStringLiteral("User.dic.2.bak")), handWritten);
    QVERIFY(dialogs.boxes[0].text.contains(QStringLiteral("User.dic.2.bak")));
}

void TestUserFileKeeping::whatCannotBeKeptOrDeletedIsAWriteError_data()
{
    QTest::addColumn<bool>("unusable");
    QTest::newRow("an emptied dictionary whose file cannot be deleted") << false;
    QTest::newRow("a file that can be neither read nor moved aside") << true;
}

void TestUserFileKeeping::whatCannotBeKeptOrDeletedIsAWriteError()
{
    QFETCH(bool, unusable);
    const QByteArray user = QFile::encodeName(userDic);
    if (unusable)
        QVERIFY(::mkfifo(user.constData(), 0644) == 0);
    else
        writeFile(userDic, "KOALA\nWOMBAT\n");
    const QString before = fingerprint(userDic);
    if (!lockFolder(QStringLiteral("."), true))
        QSKIP("this machine cannot make a folder refuse changes");
    dialogs.queueAnswer(Dialogs::Retry);
    dialogs.queueAnswer(Dialogs::Cancel);
    runSession(unusable ? Change::AddWord : Change::EmptyIt);
    // Each Retry tries again; Cancel gives up with the file as it was.
    QCOMPARE(boxTitles(), (QStringList{writeError, writeError}));
    QCOMPARE(fingerprint(userDic), before);

    // Once the folder takes changes again, the next close succeeds.
    QVERIFY(lockFolder(QStringLiteral("."), false));
    dialogs.boxes.clear();
    runSession(unusable ? Change::AddWord : Change::EmptyIt);
    QCOMPARE(boxTitles(), unusable ? QStringList{keptTitle} : QStringList{});
    if (unusable) {
        QCOMPARE(fingerprint(backup), before);
        QCOMPARE(readFile(userDic), QByteArray("AARDVARKB\n"));
    } else {
        QCOMPARE(fingerprint(userDic), QStringLiteral("nothing"));
    }
}

void TestUserFileKeeping::symbolicLinkRoundTrip()
{
    // A dotfile manager's link into a folder of its own.
    QVERIFY(QDir().mkdir(QStringLiteral("dotfiles")));
    writeFile(QStringLiteral("dotfiles/User.dic"), "KOALA\n");
    QVERIFY(QFile::link(QStringLiteral("dotfiles/User.dic"), userDic));
    const QString link = QFileInfo(userDic).symLinkTarget();

    runSession(Change::AddWord);
    QCOMPARE(QFileInfo(userDic).symLinkTarget(), link);
    QCOMPARE(readFile(QStringLiteral("dotfiles/User.dic")), QByteArray("AARDVARKA\nKOALA\n"));
    {
        MainWindow window(MainServices{&engine, &dialogs, &help});
        QVERIFY(window.open());
        QCOMPARE(window.form().UD_Words_List->count(), 2);
        window.close();
    }
    // Emptied: the file the link leads to goes, the link stays for the next save.
    runSession(Change::EmptyIt);
    QCOMPARE(QFileInfo(userDic).symLinkTarget(), link);
    QVERIFY(!QFileInfo::exists(QStringLiteral("dotfiles/User.dic")));
    runSession(Change::AddWord);
    QCOMPARE(readFile(QStringLiteral("dotfiles/User.dic")), QByteArray("AARDVARKC\n"));
    QVERIFY(dialogs.boxes.isEmpty());
    // No temporary file is left beside the file either.
    QCOMPARE(QDir(QStringLiteral("dotfiles")).entryList(QDir::Files | QDir::Hidden),
             QStringList{userDic});
}

void TestUserFileKeeping::aDamagedMainDictionaryGivesWayToTheInstalledOne_data()
{
    QTest::addColumn<bool>("installedGood");
    QTest::addColumn<bool>("earlierBackup"); // a Main.Dic.bak is there already
    QTest::newRow("restored") << true << false;
    QTest::newRow("restored beside an earlier backup") << true << true;
    QTest::newRow("no good copy anywhere") << false << false;
}

void TestUserFileKeeping::aDamagedMainDictionaryGivesWayToTheInstalledOne()
{
    QFETCH(bool, installedGood);
    QFETCH(bool, earlierBackup);
    const QByteArray good = readFile(QStringLiteral(LEXORIN_FIXTURE_MAIN_DIC));
    QVERIFY(!good.isEmpty());
    QVERIFY(QDir().mkdir(QStringLiteral("installed")));
    const QString installed =
        QDir::current().absoluteFilePath(QStringLiteral("installed/Main.Dic"));
    writeFile(installed, installedGood ? good : good.left(good.size() - 1));
    // The copy, cut short, and newer than the installed one: kept as it is by
    // the preparation of the folder.
    const QByteArray damaged = good.left(good.size() / 2);
    writeFile(QStringLiteral("Main.Dic"), damaged);
    if (earlierBackup)
        writeFile(QStringLiteral("Main.Dic.bak"), "an earlier one");
    const QString kept =
        earlierBackup ? QStringLiteral("Main.Dic.1.bak") : QStringLiteral("Main.Dic.bak");

    std::optional<QString> notice;
    const DictionariesRead read = readDictionaries(engine, [&](DictEngine& e) {
        notice = restoreMainDictionary(e, installed);
        return notice.has_value();
    });
    QCOMPARE(read.mainLoaded, installedGood);
    if (!installedGood) {
        // The message about the main dictionary stands, and nothing was touched.
        QVERIFY(!notice);
        QCOMPARE(readFile(QStringLiteral("Main.Dic")), damaged);
        QVERIFY(!QFileInfo::exists(kept));
        return;
    }
    QVERIFY(notice);
    QVERIFY2(notice->contains(QDir::current().absoluteFilePath(kept)), qPrintable(*notice));
    QCOMPARE(readFile(QStringLiteral("Main.Dic")), good);
    QCOMPARE(readFile(kept), damaged);
    if (earlierBackup)
        QCOMPARE(readFile(QStringLiteral("Main.Dic.bak")), QByteArray("an earlier one"));
    QCOMPARE(QFileInfo(QStringLiteral("Main.Dic")).lastModified(),
             QFileInfo(installed).lastModified());
    QVERIFY(engine.Dict_Count_Words(DictEngine::MainDictionary) > 0);
    // The next start opens the copy.
    QVERIFY(engine.Dict_Load(DictEngine::MainDictionary, "Main.Dic") != 0);
}

QTEST_MAIN(TestUserFileKeeping)
#include "tst_user_file_keeping.moc"
