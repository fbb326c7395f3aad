// The live candidates against `lexorin-dict grid` on the same grid and
// dictionary: every slot's list in the "Candidates" control, its count in
// the status bar, the red squares of slots without candidates and the grey
// letters the crossings force; the word options and banned words.
#include "GridFixture.h"
#include "ModalBoxes.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>

// Drives real grid windows through GridFixture and checks what they show and what they leave on
// disk. For candidates the yardstick is lexorin-dict: commandLineCandidates() runs it and splits
// its output into slots, and compareEverySlot() walks the window against them. The other tests
// look at settings, the ban file, message boxes and undo. Work on threads has to be waited for
// before anything shown is read: the word index first where the choice of words changed, then the
// candidates. Settings are shared by the whole test program, so a test that changes them puts them
// back.
class GridCandidatesTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls initTestCase() before the first test, so no fixture has read settings yet.
    void initTestCase() { GridFixture::isolateSettings(); }
    void sameAsTheCommandLine_data();
    void sameAsTheCommandLine();
    void typedLettersRefreshTheCandidates();
    void wordOptionsFollowTheDialogAndStay();
    void bannedWordsLeaveCandidatesAndAreKept();
    void bansOfAnotherProgramStay();
    void aBanListOfAnEditorIsRead_data();
    void aBanListOfAnEditorIsRead();
    void whatTheStartLeftOutIsTold_data();
    void whatTheStartLeftOutIsTold();
    void enterWritesACandidateInOneStep();
    void anEntryTwiceIsMarked();
};

