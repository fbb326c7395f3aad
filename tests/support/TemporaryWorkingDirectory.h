// A fresh temporary directory made the current directory for as long as the
// object lives, for tests of code that opens files by bare name.
#pragma once

#include <QDir>
#include <QTemporaryDir>

class TemporaryWorkingDirectory
{
public:
    TemporaryWorkingDirectory() : previous(QDir::currentPath())
    {
        entered = directory.isValid() && QDir::setCurrent(directory.path());
    }
    ~TemporaryWorkingDirectory() { QDir::setCurrent(previous); }
    TemporaryWorkingDirectory(const TemporaryWorkingDirectory&) = delete;
    TemporaryWorkingDirectory& operator=(const TemporaryWorkingDirectory&) = delete;

    bool isValid() const { return entered; }

private:
    QString previous;
    QTemporaryDir directory;
    bool entered = false;
};
