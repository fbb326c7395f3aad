// crosswords, anagrams and inwords: the words of both dictionaries that the
// query and the options select, ascending, each once, one a line.
#include "Dictionaries.h"
#include "LineOutput.h"
#include "Messages.h"
#include "SearchModes.h"

#include "QueryMatcher.h"

namespace cli {

namespace {

using lexorin32::QueryError;

std::string refusal(const std::string& what, const std::string& text, const QueryError& e)
{
    return "invalid " + what + " '" + text + "' at position " + std::to_string(e.position) + ": " +
           e.reason;
}

// The query parsed into one matcher, or the reason it is refused.
std::variant<lexorin32::QueryMatcher, std::string> matcherFor(const SearchRequest& r)
{
    using Mode = SearchRequest::Mode;
    const std::string what = r.modeName + " query";
    std::optional<lexorin32::WordPattern> pattern;
    std::optional<lexorin32::LetterRule> letters;
    const std::optional<std::string> expression =
        r.mode == Mode::Crosswords ? std::optional(r.query) : r.pattern;
    if (expression) {
        auto parsed = lexorin32::WordPattern::parse(*expression);
        if (const auto* e = std::get_if<QueryError>(&parsed))
            return refusal(r.mode == Mode::Crosswords ? what : "--pattern", *expression, *e);
        pattern = std::get<lexorin32::WordPattern>(parsed);
    }
    if (r.mode != Mode::Crosswords) {
        auto parsed = r.mode == Mode::Anagrams ? lexorin32::LetterRule::parseAnagrams(r.query)
                                               : lexorin32::LetterRule::parseInwords(r.query);
        if (const auto* e = std::get_if<QueryError>(&parsed))
            return refusal(what, r.query, *e);
        letters = std::get<lexorin32::LetterRule>(parsed);
    }
    return lexorin32::QueryMatcher(pattern, letters, r.minLength, r.maxLength);
}

} // namespace

int searchWords(const SearchRequest& request)
{
    auto matcher = matcherFor(request);
    if (const auto* refused = std::get_if<std::string>(&matcher))
        return fail(*refused);
    const auto& query = std::get<lexorin32::QueryMatcher>(matcher);
    auto dictionaries = Dictionaries::load(request, {query.minLength(), query.maxLength()});
    if (const auto* refused = std::get_if<std::string>(&dictionaries))
        return fail(*refused);

    LineOutput out;
    std::get<Dictionaries>(dictionaries)
        .forEachMatch(query, [&](std::string_view word, lexorin32::EntryInfo) {
            return out.writeLine({&word, 1});
        });
    return out.finish();
}

} // namespace cli
