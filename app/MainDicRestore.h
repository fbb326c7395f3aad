// The main dictionary in the user's data folder is a copy of the installed
// one, refreshed only when it is older. When that copy cannot be opened
// (damaged, cut short, replaced by something else) while the installed one
// can, the installed one is used instead and copied in its place; the file
// that was there is kept under the first free name of "Main.Dic.bak",
// "Main.Dic.1.bak", ... Only when no good copy exists does the program say it
// cannot open its main dictionary.
#pragma once

#include <QString>

#include <optional>

class DictEngine;

// Loads the installed main dictionary into the engine in place of "Main.Dic"
// of the current folder, and puts a copy of it there. Nothing, with the
// engine and the files unchanged, when the installed one cannot be opened
// either; else what the user is to be told (empty when no file was touched).
std::optional<QString> restoreMainDictionary(DictEngine& engine, const QString& installedMainDic);
