#include "QtPrinterDialog.h"

#include "LazyPrinter.h"

#include <QPrintDialog>

bool QtPrinterDialog::exec(QWidget* parent)
{
    QPrintDialog dialog(&printer.printer(), parent);
    // The words go to a printer, always all of them: neither a file nor a
    // selection can be chosen here (the words found list has its own selection).
    dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    return dialog.exec() == QDialog::Accepted;
}
