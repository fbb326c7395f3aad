// Anagrams of a phrase in several words: every multiset of 1 to maxWords
// dictionary words (a word may repeat) whose letters together are exactly the
// phrase's, each multiset found once, its words in ascending order.
//
// The letter counts are packed into two machine words with a spare bit above
// each letter's field, set in the counts left over; taking a word away is one
// subtraction per machine word, and the word fits exactly when no spare bit
// was borrowed. Each step branches only on the words holding the rarest letter
// still left (some word of every answer must hold it); taking the i-th of them
// rules out the ones before it below that branch, which is what makes every
// multiset come out once. The last word is looked up by its letter counts.
//
// Answers go into one flat buffer (PhraseAnswers.h) and are put in order once
// at the end. For the best N, the holders of a letter are tried best score
// first, and once N answers are kept no word scoring below the weakest of
// them is tried again: no answer holding it could still be among the best.
#pragma once

#include "phrases/PhraseAnswers.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <span>
#include <string_view>

namespace lexorin32 {

struct PhraseQuery
{
    std::array<std::size_t, 26> letters{}; // how often each letter A-Z occurs
    std::size_t maxWords = 3;
    std::size_t minLength = 3; // of each word
    std::size_t maxLength = 32;
    std::string_view contain; // when not empty, only the answers holding this word
    PhraseOrder order = PhraseOrder::Text;
    // Only this many answers, the first of the order.
    std::size_t limit = std::numeric_limits<std::size_t>::max();
    // At most this many answers are kept, however many the limit allows,
    // which bounds the memory a phrase of many answers takes: the best of
    // them when ranked, the first found when by text.
    std::size_t maxAnswers = std::numeric_limits<std::size_t>::max();
};

enum class PhraseSearch
{
    Complete,
    Stopped,        // the caller asked for no more
    TooManyLetters, // the phrase's counts do not fit the packed form
    TooManyAnswers  // more than maxAnswers (and the limit): only maxAnswers kept
};

// `words`: the dictionary, ascending and each once (words of any letters);
// `scores`: each word's score (0 to 100), or empty when all score the same.
// The answers are put into `answers` in the query's order, their words as
// indexes into `words`.
PhraseSearch findPhrases(const PhraseQuery& query, std::span<const std::string_view> words,
                         std::span<const std::uint8_t> scores, PhraseAnswers& answers);

// One answer, its words ascending; return false to stop.
using PhraseFound = std::function<bool(std::span<const std::string_view> words)>;

// The same search, the answers handed over one by one in the query's order.
PhraseSearch findPhrases(const PhraseQuery& query, std::span<const std::string_view> words,
                         const PhraseFound& found);

} // namespace lexorin32
