// Prints a puzzle as a setter sends it: a page with the title, the blank grid
// with its numbers and the clues beneath in columns, Across then Down; then
// a page with the solution. The clues' type is made as large as lets them
// fit the page (down to a size still read with ease), so that a 15 x 15
// grid with 80 clues fits one A4 or Letter page; clues that fit no longer
// go on to a page of their own.
#pragma once

#include "grid/Grid.h"
#include "grid/Slots.h"

#include <QString>

#include <vector>

class QPagedPaintDevice;
class QPaintDevice;
class QPainter;
class QRectF;

struct PrintedClue
{
    bool across = true;
    QString text; // "1. clue (5)"
};

struct PrintedPuzzle
{
    QString title;  // "Untitled" when the puzzle has none
    QString byline; // author and copyright, one line
    lexorin32::Grid grid;
    std::vector<lexorin32::Slot> slotList; // for the numbers
    std::vector<PrintedClue> clues;
};

class PuzzlePrinter
{
public:
    explicit PuzzlePrinter(PrintedPuzzle puzzle);

    // Prints every page on the device (a QPrinter, a QPdfWriter). False when
    // the device could not be painted on.
    bool print(QPagedPaintDevice& device) const;
    // How many pages print() makes on this device.
    int pageCount(QPagedPaintDevice& device) const;

private:
    struct Layout;
    Layout layOut(QPaintDevice& device) const;
    void drawGrid(QPainter& painter, const QRectF& area, bool solution) const;

    PrintedPuzzle m_puzzle;
};