namespace {

// "1A" of the command line's "no fill: 1A has no word that fits its
// crossings", from its last run.
QString emptiedByCommandLine;

// One slot as the command line prints it: tab-separated fields, the fourth holding the words with
// spaces between them. The count is a field of its own, so it can be held against the number of
// words listed.
struct SlotLine
{
    QString name;
    QString pattern;
    int count = 0;
    QStringList words;
};

// `lexorin-dict grid FILE --limit 0` on the test's dictionary, slot by slot.
QList<SlotLine> commandLineCandidates(const QString& rows, const QStringList& options)
{
    QString said;
    const QString out = GridFixture::commandLine(
        QStringLiteral("grid"), rows,
        QStringList{QStringLiteral("--limit"), QStringLiteral("0")} + options, &said);
    // The text after "no fill: " up to the next space, or empty where the tool did not say it.
    // Each run overwrites the last, so a comparison has to follow the run for its own grid.
    emptiedByCommandLine =
        said.section(QStringLiteral("no fill: "), 1).section(QLatin1Char(' '), 0, 0);
    QList<SlotLine> lines;
    for (const QString& line : out.split(QLatin1Char('\n'))) {
        const QStringList fields = line.split(QLatin1Char('\t'));
        // Not a slot line, such as the empty piece after the last newline.
        if (fields.size() < 4)
            continue;
        // Without SkipEmptyParts a slot with no candidates would get a list of one empty word.
        lines << SlotLine{fields[0], fields[1], fields[2].toInt(),
                          fields[3].split(QLatin1Char(' '), Qt::SkipEmptyParts)};
    }
    return lines;
}

QStringList shownCandidates(GridWindow* window)
{
    return GridFixture::rowsOf(window->candidateList());
}

// Goes through every slot with Tab, as a user would, and compares.
void compareEverySlot(GridFixture& f, const QList<SlotLine>& expected)
{
    // A failed check returns from this helper only, not from the test that called it. The sizes
    // come first because both loops below pair slots with expected lines one to one.
    QCOMPARE(static_cast<int>(f.document().slotList().size()), expected.size());
    f.view()->goToStart();
    int stuck = 0;
    for (const SlotLine& line : expected) {
        // Taken from the view and not counted here, so the name check also proves that Tab visits
        // the slots in the command line's order.
        const int slot = f.view()->currentSlot();
        QCOMPARE(
            QString::fromStdString(f.document().slotList()[static_cast<std::size_t>(slot)].name()),
            line.name);
        QCOMPARE(f.document().pattern(slot), line.pattern);
        QCOMPARE(shownCandidates(f.window), line.words);
        // "candidate" without its ending matches both "1 candidate" and "12 candidates".
        QVERIFY2(f.window->candidateStatus()->text().contains(
                     QStringLiteral("%1: %2 candidate").arg(line.name).arg(line.count)),
                 qPrintable(f.window->candidateStatus()->text()));
        // A slot without candidates is red, square by square.
        for (const int q : f.document().slotList()[static_cast<std::size_t>(slot)].squares) {
            const QModelIndex square = f.view()->gridModel()->indexOf(q);
            // Checked one way only: a square of a slot that has candidates is red too when the
            // slot crossing it has none.
            if (line.count == 0)
                QVERIFY(square.data(GridModel::StuckRole).toBool());
        }
        stuck += line.count == 0;
        QTest::keyClick(f.view(), Qt::Key_Tab);
    }
    // Three slots stuck, with 1A named by the command line, give "3 slots without candidates (1A
    // ran out first)"; a single one gives "1 slot without candidates" and no name.
    QString stuckText =
        stuck == 0
            ? QStringLiteral("Every slot has candidates")
            : QStringLiteral("%1 slot%2 without candidates").arg(stuck).arg(stuck == 1 ? "" : "s");
    // The slot the command line names as the one that ran out.
    if (stuck > 1)
        stuckText += QStringLiteral(" (%1 ran out first)").arg(emptiedByCommandLine);
    QCOMPARE(f.window->stuckStatus()->text(), stuckText);

    // A square's letter is forced where every candidate of a slot through it
    // has the same letter there.
    const auto& all = f.document().slotList();
    // The name checks above have passed by now, so index i means the same slot in both lists. A
    // square where two slots cross is looked at once from each.
    for (std::size_t i = 0; i < all.size(); ++i) {
        const SlotLine& line = expected[static_cast<int>(i)];
        for (int p = 0; p < all[i].length(); ++p) {
            const int q = all[i].squares[static_cast<std::size_t>(p)];
            // A square already filled has nothing left to force.
            if (f.document().square(q) != lexorin32::Empty)
                continue;
            QSet<QChar> letters;
            for (const QString& word : line.words)
                letters.insert(word[p]);
            const QString forced =
                f.view()->gridModel()->indexOf(q).data(GridModel::ForcedLetterRole).toString();
            // Judged only from a complete list: words left out could hold another letter at this
            // place, and a slot with no words gives no letters at all.
            if (line.count > 0 && line.words.size() == line.count)
                QCOMPARE(forced, letters.size() == 1 ? QString(*letters.begin()) : QString());
        }
    }
}

} // namespace

// Qt Test calls the _data function first and then runs the test once for each row. Grids are
// written as setGrid() takes them: rows separated by '/', '#' for a block, '.' for an empty
// square.
void GridCandidatesTest::sameAsTheCommandLine_data()
{
    QTest::addColumn<QString>("grid");
    QTest::newRow("small, one letter given") << "C../.#./...";
    QTest::newRow("open 5 x 5") << GridFixture::benchGrid(QStringLiteral("open5.txt"));
    QTest::newRow("themed 15 x 15, theme entries given")
        << GridFixture::benchGrid(QStringLiteral("american15.txt"));
    QTest::newRow("themeless 15 x 15") << GridFixture::benchGrid(QStringLiteral("themeless15.txt"));
    // The first row across starts with QZX, so the red squares and the text about stuck slots are
    // put to the test as well.
    QTest::newRow("a slot no word fits") << "QZX../...../...../...../.....";
    QTest::newRow("a given entry no dictionary has, a lone square")
        << "XQJV#/....#/...../##.../#.#..";
}

