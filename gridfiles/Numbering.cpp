#include "Numbering.h"

#include <algorithm>

namespace gridfiles {

using lexorin32::Grid;
using lexorin32::Slot;

std::vector<Slot> numberedSlots(const Grid& grid)
{
    const auto open = [&](int row, int column) {
        return row >= 0 && column >= 0 && row < grid.height && column < grid.width &&
               grid.at(row, column) != lexorin32::Block;
    };
    std::vector<Slot> across, down;
    int number = 0;
    for (int row = 0; row < grid.height; ++row) {
        for (int column = 0; column < grid.width; ++column) {
            if (!open(row, column))
                continue;
            bool numbered = false;
            for (const bool isAcross : {true, false}) {
                const int dr = isAcross ? 0 : 1, dc = isAcross ? 1 : 0;
                if (open(row - dr, column - dc) || !open(row + dr, column + dc))
                    continue;
                if (!numbered)
                    ++number;
                numbered = true;
                Slot slot{number, isAcross, {}};
                for (int r = row, c = column; open(r, c); r += dr, c += dc)
                    slot.squares.push_back(r * grid.width + c);
                (isAcross ? across : down).push_back(std::move(slot));
            }
        }
    }
    across.insert(across.end(), std::make_move_iterator(down.begin()),
                  std::make_move_iterator(down.end()));
    return across;
}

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
        return a.number != b.number ? a.number < b.number : a.across && !b.across;
    });
    return slots;
}

} // namespace gridfiles
