// Print_Words on the main window, printing onto a recording surface: the pages,
// the positions of header, footer and words, the statuses and the failures.
#include "MainWindow.h"

#include "FakeEngine.h"
#include "RecordingHelpViewer.h"
#include "RecordingPrinterSurface.h"
#include "ScriptedDialogs.h"
#include "ScriptedPrinterDialog.h"
#include "StatusLine.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

namespace {

// Words of five characters, 100 twips wide on the recording surface, in the
// list's sorted order.
QStringList fiveLetterWords(int count)
{
    QStringList words;
    // Zero padding keeps each word at five characters, from W0000 to W9999, and makes numeric
    // order alphabetical too.
    for (int i = 0; i < count; ++i)
        words.append(QStringLiteral("W%1").arg(i, 4, 10, QLatin1Char('0')));
    return words;
}

struct PrintFixture
{
    FakeEngine engine;
    ScriptedDialogs dialogs;
    RecordingHelpViewer help;
    ScriptedPrinterDialog printerDialog;
    RecordingPrinterSurface surface;
    MainServices services{&engine, &dialogs, &help, &printerDialog, &surface};
    MainWindow window{services};
    MainForm& form = window.form();

    PrintFixture()
    {
        dialogs.setStatusLine(form.Status_Bar);
        printerDialog.setStatusLine(form.Status_Bar);
        window.show();
        window.activateWindow();
    }

    // Fills the words found list as a search would.
    void fill(const QStringList& words)
    {
        for (const QString& word : words)
            form.Words_Found_List->addItem(word);
        // The list was filled without a search, so the buttons have to be brought up to date
        // before Print_Words can be clicked.
        WFL_Set_Buttons(form, true);
    }

    // Clicks the entry, which toggles its selection; returns whether it is selected.
    bool toggle(const QString& word)
    {
        QListWidget* list = form.Words_Found_List;
        QListWidgetItem* item = list->findItems(word, Qt::MatchExactly).value(0);
        // The click goes to a position in the viewport, so the entry has to be scrolled into view
        // first; visualItemRect gives viewport coordinates too.
        list->scrollToItem(item);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(item).center());
        return item->isSelected();
    }

    void print() { QTest::mouseClick(form.Print_Words, Qt::LeftButton); }

    // The texts of a page after its header and footer.
    QList<PageSpool::Text> wordsOn(int page) const
    {
        // A page's first text is its header and its second the footer. For a page that wasn't
        // printed, value() gives an empty list and so does this.
        return surface.printedPages.value(page).mid(2);
    }
};

const QString success = QStringLiteral("Printer send successful!");
const QString failure = QStringLiteral("Error sending words found list to printer!");

} // namespace

// Most checks share one page: 770 x 980 twips and words of 100 x 25, which make cells of 140 x 35
// in 4 columns of 25 rows, the first at (133, 60).
class TestPrintWords : public QObject
{
    Q_OBJECT

private slots:
    void gridAcrossPages_data();
    void gridAcrossPages();
    void wordsRunDownTheColumns();
    void selectedEntriesOnly();
    void header_data();
    void header();
    void footers();
    void windowDuringTheJob();
    void cancelledDialog();
    void failures_data();
    void failures();
};

// The rows lie around the page's capacity of 100 words, where an error of one in the page count
// would show.
void TestPrintWords::gridAcrossPages_data()
{
    QTest::addColumn<int>("words");
    QTest::addColumn<int>("pages");
    QTest::newRow("one word") << 1 << 1;
    QTest::newRow("a page full") << 100 << 1;
    QTest::newRow("one more") << 101 << 2;
    QTest::newRow("a page and a half") << 150 << 2;
    QTest::newRow("two pages and one") << 201 << 3;
}

