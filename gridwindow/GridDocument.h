// The crossword a construction window edits: its squares, clues, locked
// slots, symmetry and what is said of it, with every change an undoable
// step. Clues and locks belong to a slot by its first square and direction,
// not by its number: placing a block renumbers the slots after it, and the
// clues stay with the entries they were written for.
#pragma once

#include "grid/Slots.h"
#include "gridfiles/Puzzle.h"

#include <QObject>
#include <QString>
#include <QUndoStack>

#include <array>
#include <compare>
#include <map>
#include <set>
#include <utility>
#include <vector>

struct SlotKey
{
    int start = 0;
    bool across = true;
    auto operator<=>(const SlotKey&) const = default;
};

struct SquareChange
{
    int square = 0;
    char letter = lexorin32::Empty; // Block, Empty or a capital
};

class GridDocument : public QObject
{
    Q_OBJECT

public:
    explicit GridDocument(QObject* parent = nullptr);

    // Everything replaced, the undo history forgotten, the document clean.
    void reset(const gridfiles::Puzzle& puzzle);
    gridfiles::Puzzle puzzle() const;
    // A blank grid of this size (3 to 64 each), under the usual symmetry.
    static gridfiles::Puzzle blankPuzzle(int width, int height);

    const lexorin32::Grid& grid() const { return m_grid; }
    int width() const { return m_grid.width; }
    int height() const { return m_grid.height; }
    char square(int q) const { return m_grid.squares[static_cast<std::size_t>(q)]; }

    // The slots, numbered as the engine numbers them (Slots.h).
    const std::vector<lexorin32::Slot>& slotList() const { return m_slots; }
    // The slot through the square in that direction; -1 for none.
    int slotAt(int square, bool across) const;
    // The number on the square; 0 for none.
    int numberAt(int square) const { return m_numbers[static_cast<std::size_t>(square)]; }
    SlotKey keyOf(int slot) const;
    // The slot's letters, '?' for an empty square.
    QString pattern(int slot) const;

    QString clue(int slot) const;
    bool isLocked(int slot) const;
    bool isLockedSquare(int square) const;
    gridfiles::Symmetry symmetry() const { return m_symmetry; }
    QString title() const { return m_title; }
    QString author() const { return m_author; }
    QString copyright() const { return m_copyright; }
    QString notes() const { return m_notes; }

    QUndoStack* undoStack() { return &m_undo; }
    // Changed since it was opened or last saved: by an edit not undone, or
    // because it came back unsaved from a crash.
    bool isModified() const { return m_unsaved || !m_undo.isClean(); }
    // The document now is what its file holds.
    void markSaved();
    // The document holds what no file does (a grid recovered after a crash).
    void markUnsaved();

    // Each edit is one undo step; one that would take a letter or a square
    // from a locked slot changes nothing and returns false.
    bool changeSquares(const std::vector<SquareChange>& changes, const QString& what);
    // A block on the square (or none), and on every square the symmetry ties
    // to it.
    bool toggleBlock(int square);
    // The squares under the symmetry that a block on `square` brings.
    std::vector<int> blockSquares(int square) const;
    // A clue is one line: line breaks in it become blanks.
    void setClue(int slot, const QString& text);
    void setLocked(int slot, bool locked);
    void setSymmetry(gridfiles::Symmetry symmetry);
    void setInfo(const QString& title, const QString& author, const QString& copyright,
                 const QString& notes);

signals:
    // Letters or blocks changed; `structure` when blocks did, which renumbers.
    void squaresChanged(bool structure);
    void cluesChanged();
    void lockedChanged();
    void symmetryChanged();
    void infoChanged();
    void modifiedChanged(bool modified);

private:
    friend class SquaresEdit;
    friend class ClueEdit;
    friend class LockEdit;
    friend class SymmetryEdit;
    friend class InfoEdit;

    void applySquares(const std::vector<SquareChange>& changes);
    void applyClue(SlotKey key, const QString& clue);
    void applyLocked(SlotKey key, bool locked);
    void applySymmetry(gridfiles::Symmetry symmetry);
    void applyInfo(const std::array<QString, 4>& info);
    void renumber();
    // The block is beside an end of a locked slot.
    bool endsLockedSlot(int block) const;

    lexorin32::Grid m_grid;
    std::vector<lexorin32::Slot> m_slots;
    std::vector<std::array<lexorin32::SlotSquare, 2>> m_through;
    std::vector<int> m_numbers;
    std::map<SlotKey, QString> m_clues;
    std::set<SlotKey> m_locked;
    // Clues a file gave for slots it does not have: written back as they came.
    std::map<std::string, std::string> m_strayClues;
    // What an ipuz file had besides the model's parts, written back with it.
    std::string m_ipuzSource;
    // What an .xd file said of the puzzle besides the model's parts.
    std::vector<std::pair<std::string, std::string>> m_otherMetadata;
    gridfiles::Symmetry m_symmetry = gridfiles::Symmetry::Rotate180;
    QString m_title, m_author, m_copyright, m_notes;
    QUndoStack m_undo;
    bool m_unsaved = false;
};
