/*
 * Builds count sentences and shows reports, in the status bar first and then in a message box.
 */
#include "ListReports.h"

#include "Dialogs.h"
#include "MainForm.h"
#include "StatusLine.h"

QString numberText(qsizetype number)
{
    // The blank is part of the result, so callers add none before it: "There are" and 12 give
    // "There are 12".
    return QLatin1Char(' ') + QString::number(number);
}

void reportProblemWithWord(MainForm& form, Dialogs& dialogs, const QString& status,
                           const QString& message)
{
    form.Status_Bar->setText(status);
    dialogs.messageBox(message, QStringLiteral("Problem With Entered Word"), Dialogs::StopOk);
}

void reportWordCount(MainForm& form, Dialogs& dialogs, const QString& sentence)
{
    form.Status_Bar->setText(sentence);
    dialogs.messageBox(sentence, QStringLiteral("Result Of Word Count"), Dialogs::InformationOk);
}
