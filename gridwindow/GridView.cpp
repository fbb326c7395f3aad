/*
 * Shows the grid as a table of equal squares and turns keys, clicks and the wheel into cursor
 * moves and document changes. The cursor is a square, m_cursor, with a direction, m_across, that
 * decides which slot is current and which way typing runs. Moves go through the selection model,
 * whose currentChanged brings m_cursor up to date and emits cursorChanged. Edits go to the
 * document, and most refusals are told through the refused signal. layOut alone sets the size of
 * the squares, fitted to the window or chosen by zooming, and centres the grid.
 */
#include "GridView.h"

#include "SquareDelegate.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>

namespace {

// The letter a key gives a square: A to Z, accented letters as their base
// letter (é is E), as the dictionaries fold them; 0 for any other key.
char squareLetter(const QString& text)
{
    if (text.size() != 1)
        return 0;
    QChar c = text.front();
    // é decomposes into e and a combining accent, of which the first is kept; ø has no
    // decomposition and so gives 0.
    const QString decomposed = c.decomposition();
    if (!decomposed.isEmpty())
        c = decomposed.front();
    const char16_t u = c.toUpper().unicode();
    return u >= u'A' && u <= u'Z' ? static_cast<char>(u) : 0;
}

} // namespace

GridView::GridView(GridModel* model, QWidget* parent) : QTableView(parent), m_model(model)
{
    setModel(model);
    setItemDelegate(new SquareDelegate(this));
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setShowGrid(false);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab goes from slot to slot here; Ctrl+Tab leaves the grid.
    setTabKeyNavigation(true);
    setAccessibleName(tr("Grid"));
    // The grid floats in the window's colour; a grid larger than the view
    // scrolls smoothly, by pixels rather than whole squares.
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_chosenSize = std::max(28, fontMetrics().height() * 2);
    // A grid of another size: the cursor starts again where its owner puts
    // it, once every part of the window knows the new grid.
    connect(model, &QAbstractItemModel::modelReset, this, [this] {
        m_cursor = m_anchor = 0;
        layOut();
    });
    layOut();
}

void GridView::setSquareSize(int pixels)
{
    m_fit = false;
    m_chosenSize = std::clamp(pixels, SmallestSquare, LargestSquare);
    layOut();
}

void GridView::fitSquares()
{
    m_fit = true;
    layOut();
}

void GridView::zoomIn()
{
    // Starts from the size on screen, so zooming out of a fitted grid goes on from what is seen.
    // At least 2 pixels are added, because a quarter of a small square rounds down to little: 7
    // would give 8, but becomes 9.
    setSquareSize(std::max(m_shownSize + 2, m_shownSize * 5 / 4));
    emit zoomed();
}

void GridView::zoomOut()
{
    // Rounding keeps this from exactly undoing zoomIn: 30 goes to 37, and 37 back to 29.
    setSquareSize(std::min(m_shownSize - 2, m_shownSize * 4 / 5));
    emit zoomed();
}

int GridView::smallestFit() const
{
    // A number in the corner and a letter beneath it, each of a size that
    // reads: smaller squares, and a large grid scrolls.
    return std::max(18, fontMetrics().height() + 4);
}

