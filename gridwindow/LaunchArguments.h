// The command line of lexorin-grid:
//
//   lexorin-grid [--language L] [--main FILE] [--user FILE] [FILE...]
//
// --language L: the dictionaries of language L (en, fr, de, it, es, pt, nl);
// LEXORIN_LANGUAGE gives the default, else English. --main and --user read
// other dictionary files, as lexorin-dict's options of those names. Each
// FILE opens in a window of its own. --help and --version print and end.
// Every other argument starting with '-' is left to Qt (-platform, ...).
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

struct LaunchArguments
{
    QString language = QStringLiteral("en");
    std::optional<QString> mainFile, userFile;
    QStringList files;
    bool help = false;
    bool version = false;
    QString error; // why the arguments are refused; empty when they are not
};

LaunchArguments parseLaunchArguments(const QStringList& arguments,
                                     const QString& environmentLanguage);
QString launchUsage();
