// Preparing the user's data folder of an installed program: created and
// filled on the first start, refreshed from newer installed files later,
// "User.dic" never touched; and for each folder that cannot be used, the
// folder and the reason.
#include "UserDataFolder.h"

#include "FolderFiles.h"
#include "QtDialogs.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Runs prepareUserDataFolder against a scratch tree: init builds an installed folder and an empty
// home under a temporary directory and points HOME at it, and cleanup steps out and deletes it.
// Each test then checks three results: the returned problem, which is empty on success, the
// current directory, which becomes the prepared folder, and the files found there. HOME,
// XDG_DATA_HOME and the current directory belong to the whole process, so init sets the variables
// afresh and cleanup restores the directory. Functions ending in _data supply the rows for the
// test of the same name.
ino_t inodeOf(const QString& name)
{
    struct stat st
    {};
    // A name's inode changes when another file takes its place, not when the same file is
    // rewritten. Zero stands for a failed lookup.
    return ::stat(QFile::encodeName(name).constData(), &st) == 0 ? st.st_ino : 0;
}

} // namespace

// Qt Test calls init before and cleanup after each test, and for tests with rows around each row,
// so no row sees the folders of the one before.
class TestUserDataFolder : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> root;
    // A successful preparation changes the working directory, so the one to return to is saved
    // before the test starts.
    QString previous;
    // `locked` is empty except while a row has made a folder refuse changes; cleanup relies on
    // that to know what to unlock.
    QString installed, home, folder, locked;

private slots:
    void init();
    void cleanup();
    void firstStartFillsLaterStartsRefresh();
    void xdgDataHomeCountsOnlyWhenAbsolute();
    void unusableFoldersAreNamedWithTheReason_data();
    void unusableFoldersAreNamedWithTheReason();
    void eachLanguageHasAFolderOfItsOwn_data();
    void eachLanguageHasAFolderOfItsOwn();
    void anUninstalledLanguageIsNamed();
};

void TestUserDataFolder::init()
{
    previous = QDir::currentPath();
    root = std::make_unique<QTemporaryDir>();
    QVERIFY(root->isValid());
    installed = root->filePath(QStringLiteral("share"));
    home = root->filePath(QStringLiteral("home"));
    // The expected place when XDG_DATA_HOME is unset. It is not created here, so a first start has
    // to make the whole path below home.
    folder = home + QStringLiteral("/.local/share/lexorin");
    QVERIFY(QDir().mkpath(installed));
    QVERIFY(QDir().mkpath(home));
    writeFile(installed + QStringLiteral("/Main.Dic"), "main dictionary");
    writeFile(installed + QStringLiteral("/Lexorin.hlp"), "help");
    // Bait: if this file were ever copied, its name would turn up in the first-start listing or
    // its text would replace the user's words.
    writeFile(installed + QStringLiteral("/User.dic"), "NOT FOR USERS\n");
    qputenv("HOME", QFile::encodeName(home));
    // A value inherited from the desktop session would move the prepared folder away from
    // `folder`.
    qunsetenv("XDG_DATA_HOME");
}

// Runs even when a check has ended the test early, which is why unlocking is done here and not at
// the end of the test.
void TestUserDataFolder::cleanup()
{
    // Must come before root.reset(): entries cannot be removed from a folder that refuses changes.
    if (!locked.isEmpty())
        lockFolder(locked, false);
    locked.clear();
    // The current directory may lie inside the tree about to be deleted, so it is left first.
    QDir::setCurrent(previous);
    root.reset();
}

