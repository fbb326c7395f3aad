// Which squares a block placed on one square brings with it, under each
// symmetry a grid may keep.
#pragma once

#include "gridfiles/Puzzle.h"

#include <vector>

using gridfiles::Symmetry;

// Whether the symmetry can be kept by a grid of this shape: a quarter turn
// needs a square grid.
bool symmetryFits(Symmetry symmetry, int width, int height);
// The square itself and the squares the symmetry ties to it, each once,
// ascending. A symmetry that does not fit the shape ties as a half turn,
// the part of it that does.
std::vector<int> symmetricSquares(int square, int width, int height, Symmetry symmetry);
