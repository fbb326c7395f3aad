// The matching rule of each way of reading the dictionary. A matcher is made
// from the caller's text (nothing when the text cannot match any word) and
// offers:
//   matches(word)       the exact rule, for a word of capitals;
//   maskFilter()        a cheap necessary condition on the word's letter mask;
//   minLength/maxLength the only word lengths that can match.
// Matchers compare equal when they select the same words, which lets the
// engine recognise a continued enumeration.
#pragma once

#include "matching/AllWordsMatcher.h"
#include "matching/AnagramsMatcher.h"
#include "matching/CrosswordsMatcher.h"
#include "matching/InwordsMatcher.h"
#include "matching/QueryMatcher.h"

#include <variant>

namespace lexorin32 {

using Matcher =
    std::variant<AllWordsMatcher, CrosswordsMatcher, AnagramsMatcher, InwordsMatcher, QueryMatcher>;

inline std::size_t minLength(const Matcher& m)
{
    return std::visit([](const auto& x) { return x.minLength(); }, m);
}

inline std::size_t maxLength(const Matcher& m)
{
    return std::visit([](const auto& x) { return x.maxLength(); }, m);
}

inline bool matches(const Matcher& m, std::string_view word)
{
    return std::visit([&](const auto& x) { return x.matches(word); }, m);
}

} // namespace lexorin32
