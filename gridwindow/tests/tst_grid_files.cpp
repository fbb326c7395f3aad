// Files from the window, through its real dialogs: Save As in each format
// and the puzzle opened again whole; what a format cannot hold asked about
// first; a file that cannot be read refused in a box naming it and the
// reason, nothing else changed; a save that fails leaves the old file and
// the unsaved grid; closing with unsaved changes saves when asked.
#include "GridFixture.h"

#include <QAction>
#include <QApplication>
#include <QCryptographicHash>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <QWindow>
#include <sys/stat.h>

// Drives the window's open, save and close paths by key presses and direct calls on the window and
// workspace, with the files in temporary folders. Dialogs are modal, so the call that opens one
// does not return until it is answered. An Answers object therefore has to exist before that call;
// its timer runs in the dialog's own event loop, and the texts it gathers are checked afterwards.
// Results are judged by reading a file back with PuzzleFiles or a second fixture, or by comparing
// digests of its bytes. The data functions supply the rows for the tests that run several times.
class GridFilesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { GridFixture::isolateSettings(); }
    void savedAndOpenedWhole_data();
    void savedAndOpenedWhole();
    void aFormatThatLosesPartsAsksFirst();
    void anXdFileKeepsItsOtherMetadata();
    void unreadableFilesAreRefused_data();
    void unreadableFilesAreRefused();
    void damagedChecksumsOpenWithAWarning();
    void aFailedSaveKeepsTheOldFile();
    void closingSavesWhenAsked();
    void aFileChangedSinceItWasReadAsksFirst_data();
    void aFileChangedSinceItWasReadAsksFirst();
    void aNewNameFromTheCommandLine();
    void aFifoHoldsNothingUp();
};

namespace {

// Answers the modal dialogs and boxes as they open, one step each: a file
// dialog gets `file` and is accepted; a box has the button whose text holds
// the next of `buttons` clicked, its text kept in `said`.
class Answers : public QObject
{
public:
    Answers(QString file, QStringList buttons)
        : m_file(std::move(file)), m_buttons(std::move(buttons))
    {
        // The timer fires inside the event loop that a modal dialog runs, so step() gets its turn
        // while the test is still waiting for the call that opened the dialog.
        connect(&m_timer, &QTimer::timeout, this, &Answers::step);
        m_timer.start(10);
        // A box no answer fits is closed, so that a failing test ends.
        QTimer::singleShot(10000, this, [] {
            // Being bound to this object, the shot is dropped when Answers goes out of scope, so
            // it cannot close a dialog of a later test. It fires once, ten seconds after
            // construction.
            if (auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                box->reject();
        });
    }
    QStringList said;

private:
    void step()
    {
        QWidget* modal = QApplication::activeModalWidget();
        // An answered dialog can still be the active one at the next tick; without this check it
        // would be answered twice and use up a button meant for the next box. A different dialog
        // passes at once.
        if (!modal || modal == m_last)
            return;
        if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
            // Noted before accept(), which can itself open a box, such as a question about
            // replacing a file; that box's event loop calls step() again, and it must find this
            // dialog already dealt with.
            m_last = modal;
            // Typed into the name's line, as a user does: the dialog's own
            // folder listing, still loading, may change a selection made
            // otherwise.
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            // The line edit is looked up by the object name it has in Qt's own file dialog. Where
            // no such child is found, selecting the file is the fallback.
            if (name)
                name->setText(m_file);
            else
                dialog->selectFile(m_file);
            // accept() is protected in QFileDialog but public in QDialog, hence the cast. The call
            // is virtual, so QFileDialog's own handling of the typed name still runs.
            static_cast<QDialog*>(dialog)->accept();
        } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            m_last = modal;
            said << box->text();
            // One answer is used up for each box, whether or not a button fits it. With the list
            // empty, wanted is empty too and the box is rejected once its text is recorded, which
            // is how tests that pass {} dismiss a plain message.
            const QString wanted = m_buttons.isEmpty() ? QString() : m_buttons.takeFirst();
            // The ampersand that marks a shortcut letter is removed, so "&Save" is compared as
            // "Save". The match is by substring and the first button that fits wins, so the answer
            // "Save" would also fit a button reading "Save As".
            for (QAbstractButton* button : box->buttons())
                if (!wanted.isEmpty() && button->text().remove(QLatin1Char('&')).contains(wanted)) {
                    button->click();
                    return;
                }
            box->reject();
        }
    }

    QString m_file;
    QStringList m_buttons;
    QTimer m_timer;
    // A QPointer becomes null when the dialog is deleted, so a later dialog that happens to get
    // the same address is not taken for one already answered.
    QPointer<QWidget> m_last;
};

