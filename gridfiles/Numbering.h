// The slots of any grid, numbered as crosswords number them and as
// lexorin32's findSlots does (Slots.h): squares in reading order take the
// next number when they start an across or a down run of two or more
// squares; across slots in number order, then down ones. Unlike findSlots
// this refuses nothing (a run longer than any word, a square in no slot),
// so that the files of a grid still being drawn keep their clues.
#pragma once

#include "grid/Grid.h"
#include "grid/Slots.h"

#include <vector>

namespace gridfiles {

std::vector<lexorin32::Slot> numberedSlots(const lexorin32::Grid& grid);

// The number each square shows, 0 for none, in the order of Grid::squares.
std::vector<int> squareNumbers(const lexorin32::Grid& grid);

// The slots in the order of a clue list that mixes both directions (.puz):
// by number, the across slot of a number before its down slot.
std::vector<lexorin32::Slot> slotsInNumberOrder(const lexorin32::Grid& grid);

} // namespace gridfiles
