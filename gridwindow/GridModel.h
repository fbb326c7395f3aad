// The squares of a document as a table, one cell a square, for the grid view
// to draw and for screen readers to read: each cell is named by its number
// and letter, or as a block.
#pragma once

#include "GridDocument.h"
#include "GridEngine.h"

#include <QAbstractTableModel>

#include <memory>

class GridModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Role
    {
        NumberRole = Qt::UserRole + 1, // int, 0 for none
        BlockRole,                     // bool
        LetterRole,                    // QString: the letter, empty for none
        ForcedLetterRole,              // QString: the one letter the crossings leave
        StuckRole,                     // bool: in a slot that no word fits
        LockedRole,                    // bool: in a locked slot
    };

    explicit GridModel(GridDocument* document, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    GridDocument* document() const { return m_document; }
    int squareOf(const QModelIndex& index) const;
    QModelIndex indexOf(int square) const;

    // The marks of the latest candidates; null for none. Candidates of
    // another grid than the document's (a shape since changed) mark nothing.
    void setCandidates(std::shared_ptr<const GridCandidates> candidates);
    const std::shared_ptr<const GridCandidates>& candidates() const { return m_candidates; }
    // Whether the candidates are for the document's slots as they are.
    bool candidatesFit() const;

private:
    void documentChanged(bool structure);
    void everythingChanged();
    void recomputeStuck();

    GridDocument* m_document;
    int m_rows = 0, m_columns = 0;
    std::shared_ptr<const GridCandidates> m_candidates;
    std::vector<bool> m_stuck; // per square
};
