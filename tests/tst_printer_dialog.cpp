// The real printer dialog behind Print_Words: what it offers, and that Cancel
// aborts the print.
#include "MainWindow.h"

#include "FakeEngine.h"
#include "LazyPrinter.h"
#include "QtPrinterDialog.h"
#include "QtPrinterSurface.h"
#include "RecordingHelpViewer.h"
#include "ScriptedDialogs.h"
#include "StatusLine.h"

#include <QListWidget>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

// Runs the print command with the real printer dialog, which blocks until it is closed, so the
// answer has to come from a timer.
class TestPrinterDialog : public QObject
{
    Q_OBJECT

private slots:
    void cancelAbortsThePrint();
};

void TestPrinterDialog::cancelAbortsThePrint()
{
    // Shared by the dialog and the surface, and declared first so that it outlives both.
    LazyPrinter printer;
    QtPrinterDialog printerDialog(printer);
    QtPrinterSurface surface(printer);
    FakeEngine engine;
    ScriptedDialogs dialogs;
    RecordingHelpViewer help;
    MainServices services{&engine, &dialogs, &help, &printerDialog, &surface};
    MainWindow window(services);
    MainForm& form = window.form();
    dialogs.setStatusLine(form.Status_Bar);
    window.show();
    form.Words_Found_List->addItem(QStringLiteral("AMONG"));
    WFL_Set_Buttons(form, true);

    bool shown = false;
    // Copied while the dialog is open, since the checks come after it has closed.
    QAbstractPrintDialog::PrintDialogOptions options;
    // Has to be set before the click: it fires inside the dialog's own event loop, while
    // mouseClick is still waiting.
    QTimer::singleShot(0, [&] {
        // The cast gives null for any other window, which leaves shown false and fails the test.
        if (auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) {
            shown = true;
            options = dialog->options();
            dialog->reject();
        }
    });
    // Should the dialog not be found, close it anyway rather than hang.
    QTimer::singleShot(5000, [] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            dialog->reject();
    });
    // Returns only once the dialog has been closed.
    QTest::mouseClick(form.Print_Words, Qt::LeftButton);

    // Checked first: without a dialog the options are empty, and the next two checks would pass
    // for nothing.
    QVERIFY(shown);
    QVERIFY(!options.testFlag(QAbstractPrintDialog::PrintToFile));
    QVERIFY(!options.testFlag(QAbstractPrintDialog::PrintSelection));
    QCOMPARE(form.Status_Bar->text(), QStringLiteral("Printing aborted"));
    QVERIFY(dialogs.boxes.isEmpty());
    QVERIFY(form.Main->isEnabled());
}

QTEST_MAIN(TestPrinterDialog)
#include "tst_printer_dialog.moc"
