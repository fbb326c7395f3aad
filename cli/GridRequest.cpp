#include "GridRequest.h"

#include "SearchRequest.h"

#include <charconv>
#include <cstdlib>
#include <limits>
#include <string_view>

namespace cli {

namespace {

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
    {"--language", true, For::Both},  {"--main", true, For::Both},
    {"--user", true, For::Both},      {"--min-score", true, For::Both},
    {"--no-names", false, For::Both}, {"--no-multiword", false, For::Both},
    {"--limit", true, For::Grid},     {"--seed", true, For::Fill},
    {"--timeout", true, For::Fill},   {"--output", true, For::Fill},
};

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
    } else if (name == "--min-score") {
        const auto n = number<int>(value);
        if (!n || *n < 0 || *n > 100)
            return "--min-score takes a number from 0 to 100, not '" + value + "'";
        r.minScore = *n;
    } else if (name == "--limit") {
        const auto n = number<std::size_t>(value);
        if (!n)
            return "--limit takes a number from 0 (all) up, not '" + value + "'";
        r.limit = *n;
    } else if (name == "--seed") {
        const auto n = number<std::uint64_t>(value);
        if (!n)
            return "--seed takes a number from 0 up, not '" + value + "'";
        r.seed = *n;
    } else if (name == "--timeout") {
        const auto n = number<double>(value);
        if (!n || !(*n > 0) || *n > 1e6)
            return "--timeout takes seconds, more than 0 and at most 1000000, not '" + value + "'";
        r.timeout = *n;
    } else if (name == "--output") {
        if (value != "text" && value != "ipuz")
            return "--output takes text or ipuz, not '" + value + "'";
        r.output = value == "text" ? GridRequest::Output::Text : GridRequest::Output::Ipuz;
    }
    return std::nullopt;
}

} // namespace

std::variant<GridRequest, std::string> parseGridRequest(Arguments arguments, bool fill)
{
    const std::string command = fill ? "fill" : "grid";
    GridRequest r;
    r.language = environmentLanguage();
    if (!r.language)
        return unknownLanguage(std::getenv("LEXORIN_LANGUAGE")) + " (LEXORIN_LANGUAGE)";
    std::optional<std::string> file;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (optionsEnded || argument.size() < 2 || argument.substr(0, 2) != "--") {
            if (file)
                return "unexpected argument '" + std::string(argument) + "' after the grid file";
            file = std::string(argument);
            continue;
        }
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }
        const std::size_t equals = argument.find('=');
        const std::string_view name = argument.substr(0, equals);
        const Option* option = nullptr;
        for (const Option& o : options)
            if (o.name == name)
                option = &o;
        if (!option)
            return "unknown option '" + std::string(name) + "' (see lexorin-dict --help)";
        if (option->command == (fill ? For::Grid : For::Fill))
            return std::string(name) + " is for " + (fill ? "grid" : "fill") + " only";
        std::string value;
        if (!option->takesValue) {
            if (equals != std::string_view::npos)
                return std::string(name) + " takes no value";
        } else if (equals != std::string_view::npos) {
            value = argument.substr(equals + 1);
        } else if (i + 1 < arguments.size()) {
            value = arguments[++i];
        } else {
            return std::string(name) + " needs a value";
        }
        if (auto refused = apply(r, name, value))
            return *refused;
    }
    if (!file)
        return command + " needs a grid file (- for standard input)";
    r.file = *file;
    return r;
}

} // namespace cli