void GridCandidatesTest::sameAsTheCommandLine()
{
    QFETCH(QString, grid);
    // benchGrid() returns an empty string when its file cannot be opened.
    QVERIFY(!grid.isEmpty());
    GridFixture f;
    QVERIFY(f.ready);
    f.setGrid(grid);
    QVERIFY(f.waitForCandidates());
    // The command line refuses a lone empty square; the window treats it as
    // a block, so the command line gets it as one.
    QString asBlocks = grid;
    // Looks along the row only, not at the squares above and below. It suits the last grid of the
    // data, where "#.#.." lies under "##...": its second square has blocks on three sides and the
    // grid's edge below, and the row becomes "###..".
    if (grid.contains(QLatin1String("#.#")))
        asBlocks.replace(QLatin1String("#.#"), QLatin1String("###"));
    const QList<SlotLine> expected = commandLineCandidates(asBlocks, {});
    // A tool that did not start or printed no slots fails here, not as a difference in sizes.
    QVERIFY(!expected.isEmpty());
    compareEverySlot(f, expected);
}

void GridCandidatesTest::typedLettersRefreshTheCandidates()
{
    GridFixture f;
    QVERIFY(f.ready);
    f.setGrid(GridFixture::benchGrid(QStringLiteral("themeless15.txt")));
    QVERIFY(f.waitForCandidates());
    // A theme entry typed into 1A, letter by letter, without waiting.
    QTest::keyClicks(f.view(), QStringLiteral("SCAB"));
    // The letters arrive faster than candidates need be ready, so this waits until no request is
    // pending and those shown fit the grid as it is now.
    QVERIFY(f.waitForCandidates());
    QCOMPARE(f.document().pattern(0).left(4), QStringLiteral("SCAB"));
    // Read back from the window, so the command line is asked about what the keys really wrote,
    // not about what the test meant to type.
    const QString rows = f.gridText();
    compareEverySlot(f, commandLineCandidates(rows, {}));
}

void GridCandidatesTest::wordOptionsFollowTheDialogAndStay()
{
    const QString grid = QStringLiteral("C..../...../...../...../.....");
    {
        // The inner block destroys this window and its workspace before the second start below
        // reads the settings.
        GridFixture f;
        QVERIFY(f.ready);
        f.setGrid(grid);
        whenModalOpens(f.window, [](QWidget* box) {
            auto* dialog = qobject_cast<QDialog*>(box);
            QVERIFY(dialog);
            // findChild() gives the first of the dialog's spin boxes, which is the minimum score
            // because WordOptionsDialog creates it first. Another order there would make this line
            // set a different option.
            dialog->findChild<QSpinBox*>()->setValue(60);
            for (QCheckBox* check : dialog->findChildren<QCheckBox*>())
                if (check->text().contains(QLatin1String("Names")))
                    check->setChecked(false);
            dialog->accept();
        });
        f.window->action(QStringLiteral("wordOptions"))->trigger();
        // The new choice has its index built on a thread, and the candidates to compare come from
        // that index.
        f.workspace->words().waitUntilReady();
        QCOMPARE(f.workspace->words().choice().minScore, 60);
        QVERIFY(!f.workspace->words().choice().names);
        QVERIFY(f.waitForCandidates());
        compareEverySlot(
            f, commandLineCandidates(grid, {QStringLiteral("--min-score"), QStringLiteral("60"),
                                            QStringLiteral("--no-names")}));
    }
    // A new start takes them up again.
    GridFixture again;
    // Names and score were changed in the dialog; multi-word entries were not touched and must
    // still be on.
    QCOMPARE(again.workspace->settings().minScore, 60);
    QVERIFY(!again.workspace->settings().names);
    QVERIFY(again.workspace->settings().multiword);
    // The settings folder outlives this test, so a score of 60 left in it would reach the fixtures
    // of the tests that follow.
    GridSettings plain = again.workspace->settings();
    plain.minScore = 0;
    plain.names = true;
    again.workspace->setSettings(plain);
}

