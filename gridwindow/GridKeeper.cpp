/*
 * Writes a modified document to disk at intervals and finds such copies again later. Up to three
 * files share one id: the puzzle copy, a JSON note and a lock. The timer calls keepNow, which lets
 * keepCopy claim an id if there is none yet and write copy and note, then turns the outcome into
 * signals. The files go when the document becomes unmodified or is forgotten; leaveForNextStart
 * keeps them and gives up the lock. leftBehind lists the notes whose lock is free, and adopt takes
 * over the id of one.
 */
#include "GridKeeper.h"

#include "GridDocument.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QUuid>

#include <algorithm>

namespace {

// ipuz holds every part of a puzzle: the copy must hold all of it.
PuzzleFormat keepingFormat()
{
    return PuzzleFormat::Ipuz;
}

std::unique_ptr<QLockFile> lockFor(const QString& path)
{
    auto lock = std::make_unique<QLockFile>(path);
    // Held for as long as the window is open: only an owner that is gone
    // makes it stale, never its age.
    lock->setStaleLockTime(0);
    return lock;
}

} // namespace

QString GridKeeper::keptFolder(const QString& dataFolder)
{
    // An empty result turns keeping off: the timer is not started, and keepNow and adopt return
    // false at once.
    return dataFolder.isEmpty() ? QString()
                                : QDir(dataFolder).filePath(QStringLiteral("Unsaved grids"));
}

GridKeeper::GridKeeper(GridDocument* document, const QString& folder, QObject* parent)
    : QObject(parent), m_document(document), m_folder(keptFolder(folder))
{
    m_timer.setInterval(IntervalSeconds * 1000);
    connect(&m_timer, &QTimer::timeout, this, &GridKeeper::keepNow);
    connect(document, &GridDocument::modifiedChanged, this, [this](bool modified) {
        if (!modified)
            remove();
    });
    if (!m_folder.isEmpty())
        m_timer.start();
}

GridKeeper::~GridKeeper()
{
    // A window that goes with changes nobody saved or discarded (the program
    // told to quit) leaves them for the next start.
    if (m_document->isModified() && !m_leaving && !m_forgotten) {
        // The last changes are written while the lock is still held. leaveForNextStart then sets
        // m_leaving, so the check below spares the files. The document must still exist here.
        keepNow();
        leaveForNextStart();
    }
    if (!m_leaving)
        remove();
}

QString GridKeeper::fileFor(const QString& suffix) const
{
    return QDir(m_folder).filePath(m_id + suffix);
}

QString GridKeeper::copyFile() const
{
    if (m_id.isEmpty())
        return {};
    const QString copy = fileFor(QLatin1Char('.') + PuzzleFiles::extension(keepingFormat()));
    return QFile::exists(copy) ? copy : QString();
}

bool GridKeeper::claim(const QString& id)
{
    if (!QDir().mkpath(m_folder))
        return false;
    auto lock = lockFor(QDir(m_folder).filePath(id + QStringLiteral(".lock")));
    if (!lock->tryLock(0))
        return false;
    // Lock and id change together, and only once the lock is held; a failed claim leaves both as
    // they were.
    m_lock = std::move(lock);
    m_id = id;
    return true;
}

bool GridKeeper::adopt(const KeptGrid& kept)
{
    if (m_folder.isEmpty() || !claim(kept.id))
        return false;
    m_original = kept.original;
    // Makes the next due copy be written whatever the undo index is. From here the adopted files
    // count as the window's own: a tick that finds the document unmodified removes them.
    m_keptAt = -1;
    return true;
}

void GridKeeper::setOriginal(const QString& fileName)
{
    m_original = fileName;
}

bool GridKeeper::keepNow()
{
    if (m_folder.isEmpty() || m_forgotten)
        return false;
    QString reason;
    const bool kept = keepCopy(reason);
    if (!kept) {
        m_failing = true;
        emit keepingFailed(reason);
    } else if (m_failing) {
        // Sent once, at the first success after failures. Removing the files of an unmodified
        // document counts as a success too.
        m_failing = false;
        emit keepingResumed();
    }
    return kept;
}

