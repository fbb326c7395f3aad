/*
 * Asks for the current directory at each call, so a later change of directory changes the answer.
 */
#include "DataFolder.h"

#include <QDir>

QString dataFolderPath()
{
    return QDir::current().canonicalPath();
}
