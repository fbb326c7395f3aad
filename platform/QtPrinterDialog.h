// The printer dialog on the program's QPrinter.
#pragma once

#include "PrinterDialog.h"

class QPrinter;

class QtPrinterDialog : public PrinterDialog
{
public:
    explicit QtPrinterDialog(QPrinter& printer_) : printer(printer_) {}

    bool exec(QWidget* parent) override;

private:
    QPrinter& printer;
};