void TestUserDataFolder::firstStartFillsLaterStartsRefresh()
{
    // An empty optional means success, hence the negation.
    QVERIFY(!prepareUserDataFolder(installed));
    QCOMPARE(QDir::currentPath(), folder);
    QCOMPARE(QDir(folder).entryList(QDir::Files),
             (QStringList{QStringLiteral("Lexorin.hlp"), QStringLiteral("Main.Dic")}));
    QCOMPARE(readFile(folder + QStringLiteral("/Main.Dic")), QByteArray("main dictionary"));
    // The copy carries the installed file's time, not the moment of copying. With the copying
    // time, an upgrade built before the first start would look older than the copy.
    QCOMPARE(QFileInfo(folder + QStringLiteral("/Main.Dic")).lastModified(),
             QFileInfo(installed + QStringLiteral("/Main.Dic")).lastModified());

    // The user's own file stays; an upgrade's newer file replaces the copy,
    // an unchanged one is left alone.
    writeFile(folder + QStringLiteral("/User.dic"), "MYWORD\n");
    const auto helpInode = inodeOf(folder + QStringLiteral("/Lexorin.hlp"));
    QFile newer(installed + QStringLiteral("/Main.Dic"));
    QVERIFY(newer.open(QIODevice::WriteOnly | QIODevice::Truncate));
    newer.write("newer dictionary");
    // Both starts can fall within the same second, so the time is set a minute ahead instead of
    // being left to the clock.
    QVERIFY(newer.setFileTime(QDateTime::currentDateTime().addSecs(60),
                              QFileDevice::FileModificationTime));
    newer.close();
    QVERIFY(QDir::setCurrent(previous));
    QVERIFY(!prepareUserDataFolder(installed));
    QCOMPARE(readFile(folder + QStringLiteral("/Main.Dic")), QByteArray("newer dictionary"));
    QCOMPARE(readFile(folder + QStringLiteral("/User.dic")), QByteArray("MYWORD\n"));
    QCOMPARE(inodeOf(folder + QStringLiteral("/Lexorin.hlp")), helpInode);
    // Hidden files are counted too, so a leftover temporary file would make a fourth beside
    // Lexorin.hlp, Main.Dic and User.dic.
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden).size(), 3);
}

void TestUserDataFolder::xdgDataHomeCountsOnlyWhenAbsolute()
{
    const QString xdg = root->filePath(QStringLiteral("xdg"));
    qputenv("XDG_DATA_HOME", QFile::encodeName(xdg));
    QVERIFY(!prepareUserDataFolder(installed));
    QCOMPARE(QDir::currentPath(), xdg + QStringLiteral("/lexorin"));
    // A relative value is ignored and the folder below HOME is used, although the current
    // directory is by now the one from the absolute value.
    qputenv("XDG_DATA_HOME", "relative/share");
    QVERIFY(!prepareUserDataFolder(installed));
    QCOMPARE(QDir::currentPath(), folder);
}

// `kind` picks the obstacle the test builds; `reason` is a fragment that must occur in the
// reported reason, not its full wording.
void TestUserDataFolder::unusableFoldersAreNamedWithTheReason_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("no HOME") << "no HOME"
                             << "HOME is not set";
    QTest::newRow("a file in the way") << "file"
                                       << "a file of that name is in the way";
    QTest::newRow("dangling link") << "dangling"
                                   << "which does not exist";
    QTest::newRow("parent not writable") << "locked parent"
                                         << "it cannot be created";
    QTest::newRow("folder not writable") << "locked folder"
                                         << "it is not writable";
}

void TestUserDataFolder::unusableFoldersAreNamedWithTheReason()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    const QString share = home + QStringLiteral("/.local/share");
    // The parent must exist first, since the file and the link are placed directly in it.
    QVERIFY(QDir().mkpath(share));
    if (kind == "no HOME") {
        qunsetenv("HOME");
    } else if (kind == "file") {
        writeFile(folder, "in the way");
    } else if (kind == "dangling") {
        // Nothing creates "unmounted", so the name is taken by a link that leads nowhere.
        QVERIFY(QFile::link(root->filePath(QStringLiteral("unmounted/lexorin")), folder));
    } else {
        // Locking the parent prevents creating the folder; locking the folder itself leaves it
        // present but closed to new files.
        locked = kind == "locked parent" ? share : folder;
        QVERIFY(QDir().mkpath(locked));
        if (!lockFolder(locked, true)) {
            // Nothing was locked, so cleanup must not try to unlock it.
            locked.clear();
            QSKIP("this machine cannot make a folder refuse changes");
        }
    }
    const auto problem = prepareUserDataFolder(installed);
    QVERIFY(problem.has_value());
    QVERIFY2(problem->reason.contains(reason), qPrintable(problem->reason));
    // Without HOME there is no path below it to compare.
    if (kind != "no HOME")
        QCOMPARE(problem->folder, folder);
    // A failed preparation leaves the working directory where it was.
    QCOMPARE(QDir::currentPath(), previous);
}

void TestUserDataFolder::eachLanguageHasAFolderOfItsOwn_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("subfolder"); // below the English folder
    QTest::newRow("English") << "en"
                             << "";
    QTest::newRow("German") << "de"
                            << "/de";
    QTest::newRow("Portuguese") << "pt"
                                << "/pt";
}

