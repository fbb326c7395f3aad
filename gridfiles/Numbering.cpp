/*
 * Derives two views of a grid's numbered slots: a number per square, and one clue order for both
 * directions.
 */
#include "Numbering.h"

#include <algorithm>

namespace gridfiles {

using lexorin32::Grid;
using lexorin32::Slot;

std::vector<int> squareNumbers(const Grid& grid)
{
    std::vector<int> numbers(grid.squares.size(), 0);
    for (const Slot& slot : numberedSlots(grid))
        numbers[static_cast<std::size_t>(slot.squares.front())] = slot.number;
    return numbers;
}

std::vector<Slot> slotsInNumberOrder(const Grid& grid)
{
    std::vector<Slot> slots = numberedSlots(grid);
    std::stable_sort(slots.begin(), slots.end(), [](const Slot& a, const Slot& b) {
        // 2 across, 1 down, 1 across come out as 1 across, 1 down, 2 across.
        return a.number != b.number ? a.number < b.number : a.across && !b.across;
    });
    return slots;
}

} // namespace gridfiles
