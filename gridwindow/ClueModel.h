// The clues of the document as the list named "Clues" shows them: a heading
// "Across", each across slot as "NUMBER. clue (ENUMERATION)", then "Down"
// and the down slots.
#pragma once

#include "GridDocument.h"

#include <QAbstractListModel>

class ClueModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role
    {
        SlotRole = Qt::UserRole + 1, // int; -1 for a heading
    };

    explicit ClueModel(GridDocument* document, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // The row of a slot's clue; -1 for none.
    int rowOf(int slot) const;
    // "(5)": the length of the slot's entry.
    static QString enumeration(const lexorin32::Slot& slot);
    // "1. clue (5)"
    static QString line(const GridDocument& document, int slot);

private:
    void rebuild();

    GridDocument* m_document;
    std::vector<int> m_rows; // the slot of each row, -1 for the headings
};
