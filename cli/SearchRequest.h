// The arguments of `search`, checked: the mode, the query and the options that
// mode takes. Options may come before or after the query, as `--name VALUE` or
// `--name=VALUE`.
#pragma once

#include "Commands.h"

#include "Languages.h"
#include "format/EntryInfo.h"
#include "query/LetterFolding.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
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
    std::string contain;                // phrases, folded to capitals
    std::optional<std::size_t> limit;   // the first N of the order chosen

    enum class Order
    {
        Alphabetical, // words: ascending; phrases: the answers' text ascending
        Score,        // words: higher score first, ties ascending; phrases: best first
    };
    // --sort; words come alphabetically and phrases ranked unless it says otherwise.
    std::optional<Order> order;
    bool showScore = false;    // print ENTRY;SCORE (a phrase: its weakest word's score)
    std::uint8_t minScore = 0; // only entries scoring at least this (phrases: every word)
    bool noNames = false;      // leave out names
    bool noMultiword = false;  // leave out multi-word entries
    bool noOffensive = false;  // leave out offensive entries (a solver may want them)
    // --language, else LEXORIN_LANGUAGE: its dictionaries, and how typed
    // letters become A-Z.
    const Language* language = &english();
    lexorin32::Folding folding = lexorin32::Folding::BaseLetters;

    // Whether the options let this entry through (for phrases, each word of an answer).
    bool admits(lexorin32::EntryInfo info) const
    {
        return info.score >= minScore && !(noNames && info.isName()) &&
               !(noMultiword && info.isMultiword()) && !(noOffensive && info.isOffensive());
    }

    Order effectiveOrder() const
    {
        return order.value_or(mode == Mode::Phrases ? Order::Score : Order::Alphabetical);
    }
};

// The request, or the one-line reason why the arguments are refused.
std::variant<SearchRequest, std::string> parseSearchRequest(Arguments arguments);
// The message refusing a language code, naming the installed languages.
std::string unknownLanguage(std::string_view code);
// Stores the value of one of search's options (named as --help names them)
// into a request, for the commands that take the same options; the reason
// when the value is refused.
std::optional<std::string> applySearchOption(SearchRequest& request, std::string_view name,
                                             const std::string& value);

} // namespace cli
