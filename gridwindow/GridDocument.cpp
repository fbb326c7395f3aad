/*
 * Holds a puzzle being edited and takes its edits through an undo stack. A setter compares the new
 * value with the present one and pushes a command; the push calls redo(), which calls the matching
 * apply method, and that changes the fields and emits the signals. Slots are derived from the grid
 * by renumber(), and their indexes shift as blocks change, so clues and locks are stored by
 * SlotKey instead. reset() and puzzle() convert from and to the file's form, where slots go by
 * name.
 */
#include "GridDocument.h"

#include "Symmetry.h"

#include "gridfiles/PuzzleFile.h"

#include <QRegularExpression>
#include <QUndoCommand>

#include <algorithm>

// The undo steps. Each keeps what it changes before and after; QUndoStack
// calls redo() as it is pushed.
class SquaresEdit : public QUndoCommand
{
public:
    // Both lists name the same squares in the same order, so applying either one fully does or
    // undoes the step.
    SquaresEdit(GridDocument* document, std::vector<SquareChange> before,
                std::vector<SquareChange> after, const QString& text)
        : QUndoCommand(text), m_document(document), m_before(std::move(before)),
          m_after(std::move(after))
    {}
    void redo() override { m_document->applySquares(m_after); }
    void undo() override { m_document->applySquares(m_before); }

private:
    GridDocument* m_document;
    std::vector<SquareChange> m_before, m_after;
};

class ClueEdit : public QUndoCommand
{
public:
    // The step holds a key, not a slot index, because an index may mean another slot once blocks
    // have changed.
    ClueEdit(GridDocument* document, SlotKey key, QString before, QString after)
        : QUndoCommand(QObject::tr("Clue")), m_document(document), m_key(key),
          m_before(std::move(before)), m_after(std::move(after))
    {}
    void redo() override { m_document->applyClue(m_key, m_after); }
    void undo() override { m_document->applyClue(m_key, m_before); }
    // Typing a clue is one step, not one a key.
    int id() const override { return 1; }
    // QUndoStack offers only commands with the same id, which makes the cast valid. The first
    // `before` stays and the last `after` wins: after "R", "Ri" and "Riv" typed into an empty
    // clue, one undo empties it again.
    bool mergeWith(const QUndoCommand* other) override
    {
        const auto* next = static_cast<const ClueEdit*>(other);
        if (next->m_key != m_key)
            return false;
        m_after = next->m_after;
        return true;
    }

private:
    GridDocument* m_document;
    SlotKey m_key;
    QString m_before, m_after;
};

class LockEdit : public QUndoCommand
{
public:
    // One flag is enough for both directions because setLocked() pushes only a real change, so the
    // state before was the opposite.
    LockEdit(GridDocument* document, SlotKey key, bool locked)
        : QUndoCommand(locked ? QObject::tr("Lock") : QObject::tr("Unlock")), m_document(document),
          m_key(key), m_locked(locked)
    {}
    void redo() override { m_document->applyLocked(m_key, m_locked); }
    void undo() override { m_document->applyLocked(m_key, !m_locked); }

private:
    GridDocument* m_document;
    SlotKey m_key;
    bool m_locked;
};

class SymmetryEdit : public QUndoCommand
{
public:
    SymmetryEdit(GridDocument* document, gridfiles::Symmetry before, gridfiles::Symmetry after)
        : QUndoCommand(QObject::tr("Symmetry")), m_document(document), m_before(before),
          m_after(after)
    {}
    void redo() override { m_document->applySymmetry(m_after); }
    void undo() override { m_document->applySymmetry(m_before); }

private:
    GridDocument* m_document;
    gridfiles::Symmetry m_before, m_after;
};

class InfoEdit : public QUndoCommand
{
public:
    InfoEdit(GridDocument* document, std::array<QString, 4> before, std::array<QString, 4> after)
        : QUndoCommand(QObject::tr("Puzzle Properties")), m_document(document),
          m_before(std::move(before)), m_after(std::move(after))
    {}
    void redo() override { m_document->applyInfo(m_after); }
    void undo() override { m_document->applyInfo(m_before); }

private:
    GridDocument* m_document;
    std::array<QString, 4> m_before, m_after;
};

GridDocument::GridDocument(QObject* parent) : QObject(parent)
{
    connect(&m_undo, &QUndoStack::cleanChanged, this,
            [this] { emit modifiedChanged(isModified()); });
    reset(blankPuzzle(15, 15));
}

