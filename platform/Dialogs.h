// Modal message and input boxes, behind an interface so that tests can answer
// them from a script.
#pragma once

#include <QString>

class Dialogs
{
public:
    // Styles: buttons plus icon, as numbered by the program's message texts.
    enum Style
    {
        StopOk = 16,                 // OK, stop icon
        ExclamationYesNo = 52,       // Yes (default), No, exclamation icon
        ExclamationRetryCancel = 53, // Retry (default), Cancel, exclamation icon
        InformationOk = 64,          // OK, information icon
    };
    // Answers: the button that closed the box.
    enum Answer
    {
        Ok = 1,
        Cancel = 2,
        Retry = 4,
        Yes = 6,
        No = 7,
    };

    // The title a box shows when it is given none.
    static QString applicationTitle() { return QStringLiteral("Lexorin!"); }

    virtual ~Dialogs() = default;

    // Shows a modal message box; returns the Answer of the button pressed. Closing
    // the box without a button counts as its Cancel (or its only OK).
    virtual int messageBox(const QString& text, const QString& title, int style) = 0;
    // Shows a modal input box; returns the text typed, or the empty text on Cancel.
    virtual QString inputBox(const QString& prompt, const QString& title,
                             const QString& defaultText = QString()) = 0;
};
