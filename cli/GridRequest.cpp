/*
 * Turns the arguments of both grid commands into one GridRequest, starting from its defaults and
 * overwriting what is given. The options table tells the scan which names take a value and tells
 * parseGridRequest which command may use them; apply then checks and stores each value by name. A
 * new option therefore needs a table row and a branch in apply: with the row alone it would be
 * accepted and have no effect.
 */
#include "GridRequest.h"

#include "Messages.h"
#include "OptionScan.h"
#include "SearchRequest.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <limits>
#include <string_view>

namespace cli {

namespace {

// The command an option belongs to; Both is never refused by the command check.
enum class For
{
    Both,
    Grid,
    Fill
};

struct Option
{
    std::string_view name;
    bool takesValue;
    For command;
};

constexpr Option options[] = {
    {"--language", true, For::Both},
    {"--main", true, For::Both},
    {"--user", true, For::Both},
    {"--min-score", true, For::Both},
    {"--no-names", false, For::Both},
    {"--no-multiword", false, For::Both},
    {"--allow-offensive", false, For::Both},
    {"--limit", true, For::Grid},
    {"--seed", true, For::Fill},
    {"--timeout", true, For::Fill},
    {"--output", true, For::Fill},
    {"--jobs", true, For::Fill},
};

// Names are compared whole, so a shortened option is not found. The pointer is into the constant
// table and stays valid.
const Option* findOption(std::string_view name)
{
    for (const Option& o : options)
        if (o.name == name)
            return &o;
    return nullptr;
}

// Accepts text only if all of it is the number: "12x" stops before the x and is refused, as are an
// empty text, a leading plus sign and a value too large for Number. An unsigned Number also
// refuses "-1".
template <typename Number> std::optional<Number> number(std::string_view text)
{
    Number n{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return n;
}

// Stores one option's value; the reason when the value is refused.
std::optional<std::string> apply(GridRequest& r, std::string_view name, const std::string& value)
{
    if (name == "--language") {
        r.language = findLanguage(value);
        if (!r.language)
            return unknownLanguage(value);
    } else if (name == "--main") {
        r.mainFile = value;
    } else if (name == "--user") {
        r.userFile = value;
    } else if (name == "--no-names") {
        r.noNames = true;
    } else if (name == "--no-multiword") {
        r.noMultiword = true;
    } else if (name == "--allow-offensive") {
        r.allowOffensive = true;
    } else if (name == "--min-score") {
        // Parsed as a signed int, so "-5" is read as a number and then refused by the range check.
        const auto n = number<int>(value);
        if (!n || *n < 0 || *n > 100)
            return "--min-score takes a number from 0 to 100, not '" + shown(value) + "'";
        r.minScore = *n;
    } else if (name == "--limit") {
        const auto n = number<std::size_t>(value);
        if (!n)
            return "--limit takes a number from 0 (all) up, not '" + shown(value) + "'";
        r.limit = *n;
    } else if (name == "--seed") {
        const auto n = number<std::uint64_t>(value);
        if (!n)
            return "--seed takes a number from 0 up, not '" + shown(value) + "'";
        r.seed = *n;
    } else if (name == "--timeout") {
        // Written as !(n > 0) rather than n <= 0 so that "nan", which from_chars accepts, is
        // refused too; "inf" fails the upper bound.
        const auto n = number<double>(value);
        if (!n || !(*n > 0) || *n > 1e6)
            return "--timeout takes seconds, more than 0 and at most 1000000, not '" +
                   shown(value) + "'";
        r.timeout = *n;
    } else if (name == "--jobs") {
        // Zero is refused here because in the request it means that no number was given and the
        // default applies.
        const auto n = number<std::size_t>(value);
        if (!n || *n == 0)
            return "--jobs takes a number of threads from 1 up, not '" + shown(value) + "'";
        r.jobs = *n;
    } else if (name == "--output") {
        // Only these two values pass, so the choice below needs no third case. AsInput cannot be
        // asked for by name; it is what remains without the option.
        if (value != "text" && value != "ipuz")
            return "--output takes text or ipuz, not '" + shown(value) + "'";
        r.output = value == "text" ? GridRequest::Output::Text : GridRequest::Output::Ipuz;
    }
    return std::nullopt;
}

} // namespace

std::variant<GridRequest, std::string> parseGridRequest(Arguments arguments, bool fill)
{
    const std::string command = fill ? "fill" : "grid";
    GridRequest r;
    const auto scanned = scanArguments(arguments, [](std::string_view name) {
        const Option* option = findOption(name);
        return !option              ? OptionKind::Unknown
               : option->takesValue ? OptionKind::Valued
                                    : OptionKind::Flag;
    });
    if (const auto* refused = std::get_if<std::string>(&scanned))
        return *refused;
    const auto& [positional, given] = std::get<ScannedArguments>(scanned);
    for (const auto& [name, value] : given) {
        // Refuses the options of the other command: for fill, "--limit" is marked Grid and gives
        // "--limit is for grid only". The pointer is used unchecked, which relies on the scan
        // letting through no name that the table lacks.
        if (findOption(name)->command == (fill ? For::Grid : For::Fill))
            return name + " is for " + (fill ? "grid" : "fill") + " only";
        if (auto refused = apply(r, name, value))
            return *refused;
    }
    // The environment's language only when none is given.
    if (std::none_of(given.begin(), given.end(),
                     [](const GivenOption& g) { return g.name == "--language"; })) {
        // Asked for only now, so that a default naming no language does not refuse a command that
        // has its own --language.
        r.language = environmentLanguage();
        if (!r.language)
            return unknownLanguage(std::getenv("LEXORIN_LANGUAGE")) + " (LEXORIN_LANGUAGE)";
    }
    // The count is checked after the options, so a refused option is reported before a missing or
    // surplus file.
    if (positional.size() > 1)
        return "unexpected argument '" + shown(positional[1]) + "' after the grid file";
    if (positional.empty())
        return command + " needs a grid file (- for standard input)";
    r.file = positional.front();
    return r;
}

} // namespace cli