void GridDocument::markSaved()
{
    // The flag falls before setClean(), whose cleanChanged signal makes the handler ask
    // isModified() at once. The emit below covers a stack that was clean already and so signals
    // nothing.
    m_unsaved = false;
    m_undo.setClean();
    emit modifiedChanged(false);
}

void GridDocument::markUnsaved()
{
    // This state belongs to no undo step, so undoing does not end it; markSaved() and reset() do.
    m_unsaved = true;
    emit modifiedChanged(true);
}

gridfiles::Puzzle GridDocument::blankPuzzle(int width, int height)
{
    gridfiles::Puzzle puzzle;
    // Sides out of range are brought to the nearest limit, so a width of 2 becomes 3.
    puzzle.grid.width = std::clamp(width, 3, lexorin32::MaxGridSide);
    puzzle.grid.height = std::clamp(height, 3, lexorin32::MaxGridSide);
    puzzle.grid.squares.assign(static_cast<std::size_t>(puzzle.grid.width) *
                                   static_cast<std::size_t>(puzzle.grid.height),
                               lexorin32::Empty);
    return puzzle;
}

void GridDocument::reset(const gridfiles::Puzzle& puzzle)
{
    // Old steps refer to squares and keys of the old grid and must not be applied to the new one.
    m_undo.clear();
    m_grid = puzzle.grid;
    m_symmetry = puzzle.symmetry;
    m_title = QString::fromStdString(puzzle.title);
    m_author = QString::fromStdString(puzzle.author);
    m_copyright = QString::fromStdString(puzzle.copyright);
    m_notes = QString::fromStdString(puzzle.notes);
    m_ipuzSource = puzzle.ipuzSource;
    m_otherMetadata = puzzle.otherMetadata;
    // This must follow the new grid and precede the clues and locks: the names and keys below come
    // from m_slots.
    renumber();
    m_clues.clear();
    m_strayClues.clear();
    m_locked.clear();
    std::map<std::string, int> byName;
    for (std::size_t i = 0; i < m_slots.size(); ++i)
        byName[m_slots[i].name()] = static_cast<int>(i);
    // A clue whose name fits no slot is set aside, and puzzle() writes it out again. A lock
    // without a slot is dropped.
    for (const auto& [name, text] : puzzle.clues) {
        if (const auto at = byName.find(name); at != byName.end())
            m_clues[keyOf(at->second)] = QString::fromStdString(text);
        else
            m_strayClues[name] = text;
    }
    for (const std::string& name : puzzle.locked)
        if (const auto at = byName.find(name); at != byName.end())
            m_locked.insert(keyOf(at->second));
    m_unsaved = false;
    m_undo.setClean();
    // Signals come last, since listeners read the document as they hear them. squaresChanged goes
    // before cluesChanged, so that a model has its rows rebuilt before it announces their texts.
    emit modifiedChanged(false);
    emit squaresChanged(true);
    emit cluesChanged();
    emit lockedChanged();
    emit symmetryChanged();
    emit infoChanged();
}

gridfiles::Puzzle GridDocument::puzzle() const
{
    gridfiles::Puzzle puzzle;
    puzzle.grid = m_grid;
    puzzle.title = m_title.toStdString();
    puzzle.author = m_author.toStdString();
    puzzle.copyright = m_copyright.toStdString();
    puzzle.notes = m_notes.toStdString();
    puzzle.symmetry = m_symmetry;
    puzzle.ipuzSource = m_ipuzSource;
    puzzle.otherMetadata = m_otherMetadata;
    // Stray clues go in first, so a slot that has since come to bear the same name overwrites the
    // stray text with its own clue.
    puzzle.clues = m_strayClues;
    // Going through the slots rather than m_clues leaves out clues whose slot is gone from the
    // grid; those are kept only in memory.
    for (std::size_t i = 0; i < m_slots.size(); ++i) {
        const int slot = static_cast<int>(i);
        if (const QString text = clue(slot); !text.isEmpty())
            puzzle.clues[m_slots[i].name()] = text.toStdString();
        if (isLocked(slot))
            puzzle.locked.push_back(m_slots[i].name());
    }
    return puzzle;
}

