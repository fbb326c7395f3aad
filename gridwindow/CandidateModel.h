// The current slot's candidates, best first, each with its score: the rows
// of the list named "Candidates". A screen reader reads each as "WORD,
// score N".
#pragma once

#include "GridEngine.h"

#include <QAbstractListModel>

#include <vector>

class CandidateModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role
    {
        ScoreRole = Qt::UserRole + 1, // int, or nothing for a word no dictionary has
    };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    void setCandidates(std::vector<Candidate> candidates);
    const std::vector<Candidate>& candidates() const { return m_candidates; }
    QString word(int row) const;

private:
    std::vector<Candidate> m_candidates;
};
