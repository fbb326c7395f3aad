// The printer dialog on the program's printer.
#pragma once

#include "PrinterDialog.h"

class LazyPrinter;

class QtPrinterDialog : public PrinterDialog
{
public:
    explicit QtPrinterDialog(LazyPrinter& printer_) : printer(printer_) {}

    bool exec(QWidget* parent) override;

private:
    LazyPrinter& printer;
};
