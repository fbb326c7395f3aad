// Printing from the window, to PDF, read back with poppler's tools: the
// blank grid with its numbers and every clue on the first page, the
// solution on the second, for a 15 x 15 with 80 clues on A4 and on Letter;
// more clues than a page holds go on to a page of their own, and a clue too
// long for a page leaves no other out; Print Preview shows the same pages.
#include "GridFixture.h"
#include "ModalBoxes.h"

#include <QAction>
#include <QDialog>
#include <QFile>
#include <QPageSize>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>

class GridPrintTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { GridFixture::isolateSettings(); }
    void eightyCluesOnOnePage_data();
    void eightyCluesOnOnePage();
    void moreCluesGoOnToAnotherPage();
    void aLongClueLeavesNoOtherOut_data();
    void aLongClueLeavesNoOtherOut();
    void previewShowsThePages();
    void theJobIsNamedAfterThePuzzle();
};

namespace {

QString fixtureGrid(const QString& name)
{
    return GridFixture::gridFile(QStringLiteral(GRID_TEST_DATA "/") + name);
}

// A clue for every slot, of the length of a real one, told apart by number.
void writeClues(GridFixture& f)
{
    const auto& all = f.document().slotList();
    for (std::size_t i = 0; i < all.size(); ++i)
        f.document().setClue(static_cast<int>(i),
                             QStringLiteral("Clue %1 for an entry of some length").arg(i + 1));
}

QString run(const char* tool, const QStringList& arguments)
{
    QProcess process;
    process.start(QString::fromLatin1(tool), arguments);
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

int pages(const QString& pdf)
{
    const QRegularExpression count(QStringLiteral("Pages:\\s+(\\d+)"));
    return count.match(run(PDFINFO, {pdf})).captured(1).toInt();
}

// The words of one page, blanks folded.
QString pageText(const QString& pdf, int page)
{
    return run(PDFTOTEXT, {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                           QString::number(page), pdf, QStringLiteral("-")})
        .simplified();
}

// Prints through File > Print, the dialog accepted as the user would.
bool printTo(GridFixture& f, const QString& pdf, QPageSize::PageSizeId size)
{
    QPrinter& printer = f.window->printer();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printer.setPageSize(QPageSize(size));
    whenModalOpens(f.window, [](QWidget* box) { qobject_cast<QDialog*>(box)->accept(); });
    f.window->action(QStringLiteral("print"))->trigger();
    return QFile::exists(pdf);
}

} // namespace

void GridPrintTest::eightyCluesOnOnePage_data()
{
    QTest::addColumn<QPageSize::PageSizeId>("size");
    QTest::newRow("A4") << QPageSize::A4;
    QTest::newRow("Letter") << QPageSize::Letter;
}

void GridPrintTest::eightyCluesOnOnePage()
{
    QFETCH(QPageSize::PageSizeId, size);
    GridFixture f;
    QVERIFY(f.ready);
    f.setGrid(fixtureGrid(QStringLiteral("eighty-entries.txt")));
    QCOMPARE(f.document().slotList().size(), std::size_t{80});
    writeClues(f);
    f.view()->goToSlot(0);
    QTest::keyClicks(f.view(), QStringLiteral("ABLE"));
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("puzzle.pdf"));
    QVERIFY(printTo(f, pdf, size));
    QCOMPARE(pages(pdf), 2);
    const QString first = pageText(pdf, 1);
    QVERIFY(first.contains(QStringLiteral("Untitled")));
    QVERIFY(first.contains(QStringLiteral("Across")));
    QVERIFY(first.contains(QStringLiteral("Down")));
    for (std::size_t i = 0; i < f.document().slotList().size(); ++i) {
        const auto& slot = f.document().slotList()[i];
        const QString line = QStringLiteral("%1. Clue %2 for an entry of some length (%3)")
                                 .arg(slot.number)
                                 .arg(i + 1)
                                 .arg(slot.length());
        QVERIFY2(first.contains(line), qPrintable(line));
    }
    // The blank grid has its numbers and no letter; the solution its letters.
    QVERIFY(first.contains(QStringLiteral("1 2 3 4")));
    QVERIFY(!first.contains(QStringLiteral("A B L E")));
    const QString second = pageText(pdf, 2);
    QVERIFY(second.contains(QStringLiteral("solution")));
    QVERIFY2(QString(second)
                 .remove(QRegularExpression(QStringLiteral("\\d+")))
                 .simplified()
                 .contains(QStringLiteral("A B L E")),
             qPrintable(second.left(200)));
}