void GridCandidatesTest::bannedWordsLeaveCandidatesAndAreKept()
{
    QTemporaryDir folder;
    QString banned;
    {
        GridFixture f(folder.path());
        QVERIFY(f.ready);
        f.setGrid(QStringLiteral("C../.#./..."));
        QVERIFY(f.waitForCandidates());
        const QStringList before = shownCandidates(f.window);
        QVERIFY(!before.isEmpty());
        banned = before.first();
        // From the candidate's context menu.
        QListView* list = f.window->candidateList();
        QStringList offered;
        // Set before the event is sent, because sendEvent() below returns only after the menu has
        // closed: the timer fires while it is open, notes its entries and picks one.
        QTimer::singleShot(0, list, [&offered] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QVERIFY(menu);
            // The '&' marks a shortcut letter and is taken out to compare plain texts.
            for (QAction* action : menu->actions())
                offered << action->text().remove(QLatin1Char('&'));
            // The last entry is the ban, as the comparison after the event confirms.
            menu->actions().last()->trigger();
            menu->close();
        });
        // The event needs the same point twice, in the viewport's coordinates and in the screen's.
        const QPoint first = list->visualRect(list->model()->index(0, 0)).center();
        QContextMenuEvent click(QContextMenuEvent::Mouse, first,
                                list->viewport()->mapToGlobal(first));
        QCoreApplication::sendEvent(list->viewport(), &click);
        QCOMPARE(offered,
                 (QStringList{QStringLiteral("Use ") + banned, QStringLiteral("Ban ") + banned}));
        f.workspace->words().waitUntilReady();
        QVERIFY(f.waitForCandidates());
        // Just the first word is gone; the others keep their order.
        QCOMPARE(shownCandidates(f.window), before.mid(1));
        QFile file(BannedWords::fileNameIn(folder.path()));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The file holds one word to a line, the last line ended too.
        QCOMPARE(file.readAll(), banned.toLatin1() + '\n');
    }
    // Kept for the next start, and let in again from the dialog.
    GridFixture f(folder.path());
    QVERIFY(f.ready);
    QVERIFY(f.workspace->banned().contains(banned));
    f.setGrid(QStringLiteral("C../.#./..."));
    QVERIFY(f.waitForCandidates());
    QVERIFY(!shownCandidates(f.window).contains(banned));
    // The click alone lets the word in; closing with reject() must not take that back, as the
    // empty ban list at the end shows.
    whenModalOpens(f.window, [](QWidget* box) {
        for (QPushButton* button : box->findChildren<QPushButton*>())
            if (button->text().contains(QLatin1String("Allow")))
                button->click();
        qobject_cast<QDialog*>(box)->reject();
    });
    f.window->action(QStringLiteral("bannedWords"))->trigger();
    f.workspace->words().waitUntilReady();
    QVERIFY(f.waitForCandidates());
    // The word returns to its old place at the head of the list.
    QCOMPARE(shownCandidates(f.window).first(), banned);
    QVERIFY(f.workspace->banned().words().empty());
}

void GridCandidatesTest::bansOfAnotherProgramStay()
{
    // Two starts of lexorin-grid on one data folder, each banning the first
    // candidate of its slot from the list, then one letting a word in again.
    QTemporaryDir folder;
    // Two workspaces in one process stand for the two programs. Both start before either bans a
    // word, so neither can have read the other's ban at its start.
    GridFixture one(folder.path()), two(folder.path());
    QVERIFY(one.ready && two.ready);
    // Different first letters, so that the two windows ban different words.
    one.setGrid(QStringLiteral("C../.#./..."));
    two.setGrid(QStringLiteral("D../.#./..."));
    QVERIFY(one.waitForCandidates() && two.waitForCandidates());
    const QString first = shownCandidates(one.window).value(0);
    const QString second = shownCandidates(two.window).value(0);
    QVERIFY(!first.isEmpty() && !second.isEmpty() && first != second);
    one.window->banCandidate(0);
    two.window->banCandidate(0);
    // Opens the file anew at each call, so every comparison sees what is on disk at that moment.
    const auto fileHolds = [&folder] {
        QFile file(BannedWords::fileNameIn(folder.path()));
        return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
    };
    // The second ban has to add to what the file holds by then; writing only the words known at
    // its start would lose the first.
    QCOMPARE(fileHolds(), QStringList({first, second}).join(QLatin1Char('\n')) + u'\n');
    // The second knows the first's ban now; the first lets the second's word
    // in again, and keeps its own ban.
    QVERIFY(two.workspace->banned().contains(first));
    // The first workspace never banned this word itself, so success means it took the ban from the
    // file.
    QVERIFY(one.workspace->unban(second));
    QCOMPARE(fileHolds(), first + u'\n');
    // The lock file is gone once the changes are done.
    QVERIFY(!QFile::exists(BannedWords::fileNameIn(folder.path()) + QStringLiteral(".lock")));
}

