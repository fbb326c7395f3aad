// A printer dialog that confirms or cancels as a test says, and records the
// state of the window each time it opens.
#pragma once

#include "PrinterDialog.h"
#include "StatusLine.h"

#include <QApplication>
#include <QList>
#include <QWidget>

class ScriptedPrinterDialog : public PrinterDialog
{
public:
    struct Opening
    {
        QString status;
        bool windowEnabled = false;
        bool busyCursor = false;
    };

    explicit ScriptedPrinterDialog(StatusLine* status = nullptr) : statusLine(status) {}
    void setStatusLine(StatusLine* status) { statusLine = status; }

    bool exec(QWidget* parent) override
    {
        openings.append({statusLine ? statusLine->text() : QString(), parent && parent->isEnabled(),
                         QApplication::overrideCursor() != nullptr});
        return accept;
    }

    bool accept = true;
    QList<Opening> openings;

private:
    StatusLine* statusLine;
};
