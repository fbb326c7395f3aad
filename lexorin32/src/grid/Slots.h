// The slots of a grid and their numbers. A slot is a run of two or more
// non-block squares across a row or down a column. Squares in reading order
// take the next number when they start an across or a down slot; a slot is
// named by its number and A or D (1A, 1D).
#pragma once

#include "grid/Grid.h"

#include <array>
#include <string>
#include <variant>
#include <vector>

namespace lexorin32 {

struct Slot
{
    int number = 0;
    bool across = true;
    // The squares, first to last, as indexes into Grid::squares.
    std::vector<int> squares;

    std::string name() const { return std::to_string(number) + (across ? "A" : "D"); }
    int length() const { return static_cast<int>(squares.size()); }
};

// The slots, across ones in number order then down ones; or why the grid is
// refused: a run of more than 32 squares, an empty square in no slot, no slot.
std::variant<std::vector<Slot>, GridError> findSlots(const Grid& grid);

// Whether every square of the slot holds a letter: the slot is given, its
// entry fixed.
bool isGiven(const Grid& grid, const Slot& slot);

// The same slots of any grid, refusing nothing: for the files of a grid that
// is still being drawn.
std::vector<Slot> numberedSlots(const Grid& grid);

// Where a square lies in a slot: the slot's place in the list and the
// square's position in it; slot -1 when no slot runs that way through it.
struct SlotSquare
{
    int slot = -1;
    int position = 0;
};

// For each square, where it lies in the across ([0]) and the down ([1]) slot
// through it.
std::vector<std::array<SlotSquare, 2>> slotsThrough(const Grid& grid,
                                                    const std::vector<Slot>& slots);

} // namespace lexorin32