void GridCandidatesTest::aBanListOfAnEditorIsRead_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("banned"); // the file after banning EMU
    // The literal is split after the mark because a hex escape takes in every hex digit that
    // follows: "\xBF" running straight into "cat" would swallow the c and the a. The mark stays at
    // the head of the file, and the words are rewritten in capitals.
    QTest::newRow("a byte order mark") << QByteArray("\xEF\xBB\xBF"
                                                     "cat\ndog\n")
                                       << QByteArray("\xEF\xBB\xBF"
                                                     "CAT\nDOG\nEMU\n");
    // The note is not taken for a word, yet its line survives the rewrite; spaces and carriage
    // returns around the words do not.
    QTest::newRow("Windows lines, a note")
        << QByteArray("Bad ones:\r\n cat \r\ndog\r\n") << QByteArray("Bad ones:\nCAT\nDOG\nEMU\n");
}

void GridCandidatesTest::aBanListOfAnEditorIsRead()
{
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, banned);
    QTemporaryDir folder;
    const QString name = BannedWords::fileNameIn(folder.path());
    QFile out(name);
    QVERIFY(out.open(QIODevice::WriteOnly) && out.write(file) == file.size());
    // Closed before the list is loaded, so that buffered bytes are in the file.
    out.close();
    BannedWords words(name);
    QVERIFY(words.load());
    QCOMPARE(words.words(), (std::set<std::string>{"CAT", "DOG"}));
    // Given in small letters, written as EMU.
    QVERIFY(words.ban(QStringLiteral("emu")));
    QFile in(name);
    QVERIFY(in.open(QIODevice::ReadOnly));
    QCOMPARE(in.readAll(), banned);
}

void GridCandidatesTest::whatTheStartLeftOutIsTold_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("told"); // the start of the box's text; empty: no box
    // %1 stands for the user dictionary's path, and %2 further down for the ban file's; the test
    // fills in whichever the row uses.
    const QString user = QStringLiteral("The user dictionary %1 is left out: ");
    QTest::newRow("a folder") << "folder" << user + "it is not a regular file.";
    QTest::newRow("a device") << "device" << user + "it is not a regular file.";
    QTest::newRow("too large") << "large" << user + "it is larger than 8 MiB.";
    // Having no user dictionary is an ordinary start and brings no box, just like a readable one
    // in the next row.
    QTest::newRow("missing") << "missing"
                             << "";
    QTest::newRow("words") << "words"
                           << "";
    QTest::newRow("banned words unreadable")
        << "banned"
        << "The banned words of %2 are left out: it is not a regular file.";
}

