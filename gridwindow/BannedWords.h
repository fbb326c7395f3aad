// The words the user banned from candidates and fills, kept in the file
// "Banned words.txt" of the user's data folder, one a line. A line that is
// no word is kept as it was; the file is written whole to a temporary file
// and renamed over the old one, and one that cannot be read is never
// written over. Several programs may share the file: a ban or an unban reads
// it again first, under a lock, so that none undoes another's.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <set>
#include <string>

class BannedWords
{
public:
    static QString fileNameIn(const QString& folder);

    explicit BannedWords(QString fileName = QString());

    // Reads the file; a missing file is no banned word. False, with error(),
    // when it is there but cannot be read: then nothing is written to it.
    bool load();
    const std::set<std::string>& words() const { return m_words; }
    bool contains(const QString& word) const;
    // Each reads the file again, changes it and saves it at once; false,
    // with error(), when it cannot (nothing changed then).
    bool ban(const QString& word);
    bool unban(const QString& word);
    QString error() const { return m_error; }
    QString fileName() const { return m_fileName; }

private:
    // The file read again, then `change` applied to the words and saved.
    bool update(const std::function<void(std::set<std::string>&)>& change);
    bool save();

    QString m_fileName;
    std::set<std::string> m_words;
    QStringList m_otherLines; // lines that are no word, kept as they were
    bool m_byteOrderMark = false;
    bool m_writable = true;
    QString m_error;
};
