// The sentences the word lists report in the status bar and in message boxes,
// built the same way for both lists.
#pragma once

#include <QString>

struct MainForm;
class Dialogs;

// A number inside a sentence: one blank (the place of the sign) and the digits.
QString numberText(qsizetype number);

// Refuses a typed word: the status bar shows `status` first, then a stop box
// titled "Problem With Entered Word" shows `message`.
void reportProblemWithWord(MainForm& form, Dialogs& dialogs, const QString& status,
                           const QString& message);
inline void reportProblemWithWord(MainForm& form, Dialogs& dialogs, const QString& text)
{
    reportProblemWithWord(form, dialogs, text, text);
}

// Shows a count sentence in the status bar and in an information box.
void reportWordCount(MainForm& form, Dialogs& dialogs, const QString& sentence);
