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
#pragma once

#include <array>
#include <cstddef>
#include <functional>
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
};

enum class PhraseSearch
{
    Complete,
    Stopped,       // the caller asked for no more
    TooManyLetters // the phrase's counts do not fit the packed form
};

// One answer, its words ascending; return false to stop the search.
using PhraseFound = std::function<bool(std::span<const std::string_view> words)>;

// `words`: the dictionary, ascending and each once (words of any letters).
PhraseSearch findPhrases(const PhraseQuery& query, std::span<const std::string_view> words,
                         const PhraseFound& found);

} // namespace lexorin32
