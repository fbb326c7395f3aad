// How every command's arguments are split: options anywhere, as "--name VALUE"
// or "--name=VALUE", a flag with no value, "--" ending the options; the rest
// in their order.
#pragma once

#include "Commands.h"

#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace cli {

struct GivenOption
{
    std::string name;
    std::string value; // empty for a flag
};

struct ScannedArguments
{
    std::vector<std::string> positional;
    std::vector<GivenOption> options;
};

enum class OptionKind
{
    Unknown,
    Flag,
    Valued,
};

// The arguments split, or the message for the first one refused: an unknown
// option, a value given to a flag, a value missing.
std::variant<ScannedArguments, std::string>
scanArguments(Arguments arguments, const std::function<OptionKind(std::string_view)>& kindOf);

} // namespace cli
