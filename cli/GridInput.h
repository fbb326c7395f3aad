// What both grid commands start from: their checked arguments, the grid read
// from its file and the words its slots may take.
#pragma once

#include "Commands.h"
#include "GridFile.h"
#include "GridRequest.h"

#include "grid/WordIndex.h"

#include <string>
#include <variant>

namespace cli {

struct GridInput
{
    GridRequest request;
    GridFile file;
    lexorin32::WordIndex words;
};

// The input, or the message that refuses it.
std::variant<GridInput, std::string> readGridInput(Arguments arguments, bool fill);

} // namespace cli
