/*
 * Serves a vector of candidates as a flat list model, replaced as a whole by setCandidates().
 */
#include "CandidateModel.h"

int CandidateModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a row, and rows of a list have no children.
    return parent.isValid() ? 0 : static_cast<int>(m_candidates.size());
}

QVariant CandidateModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const Candidate& c = m_candidates[static_cast<std::size_t>(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        return QString::fromStdString(c.word);
    case Qt::AccessibleTextRole:
        // The test asks whether there is a score, not whether it is above zero.
        return c.score ? tr("%1, score %2").arg(QString::fromStdString(c.word)).arg(*c.score)
                       : tr("%1, not in the dictionaries").arg(QString::fromStdString(c.word));
    case ScoreRole:
        return c.score ? QVariant(*c.score) : QVariant();
    default:
        return {};
    }
}

void CandidateModel::setCandidates(std::vector<Candidate> candidates)
{
    // The swap stands between the two calls so that views drop their old indexes and read the rows
    // again.
    beginResetModel();
    m_candidates = std::move(candidates);
    endResetModel();
}

QString CandidateModel::word(int row) const
{
    // A row of -1, as when nothing is current, gives an empty string.
    return row >= 0 && row < rowCount()
               ? QString::fromStdString(m_candidates[static_cast<std::size_t>(row)].word)
               : QString();
}