void GridPrintTest::moreCluesGoOnToAnotherPage()
{
    GridFixture f;
    QVERIFY(f.ready);
    // Open 3 x 3 squares between lines of blocks: 216 slots of 3.
    QStringList rows;
    for (int r = 0; r < 23; ++r) {
        QString row;
        for (int c = 0; c < 23; ++c)
            row += r % 4 == 3 || c % 4 == 3 ? QLatin1Char('#') : QLatin1Char('.');
        rows << row;
    }
    f.setGrid(rows.join(QLatin1Char('/')));
    QCOMPARE(f.document().slotList().size(), std::size_t{216});
    writeClues(f);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("long.pdf"));
    QVERIFY(printTo(f, pdf, QPageSize::A4));
    const int count = pages(pdf);
    QVERIFY(count >= 2);
    QString all;
    for (int page = 1; page < count; ++page)
        all += pageText(pdf, page) + QLatin1Char(' ');
    const auto& last = f.document().slotList().back();
    QVERIFY(all.contains(QStringLiteral("%1. Clue %2 for an entry")
                             .arg(last.number)
                             .arg(f.document().slotList().size())));
    QVERIFY(pageText(pdf, count).contains(QStringLiteral("solution")));
}

void GridPrintTest::aLongClueLeavesNoOtherOut_data()
{
    QTest::addColumn<int>("words"); // of the long clue
    QTest::newRow("too long for the room under the grid") << 700;
    QTest::newRow("too long for a whole page") << 1500;
}

void GridPrintTest::aLongClueLeavesNoOtherOut()
{
    QFETCH(int, words);
    GridFixture f;
    QVERIFY(f.ready);
    f.setGrid(QStringLiteral("C../.#./..."));
    QStringList clue{QStringLiteral("Beginning")};
    for (int i = 1; i < words; ++i)
        clue << QStringLiteral("lengthy");
    f.document().setClue(0, clue.join(QLatin1Char(' ')));
    f.document().setClue(1, QStringLiteral("Second clue"));
    f.document().setClue(3, QStringLiteral("Last clue"));
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("long.pdf"));
    QVERIFY(printTo(f, pdf, QPageSize::A4));
    const int count = pages(pdf);
    QString all;
    for (int page = 1; page < count; ++page)
        all += pageText(pdf, page) + QLatin1Char(' ');
    for (const char* shown : {"1. Beginning lengthy", "3. Second clue (3)", "2. Last clue (3)"})
        QVERIFY2(all.contains(QLatin1String(shown)), shown);
    QVERIFY(pageText(pdf, count).contains(QStringLiteral("solution")));
}

void GridPrintTest::previewShowsThePages()
{
    GridFixture f;
    QVERIFY(f.ready);
    f.setGrid(fixtureGrid(QStringLiteral("eighty-entries.txt")));
    writeClues(f);
    int shown = 0;
    whenModalOpens(f.window, [&shown](QWidget* box) {
        auto* preview = box->findChild<QPrintPreviewWidget*>();
        QVERIFY(preview);
        preview->updatePreview();
        shown = preview->pageCount();
        qobject_cast<QDialog*>(box)->reject();
    });
    f.window->action(QStringLiteral("printPreview"))->trigger();
    QCOMPARE(shown, 2);
}

void GridPrintTest::theJobIsNamedAfterThePuzzle()
{
    GridFixture f;
    QVERIFY(f.ready);
    f.setGrid(QStringLiteral("CAT/.../..."));
    f.document().setInfo(QStringLiteral("Pets"), QString(), QString(), QString());
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("pets.pdf"));
    QVERIFY(printTo(f, pdf, QPageSize::A4));
    // The queue's name of the job and the PDF's title; the print dialog
    // offers a PDF of that name on the desktop.
    QCOMPARE(f.window->printer().docName(), QStringLiteral("Pets"));
    const QString info = run(PDFINFO, {pdf});
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Title:\\s+Pets\\n"))),
             qPrintable(info));
}

QTEST_MAIN(GridPrintTest)
#include "tst_grid_print.moc"
