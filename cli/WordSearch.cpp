// crosswords, anagrams and inwords: the words of both dictionaries that the
// query and the options select, each once, one a line: ascending, or by score
// (higher first, ties ascending) with --sort score.
#include "Dictionaries.h"
#include "LineOutput.h"
#include "Messages.h"
#include "SearchModes.h"

#include "matching/QueryMatcher.h"
#include "query/QueryFolding.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <vector>

namespace cli {

namespace {

using lexorin32::QueryError;

std::string refusal(const std::string& what, const std::string& text, const QueryError& e)
{
    return "invalid " + what + " '" + shown(text) + "' at position " + std::to_string(e.position) +
           ": " + e.reason;
}

// Parses `text` as typed, accents folded first; the refusal names what was typed.
template <typename Parsed, typename Parse>
std::variant<Parsed, std::string> parseFolded(const std::string& what, const std::string& text,
                                              lexorin32::Folding folding, Parse parse)
{
    auto folded = lexorin32::FoldedQuery::fold(text, folding);
    if (const auto* e = std::get_if<QueryError>(&folded))
        return refusal(what, text, *e);
    const auto& query = std::get<lexorin32::FoldedQuery>(folded);
    auto parsed = parse(query.text());
    if (const auto* e = std::get_if<QueryError>(&parsed))
        return refusal(what, text, query.original(*e));
    return std::get<Parsed>(std::move(parsed));
}

// The query parsed into one matcher, or the reason it is refused.
std::variant<lexorin32::QueryMatcher, std::string> matcherFor(const SearchRequest& r)
{
    using Mode = SearchRequest::Mode;
    using lexorin32::LetterRule;
    using lexorin32::WordPattern;
    const std::string what = r.modeName + " query";
    std::optional<WordPattern> pattern;
    std::optional<LetterRule> letters;
    const std::optional<std::string> expression =
        r.mode == Mode::Crosswords ? std::optional(r.query) : r.pattern;
    if (expression) {
        auto parsed = parseFolded<WordPattern>(r.mode == Mode::Crosswords ? what : "--pattern",
                                               *expression, r.folding, WordPattern::parse);
        if (auto* refused = std::get_if<std::string>(&parsed))
            return std::move(*refused);
        pattern = std::get<WordPattern>(std::move(parsed));
    }
    if (r.mode != Mode::Crosswords) {
        auto parsed = parseFolded<LetterRule>(what, r.query, r.folding,
                                              r.mode == Mode::Anagrams ? LetterRule::parseAnagrams
                                                                       : LetterRule::parseInwords);
        if (auto* refused = std::get_if<std::string>(&parsed))
            return std::move(*refused);
        letters = std::get<LetterRule>(std::move(parsed));
    }
    return lexorin32::QueryMatcher(pattern, letters, r.minLength, r.maxLength);
}

// Whether a filter rejects most words of most slices: one that rules letters
// out (a slice of such a first letter has none it passes), or that requires
// two rare letters (one alone is found in most slices).
bool rejectsMost(const lexorin32::MaskFilter& filter)
{
    constexpr auto bit = [](char letter) { return 1u << (letter - 'A'); };
    constexpr std::uint32_t Rare = bit('J') | bit('Q') | bit('X') | bit('Z');
    return (filter.select & ~filter.expected) != 0 || std::popcount(filter.expected & Rare) >= 2;
}

// The lengths and first letters the query's words can have: only the main
// dictionary's words of those are read.
lexorin32::LengthRange wordsToRead(const lexorin32::QueryMatcher& query)
{
    const auto start = query.start();
    lexorin32::LengthRange r{query.minLength(), query.maxLength(), start.first, start.last};
    if (!start.fixed.empty())
        r.firstLetter = r.lastLetter = start.fixed[0];
    // A query that fixes neither its start nor a window of letters, and whose
    // masks most words fail, has only the words its masks pass read (*Q*Z*);
    // for one that most words pass, finding the few slices it can skip costs
    // more than it saves.
    else if (r.firstLetter == 'A' && r.lastLetter == 'Z' && !query.anchor() &&
             rejectsMost(query.maskFilter()))
        r.wordsHeld = query.maskFilter();
    return r;
}

// Writes one entry, with ";SCORE" when asked for; false once the output ended.
bool writeEntry(LineOutput& out, const SearchRequest& r, std::string_view word,
                lexorin32::EntryInfo info)
{
    if (!r.showScore)
        return out.writeLine({&word, 1});
    std::string line(word);
    line += ';';
    line += std::to_string(info.score);
    const std::string_view text = line;
    return out.writeLine({&text, 1});
}

} // namespace

int searchWords(const SearchRequest& request)
{
    auto matcher = matcherFor(request);
    if (const auto* refused = std::get_if<std::string>(&matcher))
        return fail(*refused);
    const auto& query = std::get<lexorin32::QueryMatcher>(matcher);
    auto loaded = Dictionaries::load(request, wordsToRead(query));
    if (const auto* refused = std::get_if<std::string>(&loaded))
        return fail(*refused);
    const auto& dictionaries = std::get<Dictionaries>(loaded);
    const std::size_t limit = request.limit.value_or(std::numeric_limits<std::size_t>::max());

    LineOutput out;
    if (request.effectiveOrder() == SearchRequest::Order::Alphabetical) {
        std::size_t left = limit;
        dictionaries.forEachMatch(query, [&](std::string_view word, lexorin32::EntryInfo info) {
            if (!request.admits(info))
                return true;
            return writeEntry(out, request, word, info) && --left > 0;
        });
        return out.finish();
    }

    // By score: every match is needed before the first can be written. The
    // words stay in the mapped dictionaries; only views of them are kept.
    struct Found
    {
        std::string_view word;
        lexorin32::EntryInfo info;
    };
    std::vector<Found> found;
    dictionaries.forEachMatch(query, [&](std::string_view word, lexorin32::EntryInfo info) {
        if (request.admits(info))
            found.push_back({word, info});
        return true;
    });
    // Found alphabetically, so a stable order by score keeps ties ascending.
    const auto higher = [](const Found& a, const Found& b) { return a.info.score > b.info.score; };
    if (limit < found.size()) {
        std::partial_sort(found.begin(), found.begin() + static_cast<std::ptrdiff_t>(limit),
                          found.end(), [&](const Found& a, const Found& b) {
                              return higher(a, b) || (!higher(b, a) && a.word < b.word);
                          });
        found.resize(limit);
    } else {
        std::stable_sort(found.begin(), found.end(), higher);
    }
    for (const Found& f : found)
        if (!writeEntry(out, request, f.word, f.info))
            break;
    return out.finish();
}

} // namespace cli
