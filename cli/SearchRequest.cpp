/*
 * Turns the arguments of search into a checked SearchRequest, or into the message that refuses
 * them. A table of options says which modes take each one and whether it has a value; the scan
 * uses it to split the arguments, and the mode check uses it again afterwards. Values are stored
 * one by one, the language before the rest because it sets how letters fold. The length bounds are
 * compared last, when both are final. Other commands can store the same options through
 * applySearchOption.
 */
#include "SearchRequest.h"

#include "DefaultFiles.h"

#include "Messages.h"
#include "OptionScan.h"
#include "format/EntryInfo.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <limits>
#include <string_view>
#include <utility>
#include <vector>

namespace cli {

namespace {

using Mode = SearchRequest::Mode;

struct ModeName
{
    std::string_view name;
    Mode mode;
};

constexpr ModeName modes[] = {{"crosswords", Mode::Crosswords},
                              {"anagrams", Mode::Anagrams},
                              {"inwords", Mode::Inwords},
                              {"phrases", Mode::Phrases}};

// Gives each mode a bit of its own, so that a set of modes fits in one number: crosswords 1,
// anagrams 2, inwords 4, phrases 8, and all of them 15.
constexpr unsigned bit(Mode m)
{
    return 1u << static_cast<unsigned>(m);
}
constexpr unsigned AllModes =
    bit(Mode::Crosswords) | bit(Mode::Anagrams) | bit(Mode::Inwords) | bit(Mode::Phrases);

// One row of the option table. takesValue defaults to true, so only the flags spell it out.
// modesText may stay empty for an option of all modes, as its mode check can't fail.
struct Option
{
    std::string_view name;
    unsigned modes;
    std::string_view modesText; // for the message when a mode lacks it
    bool takesValue = true;
};

// A new option needs a row here and a branch in apply: without the row the scan refuses it,
// without the branch its value is dropped silently.
constexpr Option options[] = {
    {"--language", AllModes, ""},
    {"--main", AllModes, ""},
    {"--user", AllModes, ""},
    {"--min-length", AllModes, ""},
    {"--max-length", AllModes, ""},
    {"--pattern", bit(Mode::Anagrams) | bit(Mode::Inwords), "anagrams and inwords"},
    {"--max-words", bit(Mode::Phrases), "phrases"},
    {"--contain", bit(Mode::Phrases), "phrases"},
    {"--limit", AllModes, ""},
    {"--sort", AllModes, ""},
    {"--min-score", AllModes, ""},
    {"--show-score", AllModes, "", false},
    {"--no-names", AllModes, "", false},
    {"--no-multiword", AllModes, "", false},
    {"--no-offensive", AllModes, "", false},
};

const Option* findOption(std::string_view name)
{
    for (const Option& o : options)
        if (o.name == name)
            return &o;
    return nullptr;
}

// Accepts plain decimal digits only. from_chars takes no blank or sign before an unsigned number,
// reports an empty text or an overflow as an error, and stops at the first other character, so 12x
// is refused because the end isn't reached.
std::optional<std::size_t> number(std::string_view text, std::size_t least, std::size_t most)
{
    std::size_t n = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (error != std::errc() || end != text.data() + text.size() || n < least || n > most)
        return std::nullopt;
    return n;
}

} // namespace

std::string unknownLanguage(std::string_view code)
{
    return "unknown language '" + shown(code) + "': the installed ones are " +
           codesOf(installedLanguages());
}

namespace {

// Stores one option's value; the reason when the value is refused.
std::optional<std::string> apply(SearchRequest& r, std::string_view name, const std::string& value)
{
    // Shared by the options that count from 1. The target is written only once the number is
    // accepted, so a refusal leaves the old value in place.
    const auto length = [&](std::size_t& into, std::size_t most) -> std::optional<std::string> {
        const auto n = number(value, 1, most);
        if (!n)
            return std::string(name) + " takes a number from 1 to " + std::to_string(most) +
                   ", not '" + shown(value) + "'";
        into = *n;
        return std::nullopt;
    };
    if (name == "--language") {
        // An unknown code leaves the language null, so a request must not be used after a refusal.
        r.language = findLanguage(value);
        if (!r.language)
            return unknownLanguage(value);
        r.folding = r.language->folding;
    } else if (name == "--main")
        r.mainFile = value;
    else if (name == "--user")
        r.userFile = value;
    else if (name == "--min-length")
        return length(r.minLength, 32);
    else if (name == "--max-length")
        return length(r.maxLength, 32);
    else if (name == "--max-words")
        return length(r.maxWords, 32);
    else if (name == "--limit") {
        r.limit = number(value, 1, std::numeric_limits<std::size_t>::max());
        if (!r.limit)
            return "--limit takes a number from 1 up, not '" + shown(value) + "'";
    } else if (name == "--pattern") {
        r.pattern = value;
    } else if (name == "--sort") {
        if (value == "alpha")
            r.order = SearchRequest::Order::Alphabetical;
        else if (value == "score")
            r.order = SearchRequest::Order::Score;
        else
            return "--sort takes alpha or score, not '" + shown(value) + "'";
    } else if (name == "--min-score") {
        // The range is checked before the value is narrowed to a byte. The message writes 100 out
        // by hand and has to follow MaxScore.
        const auto n = number(value, 0, lexorin32::MaxScore);
        if (!n)
            return "--min-score takes a number from 0 to 100, not '" + shown(value) + "'";
        r.minScore = static_cast<std::uint8_t>(*n);
    } else if (name == "--show-score") {
        r.showScore = true;
    } else if (name == "--no-names") {
        r.noNames = true;
    } else if (name == "--no-multiword") {
        r.noMultiword = true;
    } else if (name == "--no-offensive") {
        r.noOffensive = true;
    } else if (name == "--contain") {
        const auto folded = lexorin32::foldLetters(value, r.folding);
        if (!folded)
            return "--contain takes a word of letters, not '" + shown(value) + "'";
        // Measured after folding, which can lengthen a word: Æ counts as the two letters AE.
        if (folded->empty() || folded->size() > 32)
            return "--contain takes a word of 1 to 32 letters, not '" + shown(value) + "'";
        r.contain = *folded;
    }
    return std::nullopt;
}

// Why the length bounds, given or the mode's defaults, leave no length.
std::optional<std::string> noLengthLeft(const SearchRequest& r,
                                        const std::vector<GivenOption>& given)
{
    // Without a --min-length only phrases can fail here: the other modes start from 1, and
    // --max-length is at least 1. With phrases, --max-length 2 meets the default of 3, and the
    // message then names that default rather than an option the user never typed.
    if (r.minLength <= r.maxLength)
        return std::nullopt;
    const bool minGiven = std::any_of(given.begin(), given.end(), [](const GivenOption& option) {
        return option.name == "--min-length";
    });
    const std::string most = "--max-length " + std::to_string(r.maxLength);
    if (minGiven)
        return "no word fits: --min-length " + std::to_string(r.minLength) + " is more than " +
               most;
    return "no word fits: " + most + " is less than " + std::to_string(r.minLength) +
           ", the default --min-length of " + r.modeName;
}

} // namespace

// Checks neither the mode nor the name: a name that apply has no branch for is ignored without a
// message. A caller must store --language before --contain, whose letters are folded by the
// folding set at that moment.
std::optional<std::string> applySearchOption(SearchRequest& request, std::string_view name,
                                             const std::string& value)
{
    return apply(request, name, value);
}

std::variant<SearchRequest, std::string> parseSearchRequest(Arguments arguments)
{
    SearchRequest r;
    // Options first, wherever they stand; the mode decides later which it takes.
    auto scanned = scanArguments(arguments, [](std::string_view name) {
        const Option* option = findOption(name);
        return !option              ? OptionKind::Unknown
               : option->takesValue ? OptionKind::Valued
                                    : OptionKind::Flag;
    });
    if (auto* refused = std::get_if<std::string>(&scanned))
        return *refused;
    auto& [positional, given] = std::get<ScannedArguments>(scanned);

    if (positional.empty())
        return std::string("search needs a mode: crosswords, anagrams, inwords or phrases");
    r.modeName = positional.front();
    const ModeName* mode = nullptr;
    for (const ModeName& m : modes)
        if (m.name == r.modeName)
            mode = &m;
    if (!mode)
        return "unknown search mode '" + shown(r.modeName) +
               "' (crosswords, anagrams, inwords or phrases)";
    r.mode = mode->mode;
    // Set before the options are stored, so that a --min-length given replaces it.
    if (r.mode == Mode::Phrases)
        r.minLength = 3;

    if (positional.size() < 2)
        return "search " + r.modeName + " needs a query";
    if (r.mode == Mode::Phrases) {
        // A phrase needs no quotes in the shell: search phrases dirty room gives the query "dirty
        // room". The other modes refuse a second word.
        for (std::size_t i = 1; i < positional.size(); ++i)
            r.query += (i > 1 ? " " : "") + positional[i];
    } else if (positional.size() > 2) {
        return "unexpected argument '" + shown(positional[2]) + "' after the query";
    } else {
        r.query = positional[1];
    }

    // The environment's language only when none is given.
    if (std::none_of(given.begin(), given.end(),
                     [](const GivenOption& g) { return g.name == "--language"; })) {
        r.language = environmentLanguage();
        if (!r.language)
            return unknownLanguage(std::getenv("LEXORIN_LANGUAGE")) + " (LEXORIN_LANGUAGE)";
        r.folding = r.language->folding;
    }
    // The language first: it decides how the other options' letters fold.
    std::stable_partition(given.begin(), given.end(),
                          [](const GivenOption& g) { return g.name == "--language"; });
    // The partition keeps the order within both groups, so of an option given twice the last value
    // stands.
    for (const auto& [name, value] : given) {
        // Never null here, since the scan has already refused each name outside the table.
        const Option* option = findOption(name);
        // For example --pattern has the bits 2 and 4, together 6, and phrases has 8: nothing is
        // shared, so the option is refused before its value is looked at.
        if ((option->modes & bit(r.mode)) == 0)
            return name + " is for " + std::string(option->modesText) + " only";
        if (auto refused = apply(r, name, value))
            return *refused;
    }
    if (auto refused = noLengthLeft(r, given))
        return *refused;
    return r;
}

} // namespace cli
