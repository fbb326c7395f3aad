// Keeping a file the program is about to replace: under the first free name
// of NAME.bak, NAME.1.bak, NAME.2.bak, ..., so that no kept file ever
// replaces another.
#pragma once

#include <QString>

// Something at the name, a symbolic link to nothing included.
bool nameTaken(const QString& name);
// The first free backup name of `name`.
QString freeBackupName(const QString& name);
// Renames what is at `name` itself (a link stays a link, and is not
// followed) to `backup`, never over an existing file.
bool moveAside(const QString& name, const QString& backup);