void TestPrintWords::gridAcrossPages()
{
    QFETCH(int, words);
    QFETCH(int, pages);
    PrintFixture f; // 770 x 980, words 100 wide and 25 high: 4 columns of 25 rows
    const QStringList list = fiveLetterWords(words);
    f.fill(list);
    f.print();

    QCOMPARE(f.form.Status_Bar->text(), success);
    QVERIFY(f.dialogs.boxes.isEmpty());
    // The last page is ended by a NewPage too, before EndDoc, so there are as many NewPage
    // operations as pages, not one fewer.
    QCOMPARE(f.surface.operations.mid(f.surface.operations.size() - 2),
             QStringList({"NewPage", "EndDoc"}));
    QCOMPARE(f.surface.printedPages.size(), pages);
    QCOMPARE(f.surface.operations.count(QStringLiteral("NewPage")), pages);
    // Runs on across the pages, so a word lost or repeated at a page break shifts every comparison
    // after it.
    int next = 0;
    for (int page = 0; page < pages; ++page) {
        const QList<PageSpool::Text> placed = f.wordsOn(page);
        // 150 words give 100 on the first page and the remaining 50 on the second.
        QCOMPARE(placed.size(), qMin(100, words - next));
        for (int k = 0; k < placed.size(); ++k) {
            QCOMPARE(placed[k].text, list[next++]);
            // For k = 30 the column is 1 and the row 5, at (273, 235).
            QCOMPARE(placed[k].position, QPointF(133 + (k / 25) * 140, 60 + (k % 25) * 35));
        }
    }
    // Every word of the list has been placed.
    QCOMPARE(next, words);
}

void TestPrintWords::wordsRunDownTheColumns()
{
    PrintFixture f;
    f.surface.height = 1500; // usable height 1350: 38 rows of 35
    // One more word than a column's 38 rows, so the last one has to start the second column.
    f.fill(fiveLetterWords(39));
    f.print();

    QCOMPARE(f.form.Status_Bar->text(), success);
    // Two columns are used, yet x still starts at 133: the grid is centred for all 4 columns the
    // page can hold.
    const QList<PageSpool::Text> placed = f.wordsOn(0);
    QCOMPARE(placed.size(), 39);
    // Grid top: (1500 - (35 x 38 - 14)) / 2 = 92.
    QCOMPARE(placed[37].position, QPointF(133, 92 + 37 * 35));
    QCOMPARE(placed[38].text, QStringLiteral("W0038"));
    QCOMPARE(placed[38].position, QPointF(133 + 140, 92));
}

void TestPrintWords::selectedEntriesOnly()
{
    PrintFixture f;
    // A sixth kind of entry that is never selected below, there to show whether unselected words
    // are measured.
    f.fill(fiveLetterWords(10) << QStringLiteral("ZWIDE"));
    // Measured, this word would need a column wider than the page.
    f.surface.textWidths.insert(QStringLiteral("ZWIDE"), 600);
    // Clicked out of order on purpose: the page has to follow the order of the list, not of the
    // clicks.
    for (const char* word : {"W0007", "W0002", "W0005"})
        QVERIFY(f.toggle(QLatin1String(word)));
    QString statusWhilePrinting;
    // Runs at each operation on the surface. The status is overwritten with the success message
    // when the job is done, so it has to be caught while printing.
    f.surface.onOperation = [&](const QString&) {
        statusWhilePrinting = f.form.Status_Bar->text();
    };
    f.print();

    QCOMPARE(f.form.Status_Bar->text(), success);
    QCOMPARE(statusWhilePrinting, QStringLiteral("Sending selected word(s) to the printer..."));
    QCOMPARE(f.surface.printedPages.size(), 1);
    // ZWIDE widened is 840, past the usable 694, so this page could not have been laid out had the
    // whole list been measured.
    QCOMPARE(f.surface.textsOn(0).mid(2), QStringList({"W0002", "W0005", "W0007"}));
    QCOMPARE(f.wordsOn(0)[2].position, QPointF(133, 60 + 2 * 35));
    QCOMPARE(f.surface.textsOn(0)[1], QStringLiteral("Page 1 of 1"));

    // Without a selection the whole list goes.
    for (const char* word : {"W0007", "W0002", "W0005"})
        QVERIFY(!f.toggle(QLatin1String(word)));
    // Now ZWIDE is printed too, so its excessive width has to go or the layout would fail.
    f.surface.textWidths.clear();
    f.print();
    QCOMPARE(statusWhilePrinting, QStringLiteral("Sending words found list to the printer..."));
    // Header and footer, then the ten numbered words and ZWIDE.
    QCOMPARE(f.surface.textsOn(0).size(), 2 + 11);
}

