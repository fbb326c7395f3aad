// The grid as text, read and written here.
//
// One line a row, all rows the same number of squares: `#` a block, `.` or
// `?` an empty square, a letter (either case) a given square. Blank lines are
// ignored, a line may end in CR LF. At most 64 rows of at most 64 squares.
// Written back with `#`, `.` and capitals, one row a line.
#pragma once

#include "grid/Grid.h"

#include <string>
#include <string_view>
#include <variant>

namespace lexorin32 {

// The grid, or where and why the text is no grid. The squares are not yet
// checked as slots (findSlots does that).
std::variant<Grid, GridError> readGridText(std::string_view text);

std::string gridText(const Grid& grid);

} // namespace lexorin32
