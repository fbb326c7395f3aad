// The construction window: one crossword, its grid beside the current slot's
// candidates and the clue list, the current clue's line and the entry's
// meanings beneath the grid, and the status bar's counts. Every action has
// a menu entry and a shortcut.
#pragma once

#include "CandidateModel.h"
#include "CandidateWorker.h"
#include "ClueModel.h"
#include "GridDocument.h"
#include "GridKeeper.h"
#include "GridModel.h"
#include "PuzzleFiles.h"

#include <QMainWindow>
#include <QPointer>
#include <QTimer>

#include <memory>

class FillRunner;
class GridView;
class GridWorkspace;
class QAction;
class QActionGroup;
class QLabel;
class QLineEdit;
class QListView;
class QPrinter;

class GridWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit GridWindow(GridWorkspace& workspace);
    ~GridWindow() override;

    GridDocument& document() { return m_document; }
    GridView* gridView() const { return m_view; }
    QListView* candidateList() const { return m_candidateList; }
    QListView* clueList() const { return m_clueList; }
    QLineEdit* clueEditor() const { return m_clueEdit; }
    QLabel* meaningsLabel() const { return m_meanings; }
    QLabel* candidateStatus() const { return m_candidateStatus; }
    QLabel* stuckStatus() const { return m_stuckStatus; }
    CandidateWorker& candidateWorker() { return m_worker; }
    QString fileName() const { return m_fileName; }
    // The printer Print and Print Preview use (made when first asked for).
    QPrinter& printer();
    // The actions by their object names ("fill", "save", ...), for tests.
    QAction* action(const QString& name) const;

    // A blank document, or a puzzle read from a file (not yet modified).
    void startNew(int width, int height);
    void showPuzzle(const PuzzleRead& read, const QString& fileName);
    // A blank document for a file not there yet, which Save writes.
    void startNamed(const QString& fileName);
    // A grid kept by a window that did not close, taken up unsaved.
    bool recover(const KeptGrid& kept, const PuzzleRead& read);
    // Untitled, unchanged and blank: a file opened goes here, not into a new window.
    bool isPristine() const;

    bool save();
    bool saveAs();
    // Closes without asking, its unsaved changes kept for the next start.
    void closeKeepingChanges();
    // The keeper's copy, kept now (for the session's end and tests).
    GridKeeper& keeper() { return *m_keeper; }

    // Whether a fill is running.
    bool filling() const;

public slots:
    void fill();
    void fillSelection();
    void cancelFill();
    void useCandidate(int row);
    void banCandidate(int row);

signals:
    // A fill ended and its outcome was shown (for tests and the benchmark).
    void fillFinished();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildActions();
    void buildMenus();
    void buildLayout();
    void updateTitle();
    void requestCandidates();
    void candidatesFound(std::shared_ptr<const GridCandidates> candidates);
    void cursorMoved();
    void showCurrentCandidates();
    void showCurrentClue();
    void showMeanings();
    void updateStatus();
    void updateLockAction();
    void updateSymmetryActions();
    void startFill(std::vector<bool> squares);
    void fillEnded(const FillAnswer& answer);
    bool writeTo(const QString& fileName, PuzzleFormat format);
    void print();
    void printPreview();
    // The squares' size (or the fit) as the user's setting.
    void keepSquareSize();
    void showKeys();

    GridWorkspace& m_workspace;
    GridDocument m_document;
    GridModel m_model;
    CandidateModel m_candidates;
    ClueModel m_clues;
    CandidateWorker m_worker;
    std::unique_ptr<GridKeeper> m_keeper;
    GridView* m_view = nullptr;
    QListView* m_candidateList = nullptr;
    QListView* m_clueList = nullptr;
    QLabel* m_clueLabel = nullptr;
    QLineEdit* m_clueEdit = nullptr;
    QLabel* m_meanings = nullptr;
    QLabel* m_candidateStatus = nullptr;
    QLabel* m_stuckStatus = nullptr;
    QString m_fileName;
    // The file as this window last read or wrote it (PuzzleFiles::fingerprint).
    QByteArray m_fileFingerprint;
    PuzzleFormat m_format = PuzzleFormat::Ipuz;
    int m_shownSlot = -2; // the slot whose candidates the list shows
    QTimer m_meaningsTimer;
    std::map<QString, QAction*> m_actions;
    QActionGroup* m_symmetryGroup = nullptr;
    std::unique_ptr<QPrinter> m_printer;

    FillRunner* m_fill = nullptr;
    // The grid as the running fill was asked for it.
    lexorin32::Grid m_fillGrid;
    bool m_closingUnasked = false;
    QString m_keepingWarning; // shown while no copy against a crash can be kept
};
