// What both grid commands start from: their checked arguments, the grid read
// from its file and a grid session on the words its slots may take.
#pragma once

#include "Commands.h"
#include "GridFile.h"
#include "GridRequest.h"

#include "grid/GridSession.h"

#include <string>
#include <utility>
#include <variant>

namespace cli {

struct GridInput
{
    GridRequest request;
    GridFile file;
    lexorin32::GridSession session;
};

// "no fill: 1A and 3A are both CAT": two slots given one entry.
std::string noEntryTwice(const GridFile& file, std::pair<std::size_t, std::size_t> slots);

// The input, or the message that refuses it.
std::variant<GridInput, std::string> readGridInput(Arguments arguments, bool fill);

} // namespace cli
