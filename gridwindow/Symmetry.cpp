/*
 * Works out by row and column arithmetic which squares mirror or turn into one another, the
 * squares being numbered row by row from 0. The shape check comes first, so the switch meets a
 * quarter turn only on a square grid.
 */
#include "Symmetry.h"

#include <algorithm>

bool symmetryFits(Symmetry symmetry, int width, int height)
{
    return symmetry != Symmetry::Rotate90 || width == height;
}

std::vector<int> symmetricSquares(int square, int width, int height, Symmetry symmetry)
{
    if (!symmetryFits(symmetry, width, height))
        symmetry = Symmetry::Rotate180;
    const int row = square / width, column = square % width;
    const auto at = [width](int r, int c) { return r * width + c; };
    const int lastRow = height - 1, lastColumn = width - 1;
    std::vector<int> squares{square};
    switch (symmetry) {
    case Symmetry::None:
        break;
    case Symmetry::Rotate180:
        squares.push_back(at(lastRow - row, lastColumn - column));
        break;
    case Symmetry::LeftRight:
        squares.push_back(at(row, lastColumn - column));
        break;
    case Symmetry::TopBottom:
        squares.push_back(at(lastRow - row, column));
        break;
    case Symmetry::BothMirrors:
        squares.push_back(at(row, lastColumn - column));
        squares.push_back(at(lastRow - row, column));
        squares.push_back(at(lastRow - row, lastColumn - column));
        break;
    // In a 5 by 5 grid square 1 is (0, 1): the turns give (1, 4), (4, 3) and (3, 0), that is 9, 23
    // and 15, returned as 1, 9, 15, 23.
    case Symmetry::Rotate90:
        // Square grids only: a quarter turn takes (r, c) to (c, n - 1 - r).
        squares.push_back(at(column, lastColumn - row));
        squares.push_back(at(lastRow - row, lastColumn - column));
        squares.push_back(at(lastColumn - column, row));
        break;
    }
    // Images coincide on an axis or at the centre: square 4 of a 3 by 3 grid is its own half turn.
    // unique() drops only neighbours, hence the sort before it.
    std::sort(squares.begin(), squares.end());
    squares.erase(std::unique(squares.begin(), squares.end()), squares.end());
    return squares;
}