void GridDocument::renumber()
{
    // The order is fixed: slotsThrough() needs the new slots, and the numbers are read from them.
    // A square where no slot starts keeps 0.
    m_slots = lexorin32::numberedSlots(m_grid);
    m_through = lexorin32::slotsThrough(m_grid, m_slots);
    m_numbers.assign(m_grid.squares.size(), 0);
    for (const auto& slot : m_slots)
        m_numbers[static_cast<std::size_t>(slot.squares.front())] = slot.number;
}

int GridDocument::slotAt(int square, bool across) const
{
    // A square outside the grid gives -1, which callers test for before they use the slot as an
    // index.
    if (square < 0 || square >= static_cast<int>(m_through.size()))
        return -1;
    return m_through[static_cast<std::size_t>(square)][across ? 0 : 1].slot;
}

SlotKey GridDocument::keyOf(int slot) const
{
    const auto& s = m_slots[static_cast<std::size_t>(slot)];
    // First square and direction outlast a change elsewhere in the grid, and even a new length, as
    // long as the slot starts at the same square.
    return {s.squares.front(), s.across};
}

// Empty squares show as question marks: C, an empty square and T give "C?T".
QString GridDocument::pattern(int slot) const
{
    QString text;
    for (const int q : m_slots[static_cast<std::size_t>(slot)].squares) {
        const char c = square(q);
        text += c == lexorin32::Empty ? QLatin1Char('?') : QLatin1Char(c);
    }
    return text;
}

QString GridDocument::clue(int slot) const
{
    const auto at = m_clues.find(keyOf(slot));
    return at == m_clues.end() ? QString() : at->second;
}

bool GridDocument::isLocked(int slot) const
{
    return m_locked.contains(keyOf(slot));
}

// A square counts as locked when either slot through it is, across or down.
bool GridDocument::isLockedSquare(int square) const
{
    for (const bool across : {true, false})
        if (const int slot = slotAt(square, across); slot >= 0 && isLocked(slot))
            return true;
    return false;
}

// The changes go through together or not at all: each is checked before anything is pushed, and
// one refusal returns false with the grid untouched. Changes that alter nothing return true and
// leave no undo step.
bool GridDocument::changeSquares(const std::vector<SquareChange>& changes, const QString& what)
{
    std::vector<SquareChange> before, after;
    for (const SquareChange& change : changes) {
        const char now = square(change.square);
        if (now == change.letter)
            continue;
        // A locked slot keeps its letters and its squares: only an empty one
        // of them may take a letter, and no block beside its ends may go
        // (it would grow, or start elsewhere and lose its lock).
        const bool keeps = now != lexorin32::Empty || change.letter == lexorin32::Block;
        // In a locked "C?T" an A may go into the middle, but replacing the C, clearing it or
        // putting a block in the middle is refused.
        if (keeps && isLockedSquare(change.square))
            return false;
        if (now == lexorin32::Block && endsLockedSlot(change.square))
            return false;
        before.push_back({change.square, now});
        after.push_back(change);
    }
    // The stack takes ownership of the command and runs its redo() at once, so the grid has
    // changed when push() returns.
    if (!after.empty())
        m_undo.push(new SquaresEdit(this, std::move(before), std::move(after), what));
    return true;
}

bool GridDocument::endsLockedSlot(int block) const
{
    // Each neighbour is asked only in the direction in which this block can end its slot: left and
    // right across, above and below down. The row and column tests keep to the grid: at width 15,
    // block 15 is row 1, column 0, and square 14 belongs to the row above.
    const int row = block / m_grid.width, column = block % m_grid.width;
    const auto locked = [this](int square, bool across) {
        const int slot = slotAt(square, across);
        return slot >= 0 && isLocked(slot);
    };
    return (column > 0 && locked(block - 1, true)) ||
           (column + 1 < m_grid.width && locked(block + 1, true)) ||
           (row > 0 && locked(block - m_grid.width, false)) ||
           (row + 1 < m_grid.height && locked(block + m_grid.width, false));
}

std::vector<int> GridDocument::blockSquares(int square) const
{
    return symmetricSquares(square, m_grid.width, m_grid.height, m_symmetry);
}

bool GridDocument::toggleBlock(int square)
{
    // The square asked for decides for its whole symmetric group. Partners already in that state
    // are skipped by changeSquares(), and a lock that forbids one of them stops the whole toggle.
    const char to = this->square(square) == lexorin32::Block ? lexorin32::Empty : lexorin32::Block;
    std::vector<SquareChange> changes;
    for (const int q : blockSquares(square))
        changes.push_back({q, to});
    return changeSquares(changes, to == lexorin32::Block ? tr("Block") : tr("Remove Block"));
}

