// What the windows of one program share: the dictionaries and the index of
// their words, the user's settings and banned words, the word meanings, and
// the list of open windows, one a file.
#pragma once

#include "BannedWords.h"
#include "DictionaryWords.h"
#include "GridSettings.h"
#include "WordSupply.h"

#include <QList>
#include <QObject>
#include <QPointer>

#include <memory>

class GridWindow;
class WordMeanings;

class GridWorkspace : public QObject
{
    Q_OBJECT

public:
    // `dataFolder`: the user's data folder (banned words, kept grids); empty
    // for none. `meanings` may be null (no meanings shown).
    GridWorkspace(std::shared_ptr<const DictionaryWords> dictionaries, const QString& dataFolder,
                  WordMeanings* meanings, QObject* parent = nullptr);
    ~GridWorkspace() override;

    WordSupply& words() { return *m_words; }
    const GridSettings& settings() const { return m_settings; }
    void setSettings(const GridSettings& settings);
    const BannedWords& banned() const { return m_banned; }
    // Each saves the banned words and rebuilds the index; false (with the
    // reason in bannedError()) when they could not be saved.
    bool ban(const QString& word);
    bool unban(const QString& word);
    QString bannedError() const { return m_banned.error(); }
    QString dataFolder() const { return m_dataFolder; }
    WordMeanings* meanings() const { return m_meanings; }

    // A new window, shown, with a blank 15 x 15 grid.
    GridWindow* newWindow();
    // The file in the window that has it open, else in `into` when that one
    // is pristine, else in a new window. Null when it could not be read (the
    // user was told why).
    GridWindow* open(const QString& fileName, GridWindow* into = nullptr);
    // As open(), but a file not there yet, in a folder that is, becomes a
    // blank grid that Save writes under its name, as an editor does with a
    // name given on its command line.
    GridWindow* openOrStart(const QString& fileName, GridWindow* into = nullptr);
    // Tells, in a box, of what the start had to leave out: a user dictionary
    // or a file of banned words that is there but could not be read.
    void tellWhatWasLeftOut(QWidget* parent) const;
    // Offers the grids of windows that did not close, one by one.
    void offerKeptGrids(QWidget* parent);
    QList<GridWindow*> windows() const;
    // Closes every window (each asks about unsaved changes); false when one
    // stayed open.
    bool closeAll();
    // The desktop session ends: where the session manager lets the user be
    // asked (`mayAsk`), each window asks as closing does, and Cancel keeps
    // the session (false); else each unsaved grid is kept for the next start
    // and its window goes unasked.
    bool endSession(bool mayAsk);

private:
    std::shared_ptr<const DictionaryWords> m_dictionaries;
    QString m_dataFolder;
    WordMeanings* m_meanings;
    GridSettings m_settings;
    BannedWords m_banned;
    std::unique_ptr<WordSupply> m_words;
    QList<QPointer<GridWindow>> m_windows;
    QString m_bannedLeftOut; // why the banned words could not be read at the start
};