// A file that cannot be opened gives an empty array, while an empty file still gives a 32-byte
// hash. A missing file therefore compares equal before and after a refused open, as long as it
// stays missing.
QByteArray digest(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly)
               ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256)
               : QByteArray();
}

// A small puzzle with every part a file may hold.
void makePuzzle(GridFixture& f)
{
    // Rows are parted by '/', with '#' for a block and '.' for an empty square: four rows of four,
    // holding two words and two blocks. The empty squares matter, since a format has to bring
    // those back as well.
    f.setGrid(QStringLiteral("CAT#/..../..../#DOG"));
    f.document().setClue(0, QStringLiteral("Feline"));
    f.document().setClue(4, QStringLiteral("Canine"));
    f.document().setInfo(QStringLiteral("Pets"), QStringLiteral("A. Setter"),
                         QStringLiteral("2027 A. Setter"), QStringLiteral("A test."));
}

} // namespace

void GridFilesTest::savedAndOpenedWhole_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("clues"); // the format holds clues and the title
    QTest::newRow("ipuz") << "pets.ipuz" << true;
    QTest::newRow(".puz") << "pets.puz" << true;
    QTest::newRow(".xd") << "pets.xd" << true;
    QTest::newRow("grid text") << "pets.txt" << false;
}

void GridFilesTest::savedAndOpenedWhole()
{
    QFETCH(QString, name);
    QFETCH(bool, clues);
    QTemporaryDir dir;
    const QString file = dir.filePath(name);
    // Declared outside the block so that it outlives the first fixture. By the time the file is
    // read, the window that wrote it is gone, and what the second one shows can come from the file
    // alone.
    gridfiles::Puzzle saved;
    {
        GridFixture f;
        QVERIFY(f.ready);
        makePuzzle(f);
        saved = f.document().puzzle();
        Answers answers(file, {QStringLiteral("Save")});
        // The dialogs are answered within this key click, so the checks after it need no wait.
        QTest::keyClick(f.view(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(QFile::exists(file));
        QVERIFY(!f.document().isModified());
        QCOMPARE(f.window->windowHandle()->title(), name + QStringLiteral(" - Lexorin! Grid"));
        // Only grid text asked, about what it leaves out.
        QCOMPARE(answers.said.isEmpty(), clues);
    }
    GridFixture again;
    QVERIFY(again.ready);
    // The window handed over is still untouched, so it takes the file itself and the same pointer
    // comes back, not a second window.
    QVERIFY(again.workspace->open(file, again.window) == again.window);
    const gridfiles::Puzzle read = again.document().puzzle();
    QCOMPARE(read.grid.squares, saved.grid.squares);
    QCOMPARE(read.grid.width, saved.grid.width);
    if (clues) {
        QCOMPARE(read.clues, saved.clues);
        QCOMPARE(read.title, saved.title);
        QCOMPARE(read.author, saved.author);
    }
    QCOMPARE(again.window->windowHandle()->title(), name + QStringLiteral(" - Lexorin! Grid"));
    // Opened again, it is the window that has it.
    QCOMPARE(again.workspace->open(file, nullptr), again.window);
    QCOMPARE(again.workspace->windows().size(), 1);
}

void GridFilesTest::aFormatThatLosesPartsAsksFirst()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("pets.txt"));
    GridFixture f;
    QVERIFY(f.ready);
    makePuzzle(f);
    {
        Answers answers(file, {QStringLiteral("Cancel")});
        QTest::keyClick(f.view(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(answers.said.size(), 1);
        QVERIFY2(answers.said[0].contains(QStringLiteral("the clues")),
                 qPrintable(answers.said[0]));
    }
    // Cancelling the question has to end the whole save, although a file name was supplied: no
    // file appears and the document still counts as modified.
    QVERIFY(!QFile::exists(file));
    QVERIFY(f.document().isModified());
}

void GridFilesTest::anXdFileKeepsItsOtherMetadata()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("pets.xd"));
    {
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        // Editor and Date have no place among the values that makePuzzle gives to setInfo, so they
        // survive only if reading keeps them aside for the next save. The blank lines part the
        // headers, the grid and the clues.
        out.write(
            "Title: Pets\nEditor: E. Ditor\nDate: 2027-01-04\n\n\nCAT\n\n\nA1. Feline ~ CAT\n");
    }
    GridFixture f;
    QVERIFY(f.ready);
    QVERIFY(f.workspace->open(file, f.window) == f.window);
    // The edit gives the save something to write. Finding "Pet" in place of "Feline" below shows
    // that the file was really written anew, not just left alone with its headers.
    f.document().setClue(0, QStringLiteral("Pet"));
    // The document already has a file name, so plain Ctrl+S should open no dialog; there is no
    // Answers object here to close one.
    QTest::keyClick(f.view(), Qt::Key_S, Qt::ControlModifier);
    QVERIFY(!f.document().isModified());
    QFile in(file);
    QVERIFY(in.open(QIODevice::ReadOnly));
    const QByteArray saved = in.readAll();
    QVERIFY2(saved.contains("Title: Pets\nEditor: E. Ditor\nDate: 2027-01-04\n"),
             saved.constData());
    QVERIFY2(saved.contains("A1. Pet ~ CAT"), saved.constData());
}