namespace {

// A clue, a title, an author or a copyright is one line: a line break pasted
// into it (a line edit keeps them) becomes a blank, and one at either end
// goes. A file format could not hold it, or would show it as two lines.
QString oneLine(const QString& text)
{
    // Blanks around a break go with it and a run of breaks counts as one, so "Big \n\n cat"
    // becomes "Big cat".
    static const QRegularExpression breaks(QStringLiteral("[ \\t]*[\\r\\n]+[ \\t]*"));
    // Text without a break returns untouched, so this function does not trim a blank at the end of
    // it.
    if (!text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')))
        return text;
    QString joined = text;
    joined.replace(breaks, QStringLiteral(" "));
    return joined.trimmed();
}

// Text as a file keeps it, so that it reads back as it was written (a
// paste from a terminal may bring colours and bells).
QString asFileKeepsIt(const QString& text)
{
    return QString::fromStdString(gridfiles::cleanedField(text.toStdString()));
}

} // namespace

void GridDocument::setClue(int slot, const QString& text)
{
    // The text is brought to its stored form before it is compared, so input that differs only in
    // what is dropped adds no undo step.
    const QString clue = oneLine(asFileKeepsIt(text));
    if (clue == this->clue(slot))
        return;
    m_undo.push(new ClueEdit(this, keyOf(slot), this->clue(slot), clue));
}

void GridDocument::setLocked(int slot, bool locked)
{
    if (locked != isLocked(slot))
        m_undo.push(new LockEdit(this, keyOf(slot), locked));
}

void GridDocument::setSymmetry(gridfiles::Symmetry symmetry)
{
    if (symmetry != m_symmetry)
        m_undo.push(new SymmetryEdit(this, m_symmetry, symmetry));
}

void GridDocument::setInfo(const QString& title, const QString& author, const QString& copyright,
                           const QString& notes)
{
    std::array<QString, 4> before{m_title, m_author, m_copyright, m_notes};
    // Notes do not pass through oneLine(), so it does not join their lines as it does those of the
    // other three.
    std::array<QString, 4> after{oneLine(asFileKeepsIt(title)), oneLine(asFileKeepsIt(author)),
                                 oneLine(asFileKeepsIt(copyright)), asFileKeepsIt(notes)};
    if (before != after)
        m_undo.push(new InfoEdit(this, std::move(before), std::move(after)));
}

void GridDocument::applySquares(const std::vector<SquareChange>& changes)
{
    bool structure = false;
    for (const SquareChange& change : changes) {
        char& now = m_grid.squares[static_cast<std::size_t>(change.square)];
        // Only a square turning into a block or out of one changes the structure: A to B does not,
        // A to a block does. The test precedes the assignment because `now` refers to the square
        // itself.
        structure = structure || (now == lexorin32::Block) != (change.letter == lexorin32::Block);
        now = change.letter;
    }
    // Slots are renewed before any signal, so listeners never see the new grid with old slots.
    // m_clues and m_locked are left alone: if a block removes a slot, its clue stays under its key
    // and shows again when undo restores the slot.
    if (structure)
        renumber();
    emit squaresChanged(structure);
    if (structure) {
        // The clues and locks of slots that came or went.
        emit cluesChanged();
        emit lockedChanged();
    }
}

void GridDocument::applyClue(SlotKey key, const QString& clue)
{
    // An empty clue is stored as no entry, which clue() reads back as an empty string.
    if (clue.isEmpty())
        m_clues.erase(key);
    else
        m_clues[key] = clue;
    emit cluesChanged();
}

void GridDocument::applyLocked(SlotKey key, bool locked)
{
    if (locked)
        m_locked.insert(key);
    else
        m_locked.erase(key);
    emit lockedChanged();
}

void GridDocument::applySymmetry(gridfiles::Symmetry symmetry)
{
    // Only the setting changes; blocks already in the grid stay, and the next toggleBlock()
    // follows the new symmetry.
    m_symmetry = symmetry;
    emit symmetryChanged();
}

void GridDocument::applyInfo(const std::array<QString, 4>& info)
{
    m_title = info[0];
    m_author = info[1];
    m_copyright = info[2];
    m_notes = info[3];
    emit infoChanged();
}