void TestUserDataFolder::eachLanguageHasAFolderOfItsOwn()
{
    QFETCH(QString, code);
    QFETCH(QString, subfolder);
    // English has its dictionary at the top of the installed folder, from init. The help file
    // exists only there, so the other languages must get it from the top.
    for (const QString& other : {QStringLiteral("de"), QStringLiteral("pt")}) {
        QVERIFY(QDir().mkpath(installed + QLatin1Char('/') + other));
        writeFile(installed + QLatin1Char('/') + other + QStringLiteral("/Main.Dic"),
                  other.toLatin1() + " dictionary");
    }
    // Every language's user dictionary is there before the start.
    for (const QString& sub : {QString(), QStringLiteral("/de"), QStringLiteral("/pt")}) {
        QVERIFY(QDir().mkpath(folder + sub));
        // Each file holds different words, such as "WORDOF/de" for German, so a mix-up between
        // languages would show.
        writeFile(folder + sub + QStringLiteral("/User.dic"), "WORDOF" + sub.toLatin1() + "\n");
    }
    const DictionaryLanguage* language = findDictionaryLanguage(code);
    QVERIFY(language);
    QVERIFY(!prepareUserDataFolder(installed, *language));
    const QString own = folder + subfolder;
    QCOMPARE(QDir::currentPath(), own);
    // The language's main dictionary, the shared help, and its own User.dic.
    QCOMPARE(QDir(own).entryList(QDir::Files),
             (QStringList{QStringLiteral("Lexorin.hlp"), QStringLiteral("Main.Dic"),
                          QStringLiteral("User.dic")}));
    QCOMPARE(readFile(own + QStringLiteral("/Main.Dic")),
             subfolder.isEmpty() ? QByteArray("main dictionary") : code.toLatin1() + " dictionary");
    // All three are read again, not just the started language's, to show that the others' words
    // survive.
    for (const QString& sub : {QString(), QStringLiteral("/de"), QStringLiteral("/pt")})
        QCOMPARE(readFile(folder + sub + QStringLiteral("/User.dic")),
                 "WORDOF" + sub.toLatin1() + "\n");
    // Another language leaves English's folder as it was.
    QVERIFY(subfolder.isEmpty() || !QFile::exists(folder + QStringLiteral("/Main.Dic")));
}

void TestUserDataFolder::anUninstalledLanguageIsNamed()
{
    // Named as the launcher names it, from the program's folder.
    QVERIFY(QDir().mkpath(root->filePath(QStringLiteral("bin"))));
    // No "nl" folder was installed. The path goes through "bin/..", yet the reported folder is
    // expected in its short form, share/nl.
    const auto problem = prepareUserDataFolder(root->filePath(QStringLiteral("bin/../share")),
                                               *findDictionaryLanguage("nl"));
    QVERIFY(problem.has_value());
    QCOMPARE(problem->folder, installed + QStringLiteral("/nl"));
    const QString text = problem->text();
    QVERIFY2(text.contains(QLatin1String("Nederlands (nl) is not installed")), qPrintable(text));
    // A refused language must not leave an empty folder behind.
    QVERIFY(!QFileInfo::exists(folder + QStringLiteral("/nl")));
    QCOMPARE(QDir::currentPath(), previous);

    // Shown in a box, which wraps long lines, the package's name stays whole:
    // the line that holds it fits the box's text.
    const QString packageLine =
        text.split(QLatin1Char('\n')).filter(QStringLiteral("lexorin-")).value(0);
    QCOMPARE(packageLine, QStringLiteral("Install the package lexorin-dictionary-nl."));
    // Stays -1 if the box or its label is not found, which the check after the box then reports.
    int lineWidth = -1, textWidth = -1;
    // messageBox blocks until the box closes, so the measuring has to run from a timer inside the
    // box's own event loop.
    QTimer::singleShot(200, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
                lineWidth = label->fontMetrics().horizontalAdvance(packageLine);
                textWidth = label->contentsRect().width();
            }
            // Accepts the box even when the label was not found; otherwise the test would wait
            // forever.
            box->accept();
        }
    });
    QtDialogs().messageBox(text, QStringLiteral("Lexorin!"), Dialogs::StopOk);
    QVERIFY(lineWidth > 0);
    // Both widths are pixels of the same label, so a line no wider than the label has no need to
    // wrap.
    QVERIFY2(lineWidth <= textWidth,
             qPrintable(QStringLiteral("%1 > %2").arg(lineWidth).arg(textWidth)));
}

QTEST_MAIN(TestUserDataFolder)
#include "tst_user_data_folder.moc"