void GridFilesTest::unreadableFilesAreRefused_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes"); // none: no file at all
    QTest::addColumn<QString>("reason");   // a part of the reason given
    // An empty reason is contained in whatever text the box shows, so rows like this one rely on
    // the checks of the message's beginning and length.
    QTest::newRow("missing") << "gone.ipuz" << QByteArray() << "";
    QTest::newRow("no grid") << "words.txt" << QByteArray("hello, world!\n") << "row 1";
    QTest::newRow("ipuz cut short")
        << "cut.ipuz" << QByteArray("{\"version\": \"http://ipuz") << "";
    // The dimensions ask for 100,000 x 100,000 = 10,000,000,000 squares, more than a 32-bit int
    // can count, while the puzzle array is empty. The reader has to refuse this without trying to
    // make such a grid.
    QTest::newRow("huge dimensions")
        << "huge.ipuz"
        << QByteArray(
               "{\"version\":\"http://ipuz.org/v2\",\"kind\":[\"http://ipuz.org/crossword#1\"],"
               "\"dimensions\":{\"width\":100000,\"height\":100000},\"puzzle\":[]}")
        << "";
    // The bytes are 100,000 opening brackets. A parser that calls itself for each level without a
    // limit could run out of stack here.
    QTest::newRow("deep JSON") << "deep.ipuz" << QByteArray(100000, '[') << "";
    // The length is given because the bytes begin with a zero, where a plain C string would end.
    // Two zeros, the eleven characters of the marker and one more zero make 14.
    QTest::newRow(".puz cut short") << "cut.puz" << QByteArray("\0\0ACROSS&DOWN\0", 14) << "";
}

void GridFilesTest::unreadableFilesAreRefused()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString file = dir.filePath(name);
    if (!bytes.isEmpty()) {
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }
    const QByteArray before = digest(file);
    GridFixture f;
    QVERIFY(f.ready);
    // The letters make the grid differ from a fresh one, so the comparison at the end would notice
    // if a refused file had cleared or replaced it.
    QTest::keyClicks(f.view(), QStringLiteral("AB"));
    const QString grid = f.gridText();
    Answers answers(file, {});
    // A file that is not there cannot be chosen in the dialog: it comes from
    // the command line.
    if (bytes.isEmpty())
        QVERIFY(!f.workspace->open(file, f.window));
    else
        QTest::keyClick(f.view(), Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(answers.said.size(), 1);
    QVERIFY2(answers.said[0].startsWith(QStringLiteral("Cannot open %1: ").arg(name)),
             qPrintable(answers.said[0]));
    QVERIFY2(answers.said[0].contains(reason), qPrintable(answers.said[0]));
    // "Cannot open " and ": " take 14 characters besides the name, so a size above name + 16
    // leaves at least three for the reason. For gone.ipuz, 9 characters long, the text must have
    // 26 or more.
    QVERIFY(answers.said[0].size() > name.size() + 16); // a reason is given
    // Nothing changed: the window, its grid, the file.
    QCOMPARE(f.workspace->windows().size(), 1);
    QCOMPARE(f.gridText(), grid);
    QCOMPARE(digest(file), before);
}

void GridFilesTest::damagedChecksumsOpenWithAWarning()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("damaged.puz"));
    {
        GridFixture f;
        QVERIFY(f.ready);
        makePuzzle(f);
        // The result of write() tests true when there is an error to report, so the negation asks
        // for success.
        QVERIFY(!PuzzleFiles::write(file, f.document().puzzle(), PuzzleFormat::Puz));
    }
    QFile puz(file);
    // ReadWrite keeps the rest of the file in place; WriteOnly alone would empty it on opening.
    QVERIFY(puz.open(QIODevice::ReadWrite));
    puz.seek(0); // the overall checksum
    puz.write("\xAB\xCD", 2);
    // Closing flushes the two changed bytes to disk before the window reads the file.
    puz.close();
    GridFixture f;
    QVERIFY(f.ready);
    Answers answers(file, {});
    // The box is rejected, having no answer, and the file must open all the same: the message is a
    // warning, not a question that can stop the opening.
    QVERIFY(f.workspace->open(file, f.window));
    QCOMPARE(answers.said.size(), 1);
    QVERIFY2(answers.said[0].contains(QStringLiteral("checksum")), qPrintable(answers.said[0]));
    QCOMPARE(f.gridText(), QStringLiteral("CAT#/..../..../#DOG"));
}