void GridView::layOut()
{
    // At least 1, as the fit below divides by both.
    const int columns = std::max(1, m_model->columnCount());
    const int rows = std::max(1, m_model->rowCount());
    const QSize room = contentsRect().size();
    int size = m_chosenSize;
    // The tighter direction decides: 15 by 15 squares in 600 by 400 pixels give min(40, 26) = 26.
    // Below smallestFit the size stops shrinking and the grid scrolls instead.
    if (m_fit)
        size = std::clamp(std::min(room.width() / columns, room.height() / rows), smallestFit(),
                          LargestSquare);
    // A grid larger than the view in one direction takes a scroll bar's room
    // from the other.
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    bool wide = false, tall = false;
    // The second pass lets a bar found in the first one count for the other direction. Squares of
    // 500 by 400 in a room of 505 by 390 with a 16 pixel bar: first only tall is set, then 500 >
    // 489 sets wide too.
    for (int pass = 0; pass < 2; ++pass) {
        wide = columns * size > room.width() - (tall ? bar : 0);
        tall = rows * size > room.height() - (wide ? bar : 0);
    }
    const int spareWidth = wide ? 0 : room.width() - (tall ? bar : 0) - columns * size;
    const int spareHeight = tall ? 0 : room.height() - (wide ? bar : 0) - rows * size;
    if (size != m_shownSize) {
        m_shownSize = size;
        // The minimum that the headers take from style and font could otherwise hold the sections
        // above a small size.
        horizontalHeader()->setMinimumSectionSize(1);
        verticalHeader()->setMinimumSectionSize(1);
        horizontalHeader()->setDefaultSectionSize(size);
        verticalHeader()->setDefaultSectionSize(size);
    }
    // Spare room goes half to each side, the odd pixel to the right or bottom: 9 becomes 4 and 5.
    // A direction that scrolls has none.
    setViewportMargins(spareWidth / 2, spareHeight / 2, spareWidth - spareWidth / 2,
                       spareHeight - spareHeight / 2);
    updateGeometry();
    viewport()->update();
}

void GridView::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    layOut();
}

void GridView::changeEvent(QEvent* event)
{
    QTableView::changeEvent(event);
    // The font sets smallestFit and the style sets the width of the scroll bars, so either can
    // change the layout.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        layOut();
}

void GridView::wheelEvent(QWheelEvent* event)
{
    // Ctrl with the wheel zooms, as in a browser or a viewer.
    if (event->modifiers() & Qt::ControlModifier) {
        if (event->angleDelta().y() > 0)
            zoomIn();
        else if (event->angleDelta().y() < 0)
            zoomOut();
        event->accept();
        return;
    }
    QTableView::wheelEvent(event);
}

int GridView::currentSlot() const
{
    const int slot = document()->slotAt(m_cursor, m_across);
    // Where the cursor's direction has no slot, the crossing one is taken; the result is negative
    // when neither has one, as on a block.
    return slot >= 0 ? slot : document()->slotAt(m_cursor, !m_across);
}

std::vector<int> GridView::selectedSquares() const
{
    std::vector<int> squares;
    for (const QModelIndex& index : selectionModel()->selectedIndexes())
        squares.push_back(m_model->squareOf(index));
    // Never empty: without a selection the cursor's square stands in for it.
    if (squares.empty())
        squares.push_back(m_cursor);
    std::sort(squares.begin(), squares.end());
    return squares;
}

void GridView::setCursor(int square, bool across)
{
    const int count = static_cast<int>(document()->grid().squares.size());
    if (count == 0)
        return;
    square = std::clamp(square, 0, count - 1);
    const bool turned = across != m_across;
    // Set before the selection changes, so that those who hear cursorChanged find the new
    // direction already in place.
    m_across = across;
    const QModelIndex index = m_model->indexOf(square);
    // Changing the current index leads to currentChanged, which sets m_cursor, repaints and emits.
    // The index is compared as well because after a model reset m_cursor is 0 while no cell is
    // current. A mere turn changes no index, so the other branch repaints and emits by itself.
    if (square != m_cursor || currentIndex() != index) {
        selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    } else if (turned) {
        viewport()->update();
        emit cursorChanged();
    }
    scrollTo(index);
}

void GridView::goToSlot(int slot)
{
    const auto& slotList = document()->slotList();
    if (slot < 0 || slot >= static_cast<int>(slotList.size()))
        return;
    const auto& s = slotList[static_cast<std::size_t>(slot)];
    // The cursor goes to the slot's first square and takes the slot's direction.
    setCursor(s.squares.front(), s.across);
}

void GridView::goToStart()
{
    if (!document()->slotList().empty())
        goToSlot(0);
    else
        setCursor(0, true);
}

void GridView::switchDirection()
{
    setCursor(m_cursor, !m_across);
}

