// The grid as the constructor edits it: a table of squares with a cursor
// and a direction. A typed letter fills the square and moves on, Backspace
// clears and moves back, arrows move (and turn the direction their way),
// Shift with an arrow or a drag selects; a right click puts or takes away a
// block. The slot through the cursor in the direction is the current one.
// The squares are as large as the view has room for, the grid centred in it,
// down to a size whose letters still read (a larger grid scrolls); zoomed in
// or out, they keep the size chosen until fitted again.
#pragma once

#include "GridModel.h"

#include <QTableView>

#include <vector>

class GridView : public QTableView
{
    Q_OBJECT

public:
    explicit GridView(GridModel* model, QWidget* parent = nullptr);

    GridModel* gridModel() const { return m_model; }
    GridDocument* document() const { return m_model->document(); }

    int cursorSquare() const { return m_cursor; }
    bool across() const { return m_across; }
    // The slot through the cursor in the direction, or the other way when
    // there is none that way; -1 when the square is in no slot.
    int currentSlot() const;
    // The selected squares, in reading order; the cursor's when nothing more
    // is selected.
    std::vector<int> selectedSquares() const;

    void setCursor(int square, bool across);
    // Puts the cursor on the first square of the slot, in its direction.
    void goToSlot(int slot);
    // To the cursor on the first square of the first slot (1A when there is one).
    void goToStart();
    // A size of the user's choosing, kept as the view changes size.
    void setSquareSize(int pixels);
    // As large as the view has room for.
    void fitSquares();
    bool fitsSquares() const { return m_fit; }
    // The size the squares are drawn at.
    int squareSize() const { return m_shownSize; }
    // The sizes a zoom may choose.
    static constexpr int SmallestSquare = 12, LargestSquare = 160;

public slots:
    void zoomIn();
    void zoomOut();
    void switchDirection();
    void nextSlot();
    void previousSlot();
    void toggleBlock();
    // Clears the letters of the selected squares (those of locked slots stay).
    void clearSelection();

signals:
    void cursorChanged();
    // An edit was refused: the squares belong to a locked slot.
    void refused(const QString& why);
    // The user zoomed in, out or to fit.
    void zoomed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    void typeLetter(char letter);
    void backspace();
    // One square that way; with `extend`, the selection grows to it.
    void move(int dRow, int dColumn, bool extend);
    // The next square along the direction, or -1 at a block or the edge.
    int stepAlong(int square, int step) const;
    // The squares' size, and the margins that centre the grid.
    void layOut();
    // The smallest squares a fit makes, whose letters and numbers still read.
    int smallestFit() const;

    GridModel* m_model;
    int m_cursor = 0;
    int m_anchor = 0; // where a selection by Shift and the arrows begins
    bool m_extending = false;
    bool m_across = true;
    bool m_fit = true;
    int m_chosenSize = 32; // when not fitted
    int m_shownSize = 32;
};