void GridFilesTest::aFailedSaveKeepsTheOldFile()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("pets.puz"));
    GridFixture f;
    QVERIFY(f.ready);
    makePuzzle(f);
    {
        Answers answers(file, {QStringLiteral("Save")});
        QVERIFY(f.window->saveAs());
    }
    const QByteArray before = digest(file);
    QVERIFY(!before.isEmpty());
    // The file dialog was the active window until now, and Qt matches shortcuts against the active
    // window, so Ctrl+S below needs the grid window to be active again.
    QVERIFY(f.activate());
    // .puz holds Latin-1 text only: this clue cannot be written.
    f.document().setClue(0, QStringLiteral("Ω, in a word"));
    {
        Answers answers(QString(), {});
        QTest::keyClick(f.view(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(answers.said.size(), 1);
        // The box for a failed save gives the file's full path, unlike the one for a failed open,
        // which gives the name alone.
        QVERIFY2(answers.said[0].startsWith(QStringLiteral("Cannot save %1: ").arg(file)),
                 qPrintable(answers.said[0]));
    }
    QCOMPARE(digest(file), before);
    QVERIFY(f.document().isModified());
    QCOMPARE(f.window->windowHandle()->title(), QStringLiteral("pets.puz* - Lexorin! Grid"));
    // The old file must also be the only one listed: a failed save may not leave a partly written
    // file beside it.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("pets.puz")});
}

void GridFilesTest::closingSavesWhenAsked()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("pets.ipuz"));
    GridFixture f;
    QVERIFY(f.ready);
    makePuzzle(f);
    // Two steps are answered in turn: the box about unsaved changes gets "Save", then the file
    // dialog, needed because the grid has no name yet, gets the path.
    Answers answers(file, {QStringLiteral("Save")});
    // The window is deleted after it closes. The QPointer turns null then, which the test waits
    // for below, while a plain pointer would be left dangling.
    QPointer<GridWindow> window = f.window;
    QVERIFY(window->close());
    QVERIFY(answers.said.first().contains(QStringLiteral("Untitled")));
    QTRY_VERIFY(!window);
    auto read = PuzzleFiles::read(file);
    QVERIFY(std::holds_alternative<PuzzleRead>(read));
    QCOMPARE(std::get<PuzzleRead>(read).puzzle.title, "Pets");
}

void GridFilesTest::aFileChangedSinceItWasReadAsksFirst_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("kept"); // the grid the file holds after the answer
    QTest::newRow("cancel keeps the other window's grid") << "Cancel"
                                                          << "theirs";
    QTest::newRow("replace writes this one's") << "Replace"
                                               << "ours";
    QTest::newRow("save as keeps theirs and writes ours elsewhere") << "Save As"
                                                                    << "theirs";
}

