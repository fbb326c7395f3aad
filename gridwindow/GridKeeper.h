// Keeps a window's unsaved grid against a crash: every 30 seconds, while the
// document has changes not saved, it is written to the folder "Unsaved
// grids" of the user's data folder, with a note of the file it came from.
// A lock held while the window is open tells a running window's grid from
// one left by a program that ended without closing it; those are offered
// back at the next start (KeptGrid). A saved or closed document's copy goes.
#pragma once

#include "PuzzleFiles.h"

#include <QDateTime>
#include <QLockFile>
#include <QObject>
#include <QTimer>

#include <memory>
#include <optional>

class GridDocument;

// A grid left by a window that did not close.
struct KeptGrid
{
    QString id;
    QString original; // the file it was opened from or saved as; empty for none
    QDateTime kept;
    QString copy; // the kept copy's file
};

class GridKeeper : public QObject
{
    Q_OBJECT

public:
    static constexpr int IntervalSeconds = 30;

    // `folder` is the user's data folder; no keeping without one.
    GridKeeper(GridDocument* document, const QString& folder, QObject* parent = nullptr);
    ~GridKeeper() override;

    // Keeps the copy of an earlier session: the window took it up.
    bool adopt(const KeptGrid& kept);
    // The file name the document is saved as (for the note).
    void setOriginal(const QString& fileName);
    // Writes the copy now if the document has unsaved changes; removes it if
    // it has none. False when a copy was due and could not be written.
    bool keepNow();
    // The copy stays for the next start, the lock goes: for a session that
    // ends before the user could be asked.
    void leaveForNextStart();
    // The user chose to close without saving: no copy, now or later.
    void forget();
    // The copy of the document, or empty when there is none now.
    QString copyFile() const;

    // The grids kept by windows that are no longer open, oldest first.
    static std::vector<KeptGrid> leftBehind(const QString& folder);
    // Removes a kept grid's files (the user chose not to take it up).
    static void discard(const QString& folder, const KeptGrid& kept);
    static QString keptFolder(const QString& dataFolder);

signals:
    // A copy was due and could not be written (why, a sentence without the
    // copy's name); said at every try, every 30 seconds.
    void keepingFailed(const QString& reason);
    // A copy was written again after a failure.
    void keepingResumed();

private:
    bool keepCopy(QString& reason);
    QString fileFor(const QString& suffix) const;
    void remove();
    bool claim(const QString& id);

    GridDocument* m_document;
    QString m_folder; // the kept grids' folder
    QString m_id;
    QString m_original;
    std::unique_ptr<QLockFile> m_lock;
    QTimer m_timer;
    int m_keptAt = -1; // the undo index last kept
    bool m_leaving = false;
    bool m_forgotten = false;
    bool m_failing = false;
};
