/*
 * Splits a command's arguments in one pass, left to right, into positional ones and options,
 * asking the caller's kindOf which names exist and which take a value. The first refusal ends the
 * scan, and its message is returned in place of the result.
 */
#include "OptionScan.h"

#include "Messages.h"

namespace cli {

std::variant<ScannedArguments, std::string>
scanArguments(Arguments arguments, const std::function<OptionKind(std::string_view)>& kindOf)
{
    ScannedArguments scanned;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (optionsEnded || argument.size() < 2 || argument.substr(0, 2) != "--") {
            scanned.positional.emplace_back(argument);
            continue;
        }
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }
        const std::size_t equals = argument.find('=');
        const std::string_view name = argument.substr(0, equals);
        const OptionKind kind = kindOf(name);
        if (kind == OptionKind::Unknown)
            return unknownOption(name);
        std::string value;
        if (kind == OptionKind::Flag) {
            if (equals != std::string_view::npos)
                return std::string(name) + " takes no value";
        } else if (equals != std::string_view::npos) {
            value = argument.substr(equals + 1);
        } else if (i + 1 < arguments.size()) {
            // Taken whatever it looks like: --contain --limit gives --contain the value "--limit".
            // The increment keeps the value from being scanned again as an argument.
            value = arguments[++i];
        } else {
            return std::string(name) + " needs a value";
        }
        scanned.options.push_back({std::string(name), std::move(value)});
    }
    return scanned;
}

} // namespace cli
