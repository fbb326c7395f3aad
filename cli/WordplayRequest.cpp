/*
 * Turns the arguments of solve, hidden and sounds into one WordplayRequest, or into the message
 * that refuses them. A single table of options drives the work: it tells the scan which options
 * take a value, which commands accept each one, and whether its value is read here or by
 * applySearchOption. Defaults are set first, then the options are applied with the language ahead
 * of the rest, and last the positional arguments become the text.
 */
#include "WordplayRequest.h"

#include "Messages.h"
#include "OptionScan.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <string_view>

namespace cli {

namespace {

// The command's place in a mask of commands. By the order of `names`, solve is 1, hidden 2 and
// sounds 4, so All is 7.
constexpr unsigned bit(Wordplay command)
{
    return 1u << static_cast<unsigned>(command);
}
constexpr unsigned All = bit(Wordplay::Solve) | bit(Wordplay::Hidden) | bit(Wordplay::Sounds);

struct Option
{
    std::string_view name;
    unsigned commands;
    bool takesValue = true;
    bool ownValue = false; // read here rather than as search reads it
};

// An option absent from this table is reported to the scan as unknown. One marked ownValue also
// needs a branch in applyOwn, which passes over names it does not handle without a message.
constexpr Option options[] = {
    {"--language", All},
    {"--main", All},
    {"--user", All},
    {"--min-score", All},
    {"--no-names", All, false},
    {"--no-multiword", All, false},
    {"--no-offensive", All, false},
    {"--show-score", All, false},
    {"--limit", All, true, false},
    {"--show-vars", bit(Wordplay::Solve), false, true},
    {"--timeout", bit(Wordplay::Solve), true, true},
    {"--min-length", bit(Wordplay::Hidden)},
    {"--reversed", bit(Wordplay::Hidden), false, true},
    {"--rhymes", bit(Wordplay::Sounds), false, true},
    {"--pronunciations", bit(Wordplay::Sounds), true, true},
};

const Option* findOption(std::string_view name)
{
    for (const Option& o : options)
        if (o.name == name)
            return &o;
    return nullptr;
}

// Indexed by the value of Wordplay and by bit number in commandsOf, so the order must follow the
// enumeration.
constexpr std::string_view names[] = {"solve", "hidden", "sounds"};

std::string_view nameOf(Wordplay command)
{
    return names[static_cast<std::size_t>(command)];
}

// The commands an option is for, for the message when another is given it.
std::string commandsOf(unsigned commands)
{
    // Joins the names in the mask's bit order: 6 gives "hidden and sounds".
    std::string text;
    for (std::size_t i = 0; i < std::size(names); ++i)
        if (commands & (1u << i))
            text += (text.empty() ? "" : " and ") + std::string(names[i]);
    return text;
}

// Stores an option that the wordplay commands read themselves.
std::optional<std::string> applyOwn(WordplayRequest& r, std::string_view name,
                                    const std::string& value)
{
    if (name == "--show-vars") {
        r.showVariables = true;
    } else if (name == "--timeout") {
        double seconds = 0;
        const auto [end, error] =
            std::from_chars(value.data(), value.data() + value.size(), seconds);
        // The whole value must be a number, so "5s" is refused because parsing stops before the s.
        // Writing !(seconds > 0) rather than seconds <= 0 also refuses NaN, which from_chars
        // accepts; infinity fails the upper bound.
        if (error != std::errc() || end != value.data() + value.size() || !(seconds > 0) ||
            seconds > 1e6)
            return "--timeout takes seconds, more than 0 and at most 1000000, not '" +
                   shown(value) + "'";
        r.timeout = seconds;
    } else if (name == "--reversed") {
        r.reversed = true;
    } else if (name == "--rhymes") {
        r.rhymes = true;
    } else if (name == "--pronunciations") {
        r.pronunciationsFile = value;
    }
    return std::nullopt;
}

// solve's --limit: 0 asks for every answer.
std::optional<std::string> applyAnswers(WordplayRequest& r, const std::string& value)
{
    std::size_t n = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), n);
    // Parsing into an unsigned type refuses "-1", and a number too large for size_t comes back as
    // an error rather than wrapping.
    if (error != std::errc() || end != value.data() + value.size())
        return "--limit takes a number from 0 (all) up, not '" + shown(value) + "'";
    r.answers = n;
    return std::nullopt;
}

} // namespace

std::variant<WordplayRequest, std::string> parseWordplayRequest(Wordplay command,
                                                                Arguments arguments)
{
    const std::string name(nameOf(command));
    auto scanned = scanArguments(arguments, [](std::string_view option) {
        const Option* o = findOption(option);
        return !o ? OptionKind::Unknown : o->takesValue ? OptionKind::Valued : OptionKind::Flag;
    });
    if (const auto* refused = std::get_if<std::string>(&scanned))
        return *refused;
    auto& [positional, given] = std::get<ScannedArguments>(scanned);

    WordplayRequest r;
    // Set before the options are applied, so that --min-length can replace it.
    if (command == Wordplay::Hidden)
        r.search.minLength = 4;
    // The starting language, checked before any option is applied: an unknown one in the
    // environment is refused even when --language is given.
    r.search.language = environmentLanguage();
    if (!r.search.language)
        return unknownLanguage(std::getenv("LEXORIN_LANGUAGE")) + " (LEXORIN_LANGUAGE)";
    r.search.folding = r.search.language->folding;
    // The language first: it decides how the other options' letters fold.
    std::stable_partition(given.begin(), given.end(),
                          [](const GivenOption& g) { return g.name == "--language"; });
    // The partition keeps the given order within each group, so of a repeated option read here the
    // last one wins: --timeout 5 --timeout 9 leaves 9.
    for (const auto& [option, value] : given) {
        // Not tested for null: this relies on the scan having refused the names it was told are
        // unknown.
        const Option* o = findOption(option);
        if ((o->commands & bit(command)) == 0)
            return option + " is for " + commandsOf(o->commands) + " only";
        // --limit is shared by all three commands but means something else to solve, so it is
        // picked out by command: solve sets `answers`, while hidden and sounds pass it on to the
        // search options.
        const auto refused = o->ownValue ? applyOwn(r, option, value)
                             : option == "--limit" && command == Wordplay::Solve
                                 ? applyAnswers(r, value)
                                 : applySearchOption(r.search, option, value);
        if (refused)
            return *refused;
    }

    const char* what = command == Wordplay::Solve    ? "equations"
                       : command == Wordplay::Hidden ? "a phrase"
                                                     : "a word";
    if (positional.empty())
        return name + " needs " + what;
    // A phrase may come unquoted: its arguments are joined by single spaces, so three arguments
    // make one text with two spaces.
    if (command == Wordplay::Hidden) {
        for (std::size_t i = 0; i < positional.size(); ++i)
            r.text += (i > 0 ? " " : "") + positional[i];
    } else if (positional.size() > 1) {
        return "unexpected argument '" + shown(positional[1]) + "' after the " +
               (command == Wordplay::Solve ? "equations" : "word");
    } else {
        r.text = positional.front();
    }
    return r;
}

} // namespace cli
