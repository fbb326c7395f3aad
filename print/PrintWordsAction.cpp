/*
 * Runs one print job from the printer dialog to the closing status text. run() locks the window,
 * asks the dialog and calls printJob(), which gathers the words, names the job, lays it out,
 * prints the pages and ends the document before it returns. The window is unlocked again on both
 * ways out, and before a failure is reported.
 */
#include "PrintWordsAction.h"

#include "Dialogs.h"
#include "MainForm.h"
#include "PrinterDialog.h"
#include "PrinterSurface.h"
#include "StatusLine.h"
#include "WordGridPrintout.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>

namespace {

// The selected entries in list order, or every entry when none is selected.
QStringList wordsToPrint(const QListWidget& list)
{
    QStringList all;
    QStringList selected;
    for (int i = 0; i < list.count(); ++i) {
        const QListWidgetItem* item = list.item(i);
        all.append(item->text());
        if (item->isSelected())
            selected.append(item->text());
    }
    // An empty list gives no words. The layout then measures a column width of 0, its division by
    // that width fails, and the job ends in reportFailure().
    return selected.isEmpty() ? all : selected;
}

// The print system lists the job under the program's name and the search.
QString jobName(const QString& searchString)
{
    const QString program = Dialogs::applicationTitle();
    return searchString.isEmpty() ? program : program + QStringLiteral(" - ") + searchString;
}

// Must agree with wordsToPrint(), which prints the whole list when nothing is selected; otherwise
// the status line would announce the wrong job.
bool anySelected(const QListWidget& list)
{
    for (int i = 0; i < list.count(); ++i) {
        if (list.item(i)->isSelected())
            return true;
    }
    return false;
}

} // namespace

PrintWordsAction::PrintWordsAction(MainForm& form_, Dialogs& dialogs_,
                                   PrinterDialog& printerDialog_, PrinterSurface& surface_,
                                   QObject* parent)
    : QObject(parent), form(form_), dialogs(dialogs_), printerDialog(printerDialog_),
      surface(surface_)
{}

void PrintWordsAction::run()
{
    form.Main->setEnabled(false);
    form.Status_Bar->setText(QStringLiteral("Select printer options..."));
    // Nothing has been measured or sent yet, so a cancelled dialog needs only the window unlocked,
    // not abortDoc().
    if (!printerDialog.exec(form.Main)) {
        form.Main->setEnabled(true);
        form.Status_Bar->setText(QStringLiteral("Printing aborted"));
        return;
    }

    form.Status_Bar->setText(anySelected(*form.Words_Found_List)
                                 ? QStringLiteral("Sending selected word(s) to the printer...")
                                 : QStringLiteral("Sending words found list to the printer..."));
    // The window takes no input until the job is done; let the sentence show.
    form.Status_Bar->repaint();
    // Override cursors stack up, so this call needs exactly one restoreOverrideCursor(). A return
    // added between the two would leave the wait cursor on and the window locked.
    QApplication::setOverrideCursor(Qt::WaitCursor);

    const bool sent = printJob();

    QApplication::restoreOverrideCursor();
    form.Main->setEnabled(true);
    if (sent) {
        form.Status_Bar->setText(QStringLiteral("Printer send successful!"));
    } else {
        reportFailure();
    }
}

bool PrintWordsAction::printJob()
{
    const QStringList words = wordsToPrint(*form.Words_Found_List);
    surface.setJobName(jobName(form.Search_String->text()));
    const std::optional<WordGridLayout> layout = layOutWords(surface, words);
    // Each step runs only if the one before it succeeded: a failed layout or page skips endDoc(),
    // and a failed endDoc() also falls through to abortDoc().
    if (layout && printWordGridPages(surface, *layout, words, form.Search_String->text()) &&
        surface.endDoc())
        return true;
    // Nothing of an interrupted job is to come out of the printer.
    surface.abortDoc();
    return false;
}

void PrintWordsAction::reportFailure()
{
    const QString text = QStringLiteral("Error sending words found list to printer!");
    form.Status_Bar->setText(text);
    dialogs.messageBox(text, QStringLiteral("Problem Printing"), Dialogs::StopOk);
}