void GridCandidatesTest::whatTheStartLeftOutIsTold()
{
    QFETCH(QString, kind);
    QFETCH(QString, told);
    QTemporaryDir dir, folder;
    QString user = dir.filePath(QStringLiteral("User.dic"));
    if (kind == QLatin1String("folder")) {
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("User.dic")));
    } else if (kind == QLatin1String("device")) {
        // Reading this device would never reach an end, so it has to be refused by its kind, not
        // by the size of what was read.
        user = QStringLiteral("/dev/zero");
    } else if (kind == QLatin1String("banned")) {
        // A folder standing where the ban file belongs cannot be read as one.
        QVERIFY(QDir().mkdir(BannedWords::fileNameIn(folder.path())));
    } else if (kind != QLatin1String("missing")) {
        QFile file(user);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // 9 << 20 is 9437184 bytes, 9 MiB, so above the limit of 8 MiB that the message names.
        // resize() sets the length without writing the content.
        if (kind == QLatin1String("large"))
            QVERIFY(file.resize(9 << 20));
        else
            file.write("QWERTYZZ\n");
    }
    DictionaryFiles files;
    files.mainFile = LEXORIN_RUN_DIR "/Main.Dic";
    files.userFile = user.toStdString();
    auto loaded = DictionaryWords::load(files);
    // A user dictionary that is refused does not fail the load: the main one still comes, and
    // user() is null.
    QVERIFY(std::holds_alternative<std::shared_ptr<const DictionaryWords>>(loaded));
    const auto dictionaries = std::get<std::shared_ptr<const DictionaryWords>>(loaded);
    QCOMPARE(dictionaries->user() != nullptr, kind == QLatin1String("words"));

    GridWorkspace workspace(dictionaries, folder.path(), nullptr);
    GridWindow* window = workspace.newWindow();
    QString said;
    // Set before the call that may open a box, to read and close it while it waits. Where no box
    // opens, processEvents() below lets the timer run, and the text stays empty.
    QTimer::singleShot(0, window, [&said] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            said = box->text();
            box->accept();
        }
    });
    workspace.tellWhatWasLeftOut(window);
    QCoreApplication::processEvents();
    if (told.isEmpty()) {
        QVERIFY2(said.isEmpty(), qPrintable(said));
        return;
    }
    // arg() replaces the lowest numbered marker present, so a text with only %2 takes the path
    // there.
    told = told.contains(QLatin1String("%2")) ? told.arg(BannedWords::fileNameIn(folder.path()))
                                              : told.arg(user);
    // Only the start is compared, as the box may go on after it.
    QVERIFY2(said.startsWith(told), qPrintable(said));
}

void GridCandidatesTest::enterWritesACandidateInOneStep()
{
    GridFixture f;
    QVERIFY(f.ready);
    f.setGrid(QStringLiteral("C../.#./..."));
    QVERIFY(f.waitForCandidates());
    QListView* list = f.window->candidateList();
    list->setFocus();
    // The third row, not the first, so that the word written must come from the row chosen in the
    // list.
    list->setCurrentIndex(list->model()->index(2, 0));
    const QString word = list->currentIndex().data().toString();
    QTest::keyClick(list, Qt::Key_Return);
    QCOMPARE(f.document().pattern(0), word);
    // Back in the grid, where the next letter goes.
    QCOMPARE(QApplication::focusWidget(), f.view());
    // One undo takes back the whole word and leaves the C that was given; '?' stands for an empty
    // square in a pattern.
    QTest::keyClick(list, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(f.document().pattern(0), QStringLiteral("C??"));
}

void GridCandidatesTest::anEntryTwiceIsMarked()
{
    GridFixture f;
    QVERIFY(f.ready);
    f.setGrid(QStringLiteral("CAT/.../CAT"));
    QVERIFY(f.waitForCandidates());
    // With no blocks the three down entries start at 1, 2 and 3, so the middle row is 4A and the
    // last row 5A.
    QCOMPARE(f.window->stuckStatus()->text(),
             QStringLiteral("1A and 5A are both CAT, and no entry may come twice"));
    // Squares count row by row: 0 to 2 are the first CAT, 6 to 8 the second. Square 4, the centre,
    // belongs to neither and must stay unmarked.
    for (const int q : {0, 1, 2, 6, 7, 8})
        QVERIFY(f.view()->gridModel()->indexOf(q).data(GridModel::StuckRole).toBool());
    QVERIFY(!f.view()->gridModel()->indexOf(4).data(GridModel::StuckRole).toBool());
}

// Supplies main() with a QApplication. The moc output is included below because the class with
// Q_OBJECT is declared in a .cpp and not in a header.
QTEST_MAIN(GridCandidatesTest)
#include "tst_grid_candidates.moc"
