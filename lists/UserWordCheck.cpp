/*
 * Tests the text itself first and asks the engine only about words that pass, so Dict_Word_Exist
 * never sees a lower-case letter or a space. Each failed test reports and returns at once, so the
 * user gets one message per word even when several rules are broken. Nothing is added here: a true
 * result leaves that to the caller.
 */
#include "UserWordCheck.h"

#include "DictEngine.h"
#include "ListReports.h"

#include <QString>

#include <algorithm>

bool UD_Check_Word(MainForm& form, DictEngine& engine, Dialogs& dialogs, const QString& word)
{
    if (word.size() > 32) {
        reportProblemWithWord(
            form, dialogs,
            QStringLiteral("The word may be no longer than 32 characters in length!"));
        return false;
    }
    const bool onlyCapitals = std::all_of(word.cbegin(), word.cend(), [](QChar c) {
        return c >= QLatin1Char('A') && c <= QLatin1Char('Z');
    });
    // all_of is true for an empty range, so an empty word passes this test and goes on to the
    // lookups.
    if (!onlyCapitals) {
        reportProblemWithWord(
            form, dialogs, QStringLiteral("Word contains illegal characters!"),
            QStringLiteral("The word contains illegal character(s)!  It should only contain "
                           "characters A-Z.  Don't include spaces, hyphens (-) or apostrophes!"));
        return false;
    }
    // Only capitals A to Z are left, so the engine gets the word as it is.
    const std::string engineWord = word.toStdString();
    if (engine.Dict_Word_Exist(DictEngine::MainDictionary, engineWord) != 0) {
        reportProblemWithWord(form, dialogs,
                              QStringLiteral("The word already exists in the main dictionary!"));
        return false;
    }
    if (engine.Dict_Word_Exist(DictEngine::UserDictionary, engineWord) != 0) {
        reportProblemWithWord(form, dialogs,
                              QStringLiteral("The word already exists in the user dictionary!"));
        return false;
    }
    return true;
}
