// The action behind Print_Words: prints the selected words of the words found
// list, or all of them when none is selected, after the printer dialog.
#pragma once

#include <QObject>

struct MainForm;
class Dialogs;
class PrinterDialog;
class PrinterSurface;

class PrintWordsAction : public QObject
{
    Q_OBJECT

public:
    PrintWordsAction(MainForm& form, Dialogs& dialogs, PrinterDialog& printerDialog,
                     PrinterSurface& surface, QObject* parent = nullptr);

    void run();

private:
    bool printJob();
    void reportFailure();

    MainForm& form;
    Dialogs& dialogs;
    PrinterDialog& printerDialog;
    PrinterSurface& surface;
};
