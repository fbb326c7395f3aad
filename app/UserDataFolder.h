// The folder an installed program keeps a user's files in: $XDG_DATA_HOME/
// lexorin, by default ~/.local/share/lexorin, for English; for another
// language its folder there named by the code ($XDG_DATA_HOME/lexorin/de),
// with the language's main dictionary (installed in the installed data's
// folder of that name) and a user dictionary of its own. Preparing it creates it when it
// is missing, copies the installed read-only files (the main dictionary, the
// pictures, the help) into it when they are missing there or older than the
// installed ones, never touches "User.dic", and makes it the current
// directory, where the program finds its files by bare name.
#pragma once

#include "DictionaryLanguage.h"

#include <QString>

#include <optional>

struct DataFolderProblem
{
    QString folder;      // the folder in question, or its parent
    QString reason;      // why it cannot be used, in a few words
    QString remedy = {}; // what the user can do about it, if there is something to say

    // What the user is told: the folder and the reason, then the remedy on a
    // line of its own (in a box, where a long line is wrapped, a package name
    // there stays whole).
    QString text() const;
};

// Nothing when the folder is ready and current; else what stands in the way.
std::optional<DataFolderProblem>
prepareUserDataFolder(const QString& installedData,
                      const DictionaryLanguage& language = englishLanguage());

// Where the installed main dictionary of the language lies.
QString installedMainDictionary(const QString& installedData, const DictionaryLanguage& language);
// Copies an installed file over `target` as preparing the folder does: beside
// it first, then renamed over it, with the installed file's time. The reason
// on failure, else nothing.
QString copyInstalledFile(const QString& source, const QString& target);
