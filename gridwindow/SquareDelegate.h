// Draws a square of the grid view: a block black; an open square white with
// its number in the corner and its letter in the middle, a letter the
// crossings force in grey; the squares of a slot no word fits tinted red,
// the current slot and the selection in the highlight colour, the letters of
// locked slots in the link colour.
#pragma once

#include <QStyledItemDelegate>

class GridView;

class SquareDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit SquareDelegate(GridView* view);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    GridView* m_view;
};
