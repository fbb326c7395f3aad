// The arguments of `search`, checked: the mode, the query and the options that
// mode takes. Options may come before or after the query, as `--name VALUE` or
// `--name=VALUE`.
#pragma once

#include "Commands.h"

#include <cstddef>
#include <optional>
#include <string>
#include <variant>

namespace cli {

struct SearchRequest
{
    enum class Mode
    {
        Crosswords,
        Anagrams,
        Inwords,
        Phrases
    };
    Mode mode = Mode::Crosswords;
    std::string modeName;
    std::string query; // for phrases, all words of the phrase joined by spaces
    std::optional<std::string> mainFile, userFile;
    std::size_t minLength = 1; // for phrases, of each word (default 3)
    std::size_t maxLength = 32;
    std::optional<std::string> pattern; // anagrams and inwords
    std::size_t maxWords = 3;           // phrases
    std::string contain;                // phrases, in capitals
    std::optional<std::size_t> limit;   // phrases
};

// The request, or the one-line reason why the arguments are refused.
std::variant<SearchRequest, std::string> parseSearchRequest(Arguments arguments);

} // namespace cli