void GridFilesTest::aFileChangedSinceItWasReadAsksFirst()
{
    QFETCH(QString, answer);
    QFETCH(QString, kept);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("shared.ipuz"));
    {
        GridFixture first;
        QVERIFY(first.ready);
        first.setGrid(QStringLiteral("..../..../..../...."));
        Answers answers(file, {});
        // A first save of an unnamed grid asks for a name, which the Answers object above
        // supplies.
        QVERIFY(first.window->save());
    }
    // Two programs on one file, as two starts of lexorin-grid make them.
    GridFixture ours, theirs;
    QVERIFY(ours.ready && theirs.ready);
    QVERIFY(ours.workspace->open(file, ours.window));
    QVERIFY(theirs.workspace->open(file, theirs.window));
    // Saves of one's own, one after another, ask nothing.
    theirs.view()->setCursor(0, true);
    QTest::keyClicks(theirs.view(), QStringLiteral("TH"));
    {
        Answers none(QString(), {});
        QVERIFY(theirs.window->save());
        QTest::keyClicks(theirs.view(), QStringLiteral("EY"));
        // The window has to compare the file with what its own last save left there. Measured
        // against the file as first opened, this second save would find a change and ask.
        QVERIFY(theirs.window->save());
        QCoreApplication::processEvents();
        QVERIFY2(none.said.isEmpty(), qPrintable(none.said.join(QLatin1Char('|'))));
    }
    const QByteArray theirBytes = digest(file);

    ours.view()->setCursor(0, true);
    QTest::keyClicks(ours.view(), QStringLiteral("US"));
    const QString elsewhere = dir.filePath(QStringLiteral("ours.ipuz"));
    // The path is needed in the "Save As" row alone, where a file dialog follows the box. The
    // other two answers settle the matter in the box itself.
    Answers answers(elsewhere, {answer});
    const bool saved = ours.window->save();
    QCOMPARE(answers.said.size(), 1);
    QVERIFY2(answers.said[0].contains(QStringLiteral("shared.ipuz was changed on disk")),
             qPrintable(answers.said[0]));
    QCOMPARE(saved, answer != QLatin1String("Cancel"));
    QCOMPARE(ours.document().isModified(), !saved);
    // In the "Replace" row this check does not apply; there the first letter of the file read back
    // below tells whose grid was written.
    if (kept == QLatin1String("theirs"))
        QCOMPARE(digest(file), theirBytes);
    const QString written = answer == QLatin1String("Save As") ? elsewhere : file;
    if (saved) {
        auto read = PuzzleFiles::read(written);
        QVERIFY(std::holds_alternative<PuzzleRead>(read));
        // This window typed "US" and the other one "THEY" from the same square, so 'U' against 'T'
        // in the first square tells the two grids apart.
        QCOMPARE(std::get<PuzzleRead>(read).puzzle.grid.squares.front(), 'U');
    }
}

void GridFilesTest::aNewNameFromTheCommandLine()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("new.ipuz"));
    GridFixture f;
    QVERIFY(f.ready);
    QCOMPARE(f.workspace->openOrStart(file, f.window), f.window);
    // windowTitle() returns the text with its "[*]" placeholder, which Qt shows as an asterisk or
    // as nothing depending on the modified state. The native window's title, compared in other
    // tests, has it already resolved.
    QCOMPARE(f.window->windowTitle(), QStringLiteral("new.ipuz[*] - Lexorin! Grid"));
    QVERIFY(!f.document().isModified());
    QVERIFY(!QFile::exists(file)); // nothing written unasked
    QTest::keyClicks(f.view(), QStringLiteral("NEW"));
    {
        // Saved under the name given, no file dialog asked.
        Answers none(QString(), {});
        QTest::keyClick(f.view(), Qt::Key_S, Qt::ControlModifier);
        QCoreApplication::processEvents();
        QVERIFY(none.said.isEmpty());
    }
    auto read = PuzzleFiles::read(file);
    QVERIFY(std::holds_alternative<PuzzleRead>(read));
    // No dialog offered a choice of format, so it has to follow from the ending of the name given.
    QCOMPARE(std::get<PuzzleRead>(read).format, PuzzleFormat::Ipuz);
    QCOMPARE(std::get<PuzzleRead>(read).puzzle.grid.squares.front(), 'N');

    // The same name again goes to its window; a name in no folder is refused.
    QCOMPARE(f.workspace->openOrStart(dir.filePath(QStringLiteral("new.ipuz"))), f.window);
    Answers refused(QString(), {});
    QVERIFY(!f.workspace->openOrStart(dir.filePath(QStringLiteral("no-folder/x.ipuz")), f.window));
    QCOMPARE(refused.said.size(), 1);
    QVERIFY(refused.said[0].startsWith(QStringLiteral("Cannot open x.ipuz: ")));
    QCOMPARE(f.workspace->windows().size(), 1);
}

void GridFilesTest::aFifoHoldsNothingUp()
{
    // A FIFO nobody writes: opening it for reading would wait for ever.
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("pipe.ipuz"));
    // encodeName turns the path into the bytes the system call needs. mkfifo returns 0 on success,
    // so a file system without FIFOs fails here and not later.
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    GridFixture f;
    QVERIFY(f.ready);
    Answers answers(QString(), {});
    // That the call returns at all is half of the test; the refusal and its message are the other
    // half.
    QVERIFY(!f.workspace->open(fifo, f.window));
    QCOMPARE(answers.said.size(), 1);
    QVERIFY2(answers.said[0].startsWith(QStringLiteral("Cannot open pipe.ipuz: ")),
             qPrintable(answers.said[0]));
    // Taking a fingerprint must not wait on the FIFO either, and its result must differ from the
    // one for an empty name.
    QVERIFY(PuzzleFiles::fingerprint(fifo) != PuzzleFiles::fingerprint(QString()));
}

// The test class has Q_OBJECT inside a .cpp file, so the moc output is included below, after the
// class definition it depends on.
QTEST_MAIN(GridFilesTest)
#include "tst_grid_files.moc"
