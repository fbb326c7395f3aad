// phrases: the multi-word anagrams of the letters given, one answer a line,
// its words ascending and separated by a space; ranked best first (see
// PhraseAnswers.h) unless sorted by text, and `WORDS;SCORE` with the weakest
// word's score when asked.
#include "Dictionaries.h"
#include "LineOutput.h"
#include "Messages.h"
#include "SearchModes.h"

#include "matching/QueryMatcher.h"
#include "matching/Word.h"
#include "phrases/PhraseAnagrams.h"
#include "query/QueryFolding.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <vector>

namespace cli {

namespace {

// The answers kept at most: more lines than anyone reads (a long phrase in
// five words has billions of answers), in a few tens of megabytes however
// many words an answer may have (a word's index, and a few bytes beside).
std::size_t maxAnswers(std::size_t maxWords)
{
    constexpr std::size_t Room = std::size_t{48} << 20;
    return std::clamp<std::size_t>(Room / (4 * maxWords + 8), 100'000, 2'000'000);
}

} // namespace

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
    query.order = request.effectiveOrder() == SearchRequest::Order::Score
                      ? lexorin32::PhraseOrder::Ranked
                      : lexorin32::PhraseOrder::Text;
    query.limit = request.limit.value_or(std::numeric_limits<std::size_t>::max());
    query.maxAnswers = maxAnswers(request.maxWords);

    // No word of an answer is longer than the phrase: the longer ones are not read.
    const lexorin32::LengthRange lengths{std::min(request.minLength, letters),
                                         std::min(request.maxLength, letters)};
    auto loaded = Dictionaries::load(request, lengths);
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
    std::vector<std::uint8_t> scores;
    dictionaries.forEachMatch(spelled, [&](std::string_view w, lexorin32::EntryInfo info) {
        if (request.admits(info)) {
            words.push_back(w);
            scores.push_back(info.score);
        }
        return true;
    });

    lexorin32::PhraseAnswers answers;
    const lexorin32::PhraseSearch outcome = lexorin32::findPhrases(query, words, scores, answers);
    if (outcome == lexorin32::PhraseSearch::TooManyLetters)
        return fail("the phrase '" + shown(request.query) + "' has too many letters");

    // The lines are written into a block by hand: answers run to tens of
    // thousands of short lines, where appending piece by piece costs more
    // than finding them.
    // Each word is copied whole from a padded copy of it, and the line goes
    // on after its last letter.
    LineOutput out;
    std::vector<std::uint32_t> indexes;
    using Padded = std::array<char, lexorin32::MaxWordLength>;
    std::vector<Padded> padded(words.size());
    for (std::size_t w = 0; w < words.size(); ++w)
        std::copy_n(words[w].begin(), std::min(words[w].size(), sizeof(Padded)),
                    padded[w].begin()); // no entry is longer
    constexpr std::size_t BlockSize = 64 * 1024;
    // Room for one more line: the phrase's letters, blanks, a score, a line end
    // and the padding after the last word.
    std::vector<char> block(BlockSize + letters + request.maxWords + 8 + sizeof(Padded));
    std::size_t used = 0;
    for (std::size_t i = 0; i < answers.size(); ++i) {
        answers.wordsOf(i, indexes);
        for (std::size_t w = 0; w < indexes.size(); ++w) {
            if (w > 0)
                block[used++] = ' ';
            std::memcpy(block.data() + used, padded[indexes[w]].data(), sizeof(Padded));
            used += words[indexes[w]].size();
        }
        if (request.showScore) {
            block[used++] = ';';
            const unsigned score = answers.weakestScore(i);
            if (score >= 100)
                block[used++] = static_cast<char>('0' + score / 100);
            if (score >= 10)
                block[used++] = static_cast<char>('0' + score / 10 % 10);
            block[used++] = static_cast<char>('0' + score % 10);
        }
        block[used++] = '\n';
        if (used >= BlockSize) {
            if (!out.write({block.data(), used}))
                return out.finish();
            used = 0;
        }
    }
    out.write({block.data(), used});
    if (const int status = out.finish(); status != 0)
        return status;
    if (outcome == lexorin32::PhraseSearch::TooManyAnswers) {
        const std::string kept = std::to_string(answers.size());
        say("more than " + kept + " answers: " +
            (query.order == lexorin32::PhraseOrder::Ranked
                 ? "the best " + kept + " are printed"
                 : "the first " + kept + " found are printed, in order") +
            "; --limit N, --contain WORD, --min-length N or fewer --max-words narrow the search");
        return TimedOut;
    }
    return 0;
}

} // namespace cli
