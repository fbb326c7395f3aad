// Draws the rare entries of a word list in the dimmer colour of
// RareEntryColour.h, worked out from the list's palette each time an entry is
// drawn, so that a light or a dark palette is followed. Selected entries keep
// the highlight's colours.
#pragma once

#include <QStyledItemDelegate>

class DictEngine;
class QAbstractItemView;

class RareEntryDimming : public QStyledItemDelegate
{
    Q_OBJECT

public:
    // Becomes the item delegate of `list`, and belongs to it.
    RareEntryDimming(QAbstractItemView* list, DictEngine& engine);

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    DictEngine& engine;
};