void TestPrintWords::header_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("header");
    QTest::addColumn<QString>("jobName");
    // With nothing typed the header keeps its label and trailing space, while the job name drops
    // the dash along with the pattern.
    QTest::newRow("empty box") << QString() << QStringLiteral("Search String: ")
                               << QStringLiteral("Lexorin!");
    QTest::newRow("pattern") << QStringLiteral("A?O??") << QStringLiteral("Search String: A?O??")
                             << QStringLiteral("Lexorin! - A?O??");
    // The header shows the box as it is when printing, not the searched string.
    QTest::newRow("changed after the search")
        << QStringLiteral("edited") << QStringLiteral("Search String: edited")
        << QStringLiteral("Lexorin! - edited");
}

void TestPrintWords::header()
{
    QFETCH(QString, typed);
    QFETCH(QString, header);
    QFETCH(QString, jobName);
    PrintFixture f;
    f.fill(fiveLetterWords(3));
    // Typed after the list was filled and with no search run, so the text can only come from the
    // box itself.
    QTest::keyClicks(f.form.Search_String, typed);
    f.print();

    // value() gives an empty text if nothing was printed, so the comparison fails instead of
    // reading past the list.
    const PageSpool::Text placed = f.surface.printedPages.value(0).value(0);
    QCOMPARE(placed.text, header);
    QCOMPARE(placed.position, QPointF((770 - 20 * header.size()) / 2.0, 980 / 100.0 * 2));
    QCOMPARE(f.surface.jobName, jobName);
}

void TestPrintWords::footers()
{
    PrintFixture f;
    // One word over a full page, the shortest list with two footers.
    f.fill(fiveLetterWords(101));
    f.print();

    QCOMPARE(f.surface.printedPages.size(), 2);
    for (int page = 0; page < 2; ++page) {
        const PageSpool::Text footer = f.surface.printedPages[page].value(1);
        QCOMPARE(footer.text, QStringLiteral("Page %1 of 2").arg(page + 1));
        // 11 characters, 220 wide; one line of 25 above 2 per cent of the height.
        QCOMPARE(footer.position, QPointF(275, 980 - 25 - 19.6));
        QCOMPARE(f.surface.printedPages[page].value(0).text, QStringLiteral("Search String: "));
    }
    QCOMPARE(f.wordsOn(1).size(), 1);
    QCOMPARE(f.wordsOn(1)[0].text, QStringLiteral("W0100"));
    // The lone word takes the grid's first cell: a page that isn't full is not centred anew.
    QCOMPARE(f.wordsOn(1)[0].position, QPointF(133, 60));
}

void TestPrintWords::windowDuringTheJob()
{
    PrintFixture f;
    f.fill(fiveLetterWords(2));
    // Both start as the opposite of what is expected, so the test fails if the callback never
    // runs.
    bool enabledWhilePrinting = true;
    Qt::CursorShape cursorWhilePrinting = Qt::ArrowCursor;
    f.surface.onOperation = [&](const QString& operation) {
        // EndDoc comes last in a job that succeeds, so this shows that the window is still
        // disabled and the cursor still busy at the very end.
        if (operation != QStringLiteral("EndDoc"))
            return;
        enabledWhilePrinting = f.form.Main->isEnabled();
        if (const QCursor* cursor = QApplication::overrideCursor())
            cursorWhilePrinting = cursor->shape();
    };
    f.print();

    QCOMPARE(f.printerDialog.openings.size(), 1);
    const ScriptedPrinterDialog::Opening opened = f.printerDialog.openings[0];
    QCOMPARE(opened.status, QStringLiteral("Select printer options..."));
    // The window is already disabled while the dialog is open, but the busy cursor waits until the
    // user has answered.
    QVERIFY(!opened.windowEnabled);
    QVERIFY(!opened.busyCursor);
    QVERIFY(!enabledWhilePrinting);
    QCOMPARE(cursorWhilePrinting, Qt::WaitCursor);
    QVERIFY(f.form.Main->isEnabled());
    // overrideCursor() is null only when each cursor set has been restored.
    QVERIFY(!QApplication::overrideCursor());
    QCOMPARE(f.form.Status_Bar->text(), success);
}

