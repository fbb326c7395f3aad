// The printer dialog, behind an interface so that tests can confirm or cancel it.
#pragma once

class QWidget;

class PrinterDialog
{
public:
    virtual ~PrinterDialog() = default;

    // Shows the modal printer dialog over `parent`. The printer and settings chosen
    // become those of the program's printer. Returns false when the user cancels
    // the dialog or it cannot be shown.
    virtual bool exec(QWidget* parent) = 0;
};
