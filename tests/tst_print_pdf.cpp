// Print_Words through the real printer surface into a PDF file, read back with
// poppler's pdfinfo and pdftotext: the page count, and the header, the footer
// and the words where the layout puts them.
#include "MainWindow.h"

#include "FakeEngine.h"
#include "LazyPrinter.h"
#include "QtPrinterSurface.h"
#include "RecordingHelpViewer.h"
#include "ScriptedDialogs.h"
#include "ScriptedPrinterDialog.h"
#include "StatusLine.h"
#include "WordGridPrintout.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

namespace {

// A word box as pdftotext -bbox gives it: points from the page's top-left.
struct WordBox
{
    QString text;
    // In points, with y growing downwards as on the page.
    QRectF box;
};

// Returns the program's standard output, or an empty string if it doesn't start, takes over 30
// seconds or exits with an error. The callers then find no field and no pages, so a failed run
// shows up as a failed comparison.
QString run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// One line of pdfinfo's report: "Pages", "Title", ...
QString pdfInfo(const QString& pdf, const QString& field)
{
    // Multiline, so that ^ and $ match at each line of the report instead of only at its two ends.
    const QRegularExpression line(QStringLiteral("^%1:\\s+(.*)$").arg(field),
                                  QRegularExpression::MultilineOption);
    // Without a match the capture is empty, which toInt() turns into 0 pages.
    return line.match(run(QStringLiteral(PDFINFO), {pdf})).captured(1);
}

// Gives one list of boxes for each page, in page order. A page without words still gets its own
// empty list, so indexes stay page numbers less one.
QList<QList<WordBox>> wordBoxes(const QString& pdf)
{
    // The final "-" sends the result to standard output, where run() collects it.
    const QString html = run(QStringLiteral(PDFTOTEXT), {"-bbox", pdf, "-"});
    const QRegularExpression word(
        QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" "
                       "yMax=\"([\\d.]+)\">([^<]*)</word>"));
    QList<QList<WordBox>> pages;
    // The piece before the first page tag is the document's preamble, which mid(1) drops; for
    // empty output nothing is left and the result has no pages.
    for (const QString& page : html.split(QStringLiteral("<page ")).mid(1)) {
        QList<WordBox> boxes;
        for (const QRegularExpressionMatch& m : word.globalMatch(page)) {
            const QPointF topLeft(m.captured(1).toDouble(), m.captured(2).toDouble());
            const QPointF bottomRight(m.captured(3).toDouble(), m.captured(4).toDouble());
            boxes.append({m.captured(5), QRectF(topLeft, bottomRight)});
        }
        pages.append(boxes);
    }
    return pages;
}

// Words of one width: the digits of the printer's default font share theirs.
QStringList sameWidthWords(int count)
{
    QStringList words;
    // Padded to four digits, 7 becomes W0007: equal lengths up to 9999, and alphabetical order is
    // the order of the numbers.
    for (int i = 0; i < count; ++i)
        words.append(QStringLiteral("W%1").arg(i, 4, 10, QLatin1Char('0')));
    return words;
}

// A twip is 1/1440 inch and a point 1/72 inch.
constexpr double twipsPerPoint = 20;
// The page's margins, in points: the printable area starts there.
constexpr double margin = 36;
// pdftotext reads the boxes back to within rounding of the PDF's numbers.
constexpr double tolerance = 0.05;

struct PdfFixture
{
    QTemporaryDir directory;
    QString pdf = directory.filePath(QStringLiteral("words.pdf"));
    LazyPrinter lazyPrinter;
    // The surface below is built on the same LazyPrinter, so the format, file and page layout set
    // through this reference govern what it prints.
    QPrinter& printer = lazyPrinter.printer();
    FakeEngine engine;
    ScriptedDialogs dialogs;
    RecordingHelpViewer help;
    ScriptedPrinterDialog printerDialog;
    QtPrinterSurface surface{lazyPrinter};
    MainServices services{&engine, &dialogs, &help, &printerDialog, &surface};
    MainWindow window{services};
    MainForm& form = window.form();

    PdfFixture()
    {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        // QPageLayout takes margins in points unless told otherwise, so 36 is half an inch, or 720
        // twips.
        printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                          QMarginsF(margin, margin, margin, margin)));
        dialogs.setStatusLine(form.Status_Bar);
        window.show();
    }

    // Fills the list directly, without a search, so WFL_Set_Buttons has to run before the click: a
    // disabled button ignores it. The click is handled before mouseClick returns, so callers can
    // check the outcome at once.
    void print(const QStringList& words)
    {
        for (const QString& word : words)
            form.Words_Found_List->addItem(word);
        WFL_Set_Buttons(form, true);
        QTest::mouseClick(form.Print_Words, Qt::LeftButton);
    }
};

bool near(double actual, double expected)
{
    // The tolerance of 0.05 points is one twip, the unit the layout is rounded to.
    return qAbs(actual - expected) <= tolerance;
}