void GridView::nextSlot()
{
    const int count = static_cast<int>(document()->slotList().size());
    // Wraps round: with 10 slots, slot 9 leads to (9 + 1) % 10 = 0. From a square without a slot
    // it starts at the first.
    if (count > 0)
        goToSlot(currentSlot() < 0 ? 0 : (currentSlot() + 1) % count);
}

void GridView::previousSlot()
{
    const int count = static_cast<int>(document()->slotList().size());
    // Adding count before taking 1 away keeps the remainder from being negative: with 10 slots,
    // slot 0 leads to 9 % 10 = 9.
    if (count > 0)
        goToSlot(currentSlot() < 0 ? count - 1 : (currentSlot() + count - 1) % count);
}

void GridView::toggleBlock()
{
    // Asked before the toggle, to tell in a refusal whether a block was to be taken away or
    // placed.
    const bool taking = document()->square(m_cursor) == lexorin32::Block;
    if (!document()->toggleBlock(m_cursor))
        emit refused(taking ? tr("A locked entry keeps its squares: unlock it to take away a "
                                 "block at its ends.")
                            : tr("A locked entry keeps its squares: unlock it to place a block "
                                 "there."));
}

void GridView::clearSelection()
{
    std::vector<SquareChange> changes;
    for (const int q : selectedSquares()) {
        const char c = document()->square(q);
        // Locked squares are left out rather than refused, so the rest of a selection is still
        // cleared. All of it goes to the document in one call.
        if (c != lexorin32::Block && c != lexorin32::Empty && !document()->isLockedSquare(q))
            changes.push_back({q, lexorin32::Empty});
    }
    document()->changeSquares(changes, tr("Clear"));
}

int GridView::stepAlong(int square, int step) const
{
    const int width = document()->width(), height = document()->height();
    int row = square / width, column = square % width;
    (m_across ? column : row) += step;
    // Row and column are checked apart, so a step never runs on into the next line: with 15
    // columns, one step across from square 14 makes column 15 and gives -1, not square 15. A block
    // ends the run in the same way.
    if (row < 0 || column < 0 || row >= height || column >= width)
        return -1;
    const int next = row * width + column;
    return document()->square(next) == lexorin32::Block ? -1 : next;
}

void GridView::typeLetter(char letter)
{
    if (document()->square(m_cursor) == lexorin32::Block) {
        emit refused(tr("The square is a block: press . to take it away."));
        return;
    }
    if (!document()->changeSquares({{m_cursor, letter}}, tr("Typing"))) {
        emit refused(tr("The entry is locked: unlock it to change its letters."));
        return;
    }
    // At the end of an entry the cursor stays on its last square, where another letter replaces
    // the one just typed.
    if (const int next = stepAlong(m_cursor, 1); next >= 0)
        setCursor(next, m_across);
}

void GridView::backspace()
{
    // On an empty square the letter before it goes, as a typing mistake
    // does; a letter here goes, and the cursor moves back.
    int square = m_cursor;
    // A block counts as empty, so Backspace on it goes for the square before it.
    const bool emptyHere = document()->square(square) == lexorin32::Empty ||
                           document()->square(square) == lexorin32::Block;
    if (emptyHere) {
        square = stepAlong(square, -1);
        if (square < 0)
            return;
        // The cursor moves before the letter goes, so it has moved even if the square turns out to
        // be locked. In C, A, blank with the cursor on the blank, one Backspace clears A and stays
        // there; the next clears C.
        setCursor(square, m_across);
        if (document()->square(square) == lexorin32::Empty)
            return;
    }
    if (!document()->changeSquares({{square, lexorin32::Empty}}, tr("Typing"))) {
        emit refused(tr("The entry is locked: unlock it to change its letters."));
        return;
    }
    if (!emptyHere)
        if (const int back = stepAlong(square, -1); back >= 0)
            setCursor(back, m_across);
}

