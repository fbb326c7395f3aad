/*
 * Presents the document's squares to Qt views by role, and adds marks worked out from a set of
 * candidates. Squares are numbered row by row, and squareOf and indexOf convert between that
 * number and a cell. Changes in the document arrive at documentChanged, which either resets the
 * model for a new size or refreshes the cells. The stuck marks are computed ahead in
 * recomputeStuck, while forced letters are looked up as data is asked for, both only if
 * candidatesFit agrees.
 */
#include "GridModel.h"

GridModel::GridModel(GridDocument* document, QObject* parent)
    : QAbstractTableModel(parent), m_document(document)
{
    // The size the views were last told of. It may differ from the document's until
    // documentChanged has reset the model.
    m_rows = document->height();
    m_columns = document->width();
    m_stuck.assign(document->grid().squares.size(), false);
    connect(document, &GridDocument::squaresChanged, this, &GridModel::documentChanged);
    connect(document, &GridDocument::lockedChanged, this, &GridModel::everythingChanged);
}

int GridModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_rows;
}

int GridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_columns;
}

int GridModel::squareOf(const QModelIndex& index) const
{
    // With 15 columns, row 2, column 3 is square 2 * 15 + 3 = 33; indexOf gets back 33 / 15 = 2
    // and 33 % 15 = 3.
    return index.row() * m_columns + index.column();
}

QModelIndex GridModel::indexOf(int square) const
{
    return index(square / m_columns, square % m_columns);
}

QVariant GridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows || index.column() >= m_columns)
        return {};
    const int q = squareOf(index);
    const char c = m_document->square(q);
    const bool block = c == lexorin32::Block;
    const QString letter = block || c == lexorin32::Empty ? QString() : QString(QLatin1Char(c));
    switch (role) {
    case Qt::DisplayRole:
    case LetterRole:
        return letter;
    case Qt::AccessibleTextRole: {
        if (block)
            return tr("block");
        const int number = m_document->numberAt(q);
        QString text = letter.isEmpty() ? tr("blank") : letter;
        if (letter.isEmpty() && m_candidates && candidatesFit())
            if (const char forced = m_candidates->forcedLetter(q))
                text = tr("blank, %1 forced").arg(QLatin1Char(forced));
        // A numbered square reads "12 A" or "12 blank"; without a number the text stands alone.
        return number > 0 ? QStringLiteral("%1 %2").arg(number).arg(text) : text;
    }
    case NumberRole:
        return block ? 0 : m_document->numberAt(q);
    case BlockRole:
        return block;
    case ForcedLetterRole:
        if (!block && letter.isEmpty() && m_candidates && candidatesFit())
            if (const char forced = m_candidates->forcedLetter(q))
                return QString(QLatin1Char(forced));
        return QString();
    case StuckRole:
        return static_cast<bool>(m_stuck[static_cast<std::size_t>(q)]);
    case LockedRole:
        return !block && m_document->isLockedSquare(q);
    default:
        return {};
    }
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role == Qt::DisplayRole)
        return orientation == Qt::Horizontal ? tr("Column %1").arg(section + 1)
                                             : tr("Row %1").arg(section + 1);
    return QAbstractTableModel::headerData(section, orientation, role);
}

bool GridModel::candidatesFit() const
{
    if (!m_candidates)
        return false;
    const lexorin32::Grid& theirs = m_candidates->grid();
    const lexorin32::Grid& ours = m_document->grid();
    if (theirs.width != ours.width || theirs.height != ours.height)
        return false;
    // Only the pattern of blocks is compared, not the letters, so candidates go on fitting while
    // letters are typed.
    for (std::size_t q = 0; q < ours.squares.size(); ++q)
        if ((theirs.squares[q] == lexorin32::Block) != (ours.squares[q] == lexorin32::Block))
            return false;
    return true;
}

void GridModel::setCandidates(std::shared_ptr<const GridCandidates> candidates)
{
    m_candidates = std::move(candidates);
    recomputeStuck();
    everythingChanged();
}

void GridModel::recomputeStuck()
{
    m_stuck.assign(m_document->grid().squares.size(), false);
    if (!candidatesFit())
        return;
    const auto& slotList = m_document->slotList();
    const auto mark = [&](std::size_t slot) {
        // A square lies in up to two slots, and one of them without a word is enough to mark it.
        for (const int q : slotList[slot].squares)
            m_stuck[static_cast<std::size_t>(q)] = true;
    };
    for (const std::size_t slot : m_candidates->brokenSlots())
        mark(slot);
    // Bounded by both lists, since a matching shape alone does not show that they are equally
    // long.
    for (std::size_t i = 0; i < slotList.size() && i < m_candidates->slotCount(); ++i)
        if (m_candidates->count(i) == 0)
            mark(i);
}

void GridModel::documentChanged(bool structure)
{
    const lexorin32::Grid& grid = m_document->grid();
    if (grid.height != m_rows || grid.width != m_columns) {
        // The cached size must change between the begin and end calls, as views ask for rowCount
        // and columnCount again after a reset. The old candidates cannot fit another size, so they
        // go as well.
        beginResetModel();
        m_rows = grid.height;
        m_columns = grid.width;
        m_candidates.reset();
        m_stuck.assign(grid.squares.size(), false);
        endResetModel();
        return;
    }
    // Letters alone leave the slots as they are: the marks then stay until setCandidates brings
    // new ones.
    if (structure)
        recomputeStuck();
    everythingChanged();
}

void GridModel::everythingChanged()
{
    // A grid without cells has no corner indexes to report.
    if (m_rows > 0 && m_columns > 0)
        emit dataChanged(index(0, 0), index(m_rows - 1, m_columns - 1));
}