bool GridKeeper::keepCopy(QString& reason)
{
    if (!m_document->isModified()) {
        remove();
        return true;
    }
    // The id is made when a copy is first due, so a window whose document is never modified leaves
    // no files. Later copies overwrite the same names.
    if (m_id.isEmpty() && !claim(QUuid::createUuid().toString(QUuid::WithoutBraces))) {
        reason = tr("%1 cannot be made or written in").arg(QDir::toNativeSeparators(m_folder));
        return false;
    }
    const int index = m_document->undoStack()->index();
    if (index == m_keptAt && !copyFile().isEmpty())
        return true;
    const PuzzleFormat format = keepingFormat();
    const QString copy = fileFor(QLatin1Char('.') + PuzzleFiles::extension(format));
    // The copy goes before the note, since leftBehind starts from the notes: a first copy cut
    // short here is not offered.
    if (const auto error = PuzzleFiles::write(copy, m_document->puzzle(), format)) {
        reason = *error;
        return false;
    }
    QJsonObject note;
    note[QStringLiteral("original")] = m_original;
    note[QStringLiteral("kept")] = QDateTime::currentDateTimeUtc().toString(Qt::ISODate);
    note[QStringLiteral("copy")] = QFileInfo(copy).fileName();
    QSaveFile file(fileFor(QStringLiteral(".note")));
    const QByteArray bytes = QJsonDocument(note).toJson();
    // QSaveFile puts the new note in place at commit, so a write that fails leaves the earlier
    // note as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        reason = file.errorString();
        return false;
    }
    m_keptAt = index;
    return true;
}

void GridKeeper::leaveForNextStart()
{
    m_leaving = true;
    // A later tick would write without the lock, perhaps to files that another window has adopted
    // by then.
    m_timer.stop();
    m_lock.reset(); // unlocks: the lock file goes, the copy stays
}

void GridKeeper::forget()
{
    m_forgotten = true;
    m_timer.stop();
    remove();
}

void GridKeeper::remove()
{
    if (m_id.isEmpty())
        return;
    // The id and the lock stay, so the next change is kept under the same names.
    QFile::remove(fileFor(QStringLiteral(".note")));
    QFile::remove(fileFor(QLatin1Char('.') + PuzzleFiles::extension(keepingFormat())));
    m_keptAt = -1;
}

std::vector<KeptGrid> GridKeeper::leftBehind(const QString& folder)
{
    std::vector<KeptGrid> found;
    const QDir dir(keptFolder(folder));
    // QDir takes an empty path for the current directory, which exists, so the empty folder needs
    // its own test.
    if (folder.isEmpty() || !dir.exists())
        return found;
    for (const QString& name : dir.entryList({QStringLiteral("*.note")}, QDir::Files)) {
        // Cuts the five characters of ".note": "ab12.note" gives the id "ab12".
        const QString id = name.chopped(5);
        // Held: its window is open, in this program or another.
        auto lock = lockFor(dir.filePath(id + QStringLiteral(".lock")));
        if (!lock->tryLock(0))
            continue;
        // The lock was taken only to learn whether it is free; adopt has to be able to take it
        // afterwards.
        lock->unlock();
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QJsonObject note = QJsonDocument::fromJson(file.read(1 << 16)).object();
        KeptGrid kept;
        kept.id = id;
        kept.original = note.value(QStringLiteral("original")).toString();
        kept.kept =
            QDateTime::fromString(note.value(QStringLiteral("kept")).toString(), Qt::ISODate);
        // Only a file of this folder: the note names it, never a path.
        kept.copy =
            dir.filePath(QFileInfo(note.value(QStringLiteral("copy")).toString()).fileName());
        // The copy's name must begin with the note's own id, so a note cannot offer another grid's
        // copy. A note whose copy is gone is passed over.
        if (QFileInfo(kept.copy).fileName().startsWith(id) && QFile::exists(kept.copy))
            found.push_back(std::move(kept));
    }
    std::sort(found.begin(), found.end(),
              [](const KeptGrid& a, const KeptGrid& b) { return a.kept < b.kept; });
    return found;
}

void GridKeeper::discard(const QString& folder, const KeptGrid& kept)
{
    const QDir dir(keptFolder(folder));
    QFile::remove(kept.copy);
    QFile::remove(dir.filePath(kept.id + QStringLiteral(".note")));
}
