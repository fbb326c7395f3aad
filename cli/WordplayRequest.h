// The arguments of the wordplay commands, checked: solve EQUATIONS, hidden
// PHRASE and sounds WORD, with the options each takes. The options over the
// dictionaries are search's and mean the same (SearchRequest.h); options may
// come before or after the text, as `--name VALUE` or `--name=VALUE`.
#pragma once

#include "Commands.h"
#include "SearchRequest.h"

#include <optional>
#include <string>
#include <variant>

namespace cli {

enum class Wordplay
{
    Solve,
    Hidden,
    Sounds
};

struct WordplayRequest
{
    // The dictionaries and what of them to read: --main, --user, --language,
    // --min-score, --no-names, --no-multiword, --no-offensive, --show-score;
    // for hidden and
    // sounds --limit, and --min-length for hidden (default 4).
    SearchRequest search;
    std::string text; // the equations, the phrase (its words joined by blanks), the word
    // solve
    std::size_t answers = 100; // --limit: the best N, 0 for all
    bool showVariables = false;
    double timeout = 30; // seconds
    // hidden
    bool reversed = false;
    // sounds
    bool rhymes = false;
    std::optional<std::string> pronunciationsFile;
};

// The request, or the one-line reason why the arguments are refused.
std::variant<WordplayRequest, std::string> parseWordplayRequest(Wordplay command,
                                                                Arguments arguments);

} // namespace cli
