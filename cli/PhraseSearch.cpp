// phrases: the multi-word anagrams of the letters given, one answer a line,
// its words ascending and separated by a space.
#include "Dictionaries.h"
#include "LineOutput.h"
#include "Messages.h"
#include "SearchModes.h"

#include "PhraseAnagrams.h"
#include "QueryFolding.h"
#include "QueryMatcher.h"
#include "Word.h"

#include <limits>
#include <vector>

namespace cli {

int searchPhrases(const SearchRequest& request)
{
    // Spaces, punctuation and the like are no part of the phrase's letters;
    // accented letters count as the letters they fold to.
    lexorin32::PhraseQuery query;
    const std::string folded = lexorin32::phraseLetters(request.query, request.folding);
    for (const char c : folded)
        ++query.letters[static_cast<std::size_t>(lexorin32::letterIndex(c))];
    const std::size_t letters = folded.size();
    if (letters == 0)
        return fail("the phrase '" + shown(request.query) + "' holds no letter");
    query.maxWords = request.maxWords;
    query.minLength = request.minLength;
    query.maxLength = request.maxLength;
    query.contain = request.contain;

    auto loaded = Dictionaries::load(request);
    if (const auto* refused = std::get_if<std::string>(&loaded))
        return fail(*refused);
    const Dictionaries& dictionaries = std::get<Dictionaries>(loaded);

    // Only the words spelled from the phrase's letters can be part of an answer.
    lexorin32::LetterRule::Counts most{};
    for (std::size_t i = 0; i < most.size(); ++i)
        most[i] = static_cast<std::uint8_t>(std::min<std::size_t>(query.letters[i], 255));
    const lexorin32::QueryMatcher spelled(std::nullopt, lexorin32::LetterRule::atMost(most),
                                          request.minLength, request.maxLength);
    std::vector<std::string_view> words;
    dictionaries.forEachMatch(spelled, [&](std::string_view w, lexorin32::EntryInfo) {
        words.push_back(w);
        return true;
    });

    LineOutput out;
    std::size_t left = request.limit.value_or(std::numeric_limits<std::size_t>::max());
    const auto outcome =
        lexorin32::findPhrases(query, words, [&](std::span<const std::string_view> answer) {
            return out.writeLine(answer) && --left > 0;
        });
    if (outcome == lexorin32::PhraseSearch::TooManyLetters)
        return fail("the phrase '" + shown(request.query) + "' has too many letters");
    return out.finish();
}

} // namespace cli
