/*
 * Presents the document's slots as rows in two headed groups. rebuild() maps rows to slot indexes
 * in m_rows, while data() fetches the text from the document when asked. So a changed clue needs
 * only dataChanged, and a changed block structure needs a new map.
 */
#include "ClueModel.h"

#include <QFont>

ClueModel::ClueModel(GridDocument* document, QObject* parent)
    : QAbstractListModel(parent), m_document(document)
{
    connect(document, &GridDocument::squaresChanged, this, [this](bool structure) {
        // Letters alone move no slot, so the rows stay and a view keeps its current one.
        if (structure)
            rebuild();
    });
    connect(document, &GridDocument::cluesChanged, this, [this] {
        if (!m_rows.empty())
            emit dataChanged(index(0), index(static_cast<int>(m_rows.size()) - 1));
    });
    rebuild();
}

void ClueModel::rebuild()
{
    beginResetModel();
    m_rows.clear();
    const auto& slotList = m_document->slotList();
    // If slots 0 and 3 are across and 1 and 2 down, m_rows becomes -1, 0, 3, -1, 1, 2.
    for (const bool across : {true, false}) {
        m_rows.push_back(-1);
        for (std::size_t i = 0; i < slotList.size(); ++i)
            if (slotList[i].across == across)
                m_rows.push_back(static_cast<int>(i));
    }
    endResetModel();
}

int ClueModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int ClueModel::rowOf(int slot) const
{
    for (std::size_t row = 0; row < m_rows.size(); ++row)
        if (m_rows[row] == slot)
            return static_cast<int>(row);
    return -1;
}

QString ClueModel::enumeration(const lexorin32::Slot& slot)
{
    return QStringLiteral("(%1)").arg(slot.length());
}

QString ClueModel::line(const GridDocument& document, int slot)
{
    // `slot` must be a valid index; data() rules out headings and outdated rows before it calls
    // this.
    const auto& s = document.slotList()[static_cast<std::size_t>(slot)];
    const QString clue = document.clue(slot);
    // Clue and enumeration go into one arg() call, so a "%3" typed in a clue stays as it is
    // instead of being filled in.
    return clue.isEmpty() ? QStringLiteral("%1. %2").arg(s.number).arg(enumeration(s))
                          : QStringLiteral("%1. %2 %3").arg(s.number).arg(clue, enumeration(s));
}

QVariant ClueModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const int slot = m_rows[static_cast<std::size_t>(index.row())];
    if (slot >= static_cast<int>(m_document->slotList().size()))
        return {}; // the document has changed, and this model hears of it next
    if (slot < 0) {
        // The Across heading is row 0 even when no slot is across, so a heading at any other row
        // is Down.
        const bool across = index.row() == 0;
        if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
            return across ? tr("Across") : tr("Down");
        if (role == Qt::FontRole) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return role == SlotRole ? QVariant(-1) : QVariant();
    }
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return line(*m_document, slot);
    case SlotRole:
        return slot;
    default:
        return {};
    }
}

Qt::ItemFlags ClueModel::flags(const QModelIndex& index) const
{
    // Headings are enabled but not selectable, so they can be read but not chosen as a clue.
    if (index.isValid() && m_rows[static_cast<std::size_t>(index.row())] < 0)
        return Qt::ItemIsEnabled;
    return QAbstractListModel::flags(index);
}
