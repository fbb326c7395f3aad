// Keeps what the user had in "User.dic" before the program first replaces or
// deletes it, whenever the engine could not take all of it in at start-up: a
// file the engine could not read (no permission, no regular file, too large)
// is renamed aside, which needs no read permission and copies nothing; a file
// of which some or all lines were left out is copied aside. The user is told
// once where it went, after the save: the words first, then the box. Backups
// never replace one another: the first free name of "User.dic.bak",
// "User.dic.1.bak", "User.dic.2.bak", ... is taken.
#pragma once

#include <QString>

class DictEngine;
class Dialogs;

class UserFileKeeper
{
public:
    UserFileKeeper(DictEngine& engine, Dialogs& dialogs) : m_engine(engine), m_dialogs(dialogs) {}

    // Call before every attempt to replace or delete "User.dic". False when
    // what had to be kept could not be kept: the file must then stay as it is.
    bool keep();
    // Tells the user where the file was kept, if it was; once.
    void tell();

private:
    DictEngine& m_engine;
    Dialogs& m_dialogs;
    bool m_done = false;
    QString m_notice;
};