void GridView::move(int dRow, int dColumn, bool extend)
{
    const int width = document()->width(), height = document()->height();
    const int row = std::clamp(m_cursor / width + dRow, 0, height - 1);
    const int column = std::clamp(m_cursor % width + dColumn, 0, width - 1);
    const int square = row * width + column;
    if (!extend) {
        // The direction follows the arrow, even at an edge where the clamped square stays the
        // same: Left and Right give across, Up and Down give down.
        setCursor(square, dColumn != 0);
        return;
    }
    // The rectangle from where the selection began to the new cursor.
    const int anchor = m_anchor;
    // Moving the current index calls currentChanged at once, which would put the anchor on the new
    // square. The flag holds it, so repeated Shift+arrow presses grow from one corner. NoUpdate
    // leaves the selecting to the rectangle below.
    m_extending = true;
    selectionModel()->setCurrentIndex(m_model->indexOf(square), QItemSelectionModel::NoUpdate);
    m_extending = false;
    const QModelIndex from = m_model->indexOf(anchor), to = m_model->indexOf(square);
    // The corners are sorted because the cursor may lie on any side of the anchor: from row 2,
    // column 3 to row 0, column 5 selects rows 0 to 2 and columns 3 to 5.
    const QItemSelection rectangle(
        m_model->index(std::min(from.row(), to.row()), std::min(from.column(), to.column())),
        m_model->index(std::max(from.row(), to.row()), std::max(from.column(), to.column())));
    selectionModel()->select(rectangle, QItemSelectionModel::ClearAndSelect);
    scrollTo(to);
}

void GridView::keyPressEvent(QKeyEvent* event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    // Tab goes from entry to entry: Ctrl+Tab, and Ctrl+Shift+Tab back, leave
    // the grid for the window's other controls. (The item view's own focus
    // step would turn them into Tab.)
    if ((event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) &&
        (modifiers & Qt::ControlModifier)) {
        QWidget::focusNextPrevChild(event->key() == Qt::Key_Tab &&
                                    !(modifiers & Qt::ShiftModifier));
        event->accept();
        return;
    }
    // Combinations with Ctrl, Alt or Meta are not typing and go to the table view; Shift passes,
    // for capitals and for extending the selection.
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        QTableView::keyPressEvent(event);
        return;
    }
    const bool shift = modifiers & Qt::ShiftModifier;
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        move(event->key() == Qt::Key_Up     ? -1
             : event->key() == Qt::Key_Down ? 1
                                            : 0,
             event->key() == Qt::Key_Left    ? -1
             : event->key() == Qt::Key_Right ? 1
                                             : 0,
             shift);
        break;
    case Qt::Key_Tab:
        nextSlot();
        break;
    case Qt::Key_Backtab:
        previousSlot();
        break;
    case Qt::Key_Space:
        switchDirection();
        break;
    case Qt::Key_Period:
        toggleBlock();
        break;
    case Qt::Key_Backspace:
        backspace();
        break;
    case Qt::Key_Delete:
        clearSelection();
        break;
    default:
        if (const char letter = squareLetter(event->text())) {
            typeLetter(letter);
            break;
        }
        QTableView::keyPressEvent(event);
        return;
    }
    event->accept();
}

void GridView::mousePressEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    if (!index.isValid()) {
        QTableView::mousePressEvent(event);
        return;
    }
    const int square = m_model->squareOf(index);
    if (event->button() == Qt::RightButton) {
        // toggleBlock works on m_cursor, so the clicked square has to become the cursor first.
        setCursor(square, m_across);
        toggleBlock();
        event->accept();
        return;
    }
    // A click on the cursor's square turns the direction, as Space does.
    if (event->button() == Qt::LeftButton && square == m_cursor && !event->modifiers()) {
        switchDirection();
        QTableView::mousePressEvent(event);
        return;
    }
    QTableView::mousePressEvent(event);
}

void GridView::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    // Both setCursor and the table view's own mouse handling end here, which keeps m_cursor in
    // step with the current cell. An invalid index leaves it as it was.
    if (current.isValid())
        m_cursor = m_model->squareOf(current);
    // A selection grows from where the cursor was last put.
    if (!m_extending)
        m_anchor = m_cursor;
    viewport()->update();
    emit cursorChanged();
}
