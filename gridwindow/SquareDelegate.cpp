#include "SquareDelegate.h"

#include "GridView.h"

#include <QPainter>

#include <algorithm>

SquareDelegate::SquareDelegate(GridView* view) : QStyledItemDelegate(view), m_view(view) {}

QSize SquareDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const
{
    return {m_view->squareSize(), m_view->squareSize()};
}

void SquareDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                           const QModelIndex& index) const
{
    const QRect r = option.rect;
    painter->save();
    const bool block = index.data(GridModel::BlockRole).toBool();
    const int square = m_view->gridModel()->squareOf(index);
    const bool cursor = square == m_view->cursorSquare();
    const QPalette& palette = option.palette;
    if (block) {
        painter->fillRect(r, Qt::black);
    } else {
        QColor background = Qt::white;
        if (index.data(GridModel::StuckRole).toBool())
            background = QColor(255, 200, 200);
        const int slot = m_view->currentSlot();
        const auto& slotList = m_view->document()->slotList();
        const bool inSlot =
            slot >= 0 &&
            std::ranges::count(slotList[static_cast<std::size_t>(slot)].squares, square);
        QColor highlight = palette.color(QPalette::Highlight);
        if (option.state & QStyle::State_Selected && !cursor) {
            highlight.setAlpha(110);
            painter->fillRect(r, background);
            background = highlight;
        } else if (inSlot) {
            highlight.setAlpha(cursor ? 150 : 60);
            painter->fillRect(r, background);
            background = highlight;
        }
        painter->fillRect(r, background);
        if (cursor)
            painter->fillRect(r, QColor(255, 215, 0, 120));

        if (const int number = index.data(GridModel::NumberRole).toInt(); number > 0) {
            QFont small = option.font;
            small.setPixelSize(std::max(7, r.height() * 3 / 10));
            painter->setFont(small);
            painter->setPen(Qt::black);
            painter->drawText(r.adjusted(2, 1, -1, -1), Qt::AlignLeft | Qt::AlignTop,
                              QString::number(number));
        }
        QString letter = index.data(GridModel::LetterRole).toString();
        QColor ink = index.data(GridModel::LockedRole).toBool() ? QColor(0, 60, 160) : Qt::black;
        if (letter.isEmpty()) {
            letter = index.data(GridModel::ForcedLetterRole).toString();
            ink = QColor(150, 150, 150);
        }
        if (!letter.isEmpty()) {
            QFont big = option.font;
            big.setPixelSize(std::max(9, r.height() * 11 / 20));
            big.setBold(true);
            painter->setFont(big);
            painter->setPen(ink);
            painter->drawText(r.adjusted(0, r.height() / 6, 0, 0), Qt::AlignCenter, letter);
        }
        if (index.data(GridModel::LockedRole).toBool()) {
            // A small bar at the foot: the entry is kept by every fill.
            painter->fillRect(QRect(r.left() + r.width() / 4, r.bottom() - 2, r.width() / 2, 2),
                              QColor(0, 60, 160));
        }
    }
    painter->setPen(QColor(110, 110, 110));
    painter->drawRect(r.adjusted(0, 0, -1, -1));
    if (cursor && !block) {
        painter->setPen(QPen(palette.color(QPalette::Highlight).darker(130), 2));
        painter->drawRect(r.adjusted(1, 1, -2, -2));
    }
    painter->restore();
}
