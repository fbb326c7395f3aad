/*
 * Takes the folder from the path of the language's user dictionary; an unknown language code falls
 * back to English.
 */
#include "UserFolder.h"

#include "DefaultFiles.h"
#include "Languages.h"

#include <QFileInfo>

QString userDataFolder(const std::string& language)
{
    const cli::Language* known = cli::findLanguage(language);
    const auto userDic = cli::userDic(known ? *known : cli::english());
    return userDic ? QFileInfo(QString::fromStdString(*userDic)).absolutePath() : QString();
}