// The box of the text's first word lies where the text's top-left corner went.
void expectAt(const QList<WordBox>& page, const QString& text, QPointF twips)
{
    const auto found = std::find_if(page.begin(), page.end(),
                                    [&](const WordBox& box) { return box.text == text; });
    // Also keeps the end iterator from being dereferenced below. A failure returns from this
    // helper only; the calling loop goes on, with the test already marked as failed.
    QVERIFY2(found != page.end(), qPrintable(text));
    // Twips count from the printable area, points from the paper's edge: 133 twips are 6.65
    // points, expected at 42.65.
    const QPointF expected = QPointF(margin, margin) + twips / twipsPerPoint;
    QVERIFY2(near(found->box.left(), expected.x()) && near(found->box.top(), expected.y()),
             qPrintable(QStringLiteral("%1 at (%2, %3), expected at (%4, %5)")
                            .arg(text)
                            .arg(found->box.left())
                            .arg(found->box.top())
                            .arg(expected.x())
                            .arg(expected.y())));
}

// Sorted, because pdftotext's order of words need not be the order of printing. Duplicates stay
// in, so a word printed twice is noticed.
QStringList textsOf(const QList<WordBox>& page)
{
    QStringList texts;
    for (const WordBox& box : page)
        texts.append(box.text);
    texts.sort();
    return texts;
}

} // namespace

class TestPrintPdf : public QObject
{
    Q_OBJECT

private slots:
    void pagesInThePdf();
    void unwritableOutput();
};

void TestPrintPdf::pagesInThePdf()
{
    PdfFixture f;
    QVERIFY(f.directory.isValid());
    QVERIFY(!QFontInfo(QFont()).family().isEmpty());
    // Two full pages and a third with one word on it.
    const auto probe = layOutWords(f.surface, sameWidthWords(1));
    QVERIFY(probe);
    // The capacity depends on the font's measures, so it is asked of the layout. One word is
    // enough to find it, as all the words share one width and height.
    const int perPage = probe->wordsPerPage;
    const QStringList words = sameWidthWords(2 * perPage + 1);
    // Laid out again for the full list: this grid gives the expected cell of each word below.
    const auto layout = layOutWords(f.surface, words);
    QVERIFY(layout);
    QCOMPARE(layout->pageCount, 3);
    // The pattern has to be in the box before printing, as the header and the document title are
    // made from it.
    QTest::keyClicks(f.form.Search_String, QStringLiteral("A?O??"));
    f.print(words);

    QCOMPARE(f.form.Status_Bar->text(), QStringLiteral("Printer send successful!"));
    QVERIFY(f.dialogs.boxes.isEmpty());
    QCOMPARE(pdfInfo(f.pdf, QStringLiteral("Pages")).toInt(), 3);
    // The job, and so the document, is named after the program and the search.
    QCOMPARE(pdfInfo(f.pdf, QStringLiteral("Title")), QStringLiteral("Lexorin! - A?O??"));
    const QList<QList<WordBox>> pages = wordBoxes(f.pdf);
    QCOMPARE(pages.size(), 3);

    // Measures of the printable area in twips, the unit expectAt converts from.
    const double w = f.surface.scaleWidth();
    const double h = f.surface.scaleHeight();
    const QString header = QStringLiteral("Search String: A?O??");
    for (int page = 0; page < 3; ++page) {
        const QList<WordBox>& boxes = pages[page];
        const int wordsOnPage = page < 2 ? perPage : 1;
        const QString footer = QStringLiteral("Page %1 of 3").arg(page + 1);
        // pdftotext gives a box to each word, so the lines are split at their spaces: "Page 1 of
        // 3" is expected as four texts.
        QStringList expectedTexts = header.split(QLatin1Char(' ')) + footer.split(QLatin1Char(' '));
        expectedTexts += words.mid(page * perPage, wordsOnPage);
        expectedTexts.sort();
        QCOMPARE(textsOf(boxes), expectedTexts);
        // The line is centred as a whole, so its first word starts at the line's left edge, 2 per
        // cent of the height from the top.
        expectAt(boxes, QStringLiteral("Search"),
                 QPointF((w - f.surface.textWidth(header)) / 2, h / 100 * 2));
        expectAt(boxes, QStringLiteral("Page"),
                 QPointF((w - f.surface.textWidth(footer)) / 2,
                         h - f.surface.textHeight(footer) - h / 100 * 2));
        for (int k = 0; k < wordsOnPage; ++k) {
            // Integer division gives the column, the remainder the row: with 25 rows, word 26 is
            // in column 1, row 1, both counted from 0.
            const QPointF cell(layout->gridLeft + (k / layout->rows) * layout->columnWidth,
                               layout->gridTop + (k % layout->rows) * layout->rowHeight);
            expectAt(boxes, words[page * perPage + k], cell);
        }
    }
}

// The directory "missing" is never created, so the printer can't open its output file. That has to
// end in the failure status and one message box, not in a success.
void TestPrintPdf::unwritableOutput()
{
    PdfFixture f;
    const QString pdf = f.directory.filePath(QStringLiteral("missing/words.pdf"));
    // Replaces the path set by the fixture; it has to happen before the job starts.
    f.printer.setOutputFileName(pdf);
    f.print(sameWidthWords(3));

    const QString failure = QStringLiteral("Error sending words found list to printer!");
    QCOMPARE(f.form.Status_Bar->text(), failure);
    QCOMPARE(f.dialogs.boxes.size(), 1);
    QCOMPARE(f.dialogs.boxes[0].title, QStringLiteral("Problem Printing"));
    QVERIFY(!QFile::exists(pdf));
}

// Widgets and QPrinter need a full application object.
QTEST_MAIN(TestPrintPdf)
#include "tst_print_pdf.moc"