void TestPrintWords::cancelledDialog()
{
    PrintFixture f;
    f.fill(fiveLetterWords(5));
    f.printerDialog.accept = false;
    f.print();

    QCOMPARE(f.printerDialog.openings.size(), 1);
    QCOMPARE(f.form.Status_Bar->text(), QStringLiteral("Printing aborted"));
    QVERIFY(f.dialogs.boxes.isEmpty());
    // Cancelling comes before any use of the surface: there is no job to abort, and so no Abort
    // operation either.
    QVERIFY(f.surface.operations.isEmpty());
    QVERIFY(f.form.Main->isEnabled());
    QVERIFY(!QApplication::overrideCursor());
}

void TestPrintWords::failures_data()
{
    QTest::addColumn<double>("pageWidth");
    QTest::addColumn<double>("wordWidth");
    QTest::addColumn<QString>("failingOperation");
    QTest::addColumn<bool>("laidOut");
    // 497 widened is 696, more than the usable 694: no word fits on a page.
    QTest::newRow("word too wide for the page") << 770.0 << 497.0 << QString() << false;
    // Two columns of 16384: their product leaves 16 bits.
    QTest::newRow("16-bit overflow") << 40000.0 << 11703.0 << QString() << false;
    // From here on the layout succeeds and the surface fails at the named operation, at successive
    // stages of the job.
    QTest::newRow("printing a text fails") << 770.0 << 100.0 << "PrintText" << true;
    QTest::newRow("new page fails") << 770.0 << 100.0 << "NewPage" << true;
    QTest::newRow("ending the job fails") << 770.0 << 100.0 << "EndDoc" << true;
}

void TestPrintWords::failures()
{
    QFETCH(double, pageWidth);
    QFETCH(double, wordWidth);
    QFETCH(QString, failingOperation);
    QFETCH(bool, laidOut);
    PrintFixture f;
    // 150 words need two pages, so a failing NewPage strikes with words still to print.
    f.fill(fiveLetterWords(150));
    f.surface.width = pageWidth;
    // One wide word is enough, as the widest word sets the column width for the whole list. At 100
    // it is like the others and the layout succeeds.
    f.surface.textWidths.insert(QStringLiteral("W0077"), wordWidth);
    f.surface.failingOperation = failingOperation;
    f.print();

    QCOMPARE(f.form.Status_Bar->text(), failure);
    QCOMPARE(f.dialogs.boxes.size(), 1);
    const ScriptedDialogs::Box box = f.dialogs.boxes[0];
    QCOMPARE(box.text, failure);
    QCOMPARE(box.title, QStringLiteral("Problem Printing"));
    QCOMPARE(box.style, 16);
    // The status line shows the failure before the box opens, not only after it is closed.
    QCOMPARE(box.statusWhenOpened, failure);
    QVERIFY(f.form.Main->isEnabled());
    QVERIFY(!QApplication::overrideCursor());
    // The job is dropped: nothing of it is printed.
    QCOMPARE(f.surface.operations.last(), QStringLiteral("Abort"));
    QVERIFY(f.surface.printedPages.isEmpty());
    // After a failed layout Abort is the only operation; otherwise the operations of the begun job
    // come before it.
    QCOMPARE(f.surface.operations.size() > 1, laidOut);
}

QTEST_MAIN(TestPrintWords)
#include "tst_print_words.moc"
