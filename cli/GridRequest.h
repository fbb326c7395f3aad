// The arguments of `grid` and `fill`, checked: the grid file and the options
// each command takes. Options may come before or after the file, as
// `--name VALUE` or `--name=VALUE`; `--` ends them (for a file named --x).
#pragma once

#include "Commands.h"
#include "Languages.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace cli {

struct GridRequest
{
    enum class Output
    {
        AsInput,
        Text,
        Ipuz
    };
    std::string file; // "-" for standard input
    std::optional<std::string> mainFile, userFile;
    // --language, else LEXORIN_LANGUAGE: whose dictionaries.
    const Language* language = &english();
    int minScore = 0;
    bool noNames = false, noMultiword = false;
    // Offensive entries are left out of grids unless asked for: a published
    // grid would not carry them.
    bool allowOffensive = false;
    std::size_t limit = 20; // grid: candidates shown a slot, 0 for all
    std::uint64_t seed = 0; // fill
    double timeout = 60;    // fill, seconds
    std::size_t jobs = 0;   // fill: the most threads, 0 for one per usable processor
    Output output = Output::AsInput;
};

// The request, or the one-line reason why the arguments are refused. `fill`
// tells which command's options are allowed.
std::variant<GridRequest, std::string> parseGridRequest(Arguments arguments, bool fill);

} // namespace cli
