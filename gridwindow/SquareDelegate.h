// Draws a square of the grid view: a block black; an open square white with
// its number in the corner and its letter in the middle, a letter the
// crossings force in grey; the squares of a slot no word fits tinted red,
// the current slot and the selection in the highlight colour, the letters of
// locked slots in the link colour. Number and letter grow with the square
// and never run into each other.
#pragma once

#include <QFont>
#include <QRectF>
#include <QStyledItemDelegate>

class GridView;

// Where a square of some size has its number and its letter.
struct SquareLayout
{
    QFont numberFont;
    QPointF numberOrigin; // the baseline's left end
    QRectF numberInk;     // the digits' box
    QFont letterFont;
    qreal letterBaseline = 0;
    qreal capHeight = 0; // the letter's height above the baseline

    // The box of a capital drawn centred on the square.
    QRectF letterInk(const QRectF& square, const QString& letter) const;
};

class SquareDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit SquareDelegate(GridView* view);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // The layout of a square with that number (0 for none), in that font.
    static SquareLayout layout(const QRectF& square, const QFont& font, int number);
    // The ink of a letter the crossings force, readable on white and on the
    // tints (at least 4.5:1 on white) yet plainly not a letter typed.
    static QColor forcedInk();

private:
    GridView* m_view;
};
