/*
 * Paints a square in layers: background and tints, number, letter, the bar of a locked entry, the
 * edges, and the cursor's frame on top. paint() takes the square's own state from the model's
 * roles, and the cursor and current slot from the view. Where number and letter go is worked out
 * by layout(), which is static and depends only on the square, the font and the number.
 */
#include "SquareDelegate.h"

#include "GridView.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

SquareDelegate::SquareDelegate(GridView* view) : QStyledItemDelegate(view), m_view(view) {}

QSize SquareDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const
{
    return {m_view->squareSize(), m_view->squareSize()};
}

QColor SquareDelegate::forcedInk()
{
    return QColor(105, 105, 105);
}

// The width is the letter's advance, not its exact outline. paint() takes the left edge from here,
// so the drawn letter and this box start at the same place.
QRectF SquareLayout::letterInk(const QRectF& square, const QString& letter) const
{
    const qreal width = QFontMetricsF(letterFont).horizontalAdvance(letter);
    return {square.center().x() - width / 2, letterBaseline - capHeight, width, capHeight};
}

SquareLayout SquareDelegate::layout(const QRectF& square, const QFont& font, int number)
{
    SquareLayout l;
    // The smaller side sets all sizes. A side of 40 starts the number at 12 pixels, 0.3 of it; a
    // side of 80 at 22 rather than 24, since 12 + side / 8 is the smaller from about 69 on.
    const qreal side = std::min(square.width(), square.height());
    // The number a good third of the letter's height, growing more slowly
    // than the square: in a large square a large number only distracts.
    qreal numberSize = std::max(5.0, std::min(side * 0.3, 12 + side / 8));
    // A square without a number is measured as if it had "88", so that the room for a number stays
    // free and the letter does not move up.
    const QString digits = number > 0 ? QString::number(number) : QStringLiteral("88");
    l.numberFont = font;
    l.numberFont.setBold(false);
    const qreal inset = std::max(1.0, side / 16);
    // Four digits in a small square: smaller, within the square.
    for (;; numberSize -= 0.5) {
        // The size is cut to whole pixels, so some half steps change nothing. The stop at 3 ends
        // the loop even if the digits are still too wide.
        l.numberFont.setPixelSize(static_cast<int>(numberSize));
        if (numberSize <= 3 ||
            QFontMetricsF(l.numberFont).horizontalAdvance(digits) <= side - 2 * inset)
            break;
    }
    const QFontMetricsF numbers(l.numberFont);
    const qreal digitHeight = numbers.capHeight();
    l.numberOrigin = {square.left() + inset, square.top() + inset + digitHeight};
    l.numberInk = QRectF(l.numberOrigin.x(), square.top() + inset,
                         numbers.horizontalAdvance(digits), digitHeight);

    // The letter in what the number leaves, as large as that allows, on the
    // same line in every square of the size, numbered or not.
    const qreal top = l.numberInk.bottom() + std::max(1.0, side / 20);
    const qreal bottom = square.bottom() - std::max(1.0, side / 10);
    l.letterFont = font;
    l.letterFont.setBold(true);
    // Measured once at 100 pixels to learn what share of the font size a capital takes. With a
    // share of 0.7 and 21 pixels of room, size 30 would fill it, but a side of 40 limits the
    // letter to 24.
    l.letterFont.setPixelSize(100);
    const qreal capShare = QFontMetricsF(l.letterFont).capHeight() / 100;
    const int letterSize =
        std::max(4, static_cast<int>(std::floor(std::min((bottom - top) / capShare, side * 0.6))));
    l.letterFont.setPixelSize(letterSize);
    // Measured again at the final size, as rounding to whole pixels can shift it from the share.
    l.capHeight = QFontMetricsF(l.letterFont).capHeight();
    // Centres the capital in its room: top 13, bottom 36 and a height of 17 give a baseline of 13
    // + (23 + 17) / 2 = 33, with 3 pixels free above and below.
    l.letterBaseline = top + (bottom - top + l.capHeight) / 2;
    return l;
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
        // A negative slot means none, and is tested before it is used as an index.
        const bool inSlot =
            slot >= 0 &&
            std::ranges::count(slotList[static_cast<std::size_t>(slot)].squares, square);
        QColor highlight = palette.color(QPalette::Highlight);
        // The cursor's square is kept out of the selection tint, so that it can take the stronger
        // slot tint, 150 against 60. The tints are translucent: the white or red goes down first
        // and shows through.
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

        const int number = index.data(GridModel::NumberRole).toInt();
        const SquareLayout l = layout(r, option.font, number);
        if (number > 0) {
            painter->setFont(l.numberFont);
            painter->setPen(Qt::black);
            painter->drawText(l.numberOrigin, QString::number(number));
        }
        QString letter = index.data(GridModel::LetterRole).toString();
        QColor ink = index.data(GridModel::LockedRole).toBool() ? QColor(0, 60, 160) : Qt::black;
        // A letter in the square goes before a forced one. The forced ink replaces the locked blue
        // as well, so a forced letter looks the same in a locked slot.
        if (letter.isEmpty()) {
            letter = index.data(GridModel::ForcedLetterRole).toString();
            ink = forcedInk();
        }
        if (!letter.isEmpty()) {
            painter->setFont(l.letterFont);
            painter->setPen(ink);
            painter->drawText(QPointF(l.letterInk(r, letter).left(), l.letterBaseline), letter);
        }
        if (index.data(GridModel::LockedRole).toBool()) {
            // A small bar at the foot: the entry is kept by every fill.
            const int bar = std::max(2, r.height() / 16);
            painter->fillRect(
                QRect(r.left() + r.width() / 4, r.bottom() - bar - 1, r.width() / 2, bar),
                QColor(0, 60, 160));
        }
    }
    // One line between two squares, each square drawing its top and left
    // edges; the last row and column close the grid.
    painter->setPen(QColor(90, 90, 90));
    painter->drawLine(r.topLeft(), r.topRight());
    painter->drawLine(r.topLeft(), r.bottomLeft());
    if (index.column() == index.model()->columnCount() - 1)
        painter->drawLine(r.topRight(), r.bottomRight());
    if (index.row() == index.model()->rowCount() - 1)
        painter->drawLine(r.bottomLeft(), r.bottomRight());
    // Drawn after the edges, and one pixel in, so that the 2 pixel pen stays within the square.
    if (cursor && !block) {
        painter->setPen(QPen(palette.color(QPalette::Highlight).darker(130), 2));
        painter->drawRect(r.adjusted(1, 1, -1, -1));
    }
    painter->restore();
}
