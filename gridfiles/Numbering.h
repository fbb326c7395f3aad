// The numbers of a grid's squares and the order of its clues, for the file
// formats. The slots themselves are lexorin32's numberedSlots (Slots.h),
// which refuses no grid.
#pragma once

#include "grid/Grid.h"
#include "grid/Slots.h"

#include <vector>

namespace gridfiles {

using lexorin32::numberedSlots;

// The number each square shows, 0 for none, in the order of Grid::squares.
std::vector<int> squareNumbers(const lexorin32::Grid& grid);

// The slots in the order of a clue list that mixes both directions (.puz):
// by number, the across slot of a number before its down slot.
std::vector<lexorin32::Slot> slotsInNumberOrder(const lexorin32::Grid& grid);

} // namespace gridfiles
