/*
 * Loads a text file of banned words, answers whether a word is among them, and rewrites the file.
 * load() sorts the lines into a set of upper-case words and a list of other lines, and save()
 * writes both back. ban() and unban() go through update(), which loads a second object under a
 * lock, changes and saves that one, and moves it over this object only on success. m_writable ties
 * loading to saving: a failed load() clears it, and save() then refuses.
 */
#include "BannedWords.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>

namespace {

// Far beyond any list of banned words; a larger file is not one.
constexpr qint64 MostBytes = 4 << 20;

const QByteArray ByteOrderMark = QByteArrayLiteral("\xEF\xBB\xBF");

// The word a line names: 2 to 32 letters A-Z, either case, blanks around.
std::string wordOf(const QString& line)
{
    // Upper-casing comes before the tests, so " cat " passes as "CAT". "it's" fails on the
    // apostrophe and gives the empty string, which the callers take as no word.
    const QString word = line.trimmed().toUpper();
    if (word.size() < 2 || word.size() > 32)
        return {};
    for (const QChar c : word)
        if (c < QLatin1Char('A') || c > QLatin1Char('Z'))
            return {};
    return word.toStdString();
}

} // namespace

QString BannedWords::fileNameIn(const QString& folder)
{
    return folder.isEmpty() ? QString() : QDir(folder).filePath(QStringLiteral("Banned words.txt"));
}

BannedWords::BannedWords(QString fileName) : m_fileName(std::move(fileName)) {}

bool BannedWords::load()
{
    // All state but the name starts afresh, so a repeated load() does not mix two readings of the
    // file.
    m_words.clear();
    m_otherLines.clear();
    m_byteOrderMark = false;
    m_error.clear();
    m_writable = !m_fileName.isEmpty();
    // Without a file m_writable stays true if there is a name, so the first save() can create it.
    if (m_fileName.isEmpty() || !QFileInfo::exists(m_fileName))
        return true;
    QFile file(m_fileName);
    const QFileInfo info(m_fileName);
    if (!info.isFile())
        m_error = QStringLiteral("it is not a regular file");
    else if (info.size() > MostBytes)
        m_error = QStringLiteral("it is larger than %1 MiB").arg(MostBytes >> 20);
    else if (!file.open(QIODevice::ReadOnly))
        m_error = file.errorString();
    if (!m_error.isEmpty()) {
        m_writable = false;
        return false;
    }
    QByteArray bytes = file.readAll();
    // Some editors start UTF-8 with a byte order mark: kept, and written back.
    m_byteOrderMark = bytes.startsWith(ByteOrderMark);
    if (m_byteOrderMark)
        bytes.remove(0, ByteOrderMark.size());
    const QString text = QString::fromUtf8(bytes);
    // Decoding puts replacement characters where bytes are not valid UTF-8, so encoding again
    // gives other bytes. Without this test save() would write the replacements over the user's
    // text.
    if (text.toUtf8() != bytes) {
        m_error = QStringLiteral("it is not UTF-8 text");
        m_writable = false;
        return false;
    }
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        QString kept = line;
        if (kept.endsWith(QLatin1Char('\r')))
            kept.chop(1);
        // The set merges duplicates such as "cat" and "CAT"; blank lines land in neither container
        // and are gone at the next save().
        if (const std::string word = wordOf(kept); !word.empty())
            m_words.insert(word);
        else if (!kept.trimmed().isEmpty())
            m_otherLines << kept;
    }
    return true;
}

bool BannedWords::contains(const QString& word) const
{
    return m_words.contains(word.toUpper().toStdString());
}

bool BannedWords::ban(const QString& word)
{
    const std::string w = wordOf(word);
    if (w.empty())
        return true;
    // The lambda may hold `w` by reference because update() runs it before it returns.
    return update([&w](std::set<std::string>& words) { words.insert(w); });
}

bool BannedWords::unban(const QString& word)
{
    const std::string w = wordOf(word);
    if (w.empty())
        return true;
    return update([&w](std::set<std::string>& words) { words.erase(w); });
}

bool BannedWords::update(const std::function<void(std::set<std::string>&)>& change)
{
    if (m_fileName.isEmpty())
        return save(); // says there is no folder
    // The lock file lies in the same folder, which must exist before the lock can be taken.
    QDir().mkpath(QFileInfo(m_fileName).absolutePath());
    // Another program's read and write do not come between this one's.
    QLockFile lock(m_fileName + QStringLiteral(".lock"));
    // Both times are in milliseconds: a lock older than ten seconds may be taken over as stale,
    // and the wait for one is at most five.
    lock.setStaleLockTime(10000);
    if (!lock.tryLock(5000)) {
        m_error = QStringLiteral("another program holds %1").arg(lock.fileName());
        return false;
    }
    // The change is made to what the file holds now, not to this object's older words. If another
    // program has added DOG since, banning EEL here keeps both.
    BannedWords now(m_fileName);
    if (!now.load()) {
        m_error = QStringLiteral("%1 could not be read (%2), and is left as it is")
                      .arg(m_fileName, now.error());
        return false;
    }
    change(now.m_words);
    if (!now.save()) {
        m_error = now.error();
        return false;
    }
    *this = std::move(now);
    return true;
}

bool BannedWords::save()
{
    if (!m_writable) {
        m_error =
            m_fileName.isEmpty()
                ? QStringLiteral("there is no data folder to keep them in")
                : QStringLiteral("%1 could not be read, and is left as it is").arg(m_fileName);
        return false;
    }
    QDir().mkpath(QFileInfo(m_fileName).absolutePath());
    // Other lines go first, then the words in the set's order: "dog", "# mine", "cat" comes back
    // as "# mine", "CAT", "DOG".
    QByteArray text = m_byteOrderMark ? ByteOrderMark : QByteArray();
    for (const QString& line : m_otherLines)
        text += line.toUtf8() + '\n';
    for (const std::string& word : m_words)
        text += QByteArray::fromStdString(word) + '\n';
    QSaveFile file(m_fileName);
    // The order matters: commit() replaces the old file, so it is reached only after a complete
    // write.
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit()) {
        m_error = file.errorString();
        return false;
    }
    m_error.clear();
    return true;
}
