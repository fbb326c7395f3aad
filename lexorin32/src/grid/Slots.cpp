/*
 * Turns a grid into its list of slots and maps squares back to them. numberedSlots scans the
 * squares in reading order and collects the runs; findSlots builds on it and adds the checks that
 * can refuse a grid. slotsThrough inverts such a list, so its results refer to slots by their
 * place in the list and hold only while that order is kept.
 */
#include "grid/Slots.h"

#include "matching/Word.h"

namespace lexorin32 {

std::vector<Slot> numberedSlots(const Grid& grid)
{
    // Squares outside the grid count as closed, so runs at the edges start and end as they do at a
    // block.
    const auto open = [&](int row, int column) {
        return row >= 0 && column >= 0 && row < grid.height && column < grid.width &&
               grid.at(row, column) != Block;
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
                // A run starts where the square before it is closed and the one after it is open;
                // the second test drops runs of one square.
                if (open(row - dr, column - dc) || !open(row + dr, column + dc))
                    continue;
                // A square that starts both an across and a down slot raises the number once, so
                // both get the same one, such as 1A and 1D.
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

std::variant<std::vector<Slot>, GridError> findSlots(const Grid& grid)
{
    std::vector<Slot> slots = numberedSlots(grid);
    // The first run too long, in reading order (across before down).
    const Slot* tooLong = nullptr;
    // The strict comparison keeps the earlier slot on a tie, which is the across one because those
    // come first in the list.
    for (const Slot& slot : slots)
        if (slot.squares.size() > MaxWordLength &&
            (!tooLong || slot.squares.front() < tooLong->squares.front()))
            tooLong = &slot;
    if (tooLong) {
        const int first = tooLong->squares.front();
        // Rows and columns are reported from 1: in a grid 15 wide, index 32 gives row 32 / 15 + 1
        // = 3 and column 32 % 15 + 1 = 3.
        return GridError{first / grid.width + 1, first % grid.width + 1,
                         std::string(tooLong->across ? "an across" : "a down") + " run of " +
                             std::to_string(tooLong->squares.size()) + " squares, more than " +
                             std::to_string(MaxWordLength)};
    }
    std::vector<bool> inSlot(grid.squares.size(), false);
    for (const Slot& slot : slots)
        for (const int q : slot.squares)
            inSlot[static_cast<std::size_t>(q)] = true;
    // Only empty squares are refused; a lone letter between blocks passes.
    for (std::size_t i = 0; i < grid.squares.size(); ++i)
        if (grid.squares[i] == Empty && !inSlot[i])
            return GridError{static_cast<int>(i) / grid.width + 1,
                             static_cast<int>(i) % grid.width + 1,
                             "an empty square in no slot (no run of two or more squares)"};
    if (slots.empty())
        return GridError{1, 1, "no slot: the grid has no run of two or more squares"};
    return slots;
}

bool isGiven(const Grid& grid, const Slot& slot)
{
    for (const int q : slot.squares)
        if (!isCapital(grid.squares[static_cast<std::size_t>(q)]))
            return false;
    return true;
}

std::vector<std::array<SlotSquare, 2>> slotsThrough(const Grid& grid,
                                                    const std::vector<Slot>& slots)
{
    // Every pair starts with slot -1, which stays where no slot runs that way.
    std::vector<std::array<SlotSquare, 2>> through(grid.squares.size());
    for (std::size_t i = 0; i < slots.size(); ++i)
        for (int p = 0; p < slots[i].length(); ++p)
            through[static_cast<std::size_t>(slots[i].squares[static_cast<std::size_t>(p)])]
                   [slots[i].across ? 0 : 1] = {static_cast<int>(i), p};
    return through;
}

} // namespace lexorin32
