// The matching rules of the three search modes written as plainly as
// possible, as the reference that the engine's indexed searches are checked
// against (by the cross-check test and the search fuzz target). For queries
// the engine accepts: capitals, and '?' in Crosswords patterns.
#pragma once

#include <algorithm>
#include <cctype>
#include <string>

namespace naive {

inline bool crosswords(const std::string& pattern, const std::string& word)
{
    if (word.size() != pattern.size())
        return false;
    for (std::size_t i = 0; i < word.size(); ++i)
        if (pattern[i] != '?' && pattern[i] != word[i])
            return false;
    return true;
}

inline bool anagram(const std::string& letters, const std::string& word)
{
    std::string a = letters, b = word;
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    return a == b;
}

inline bool inword(const std::string& letters, const std::string& word)
{
    std::string pool = letters;
    for (char c : word) {
        const auto at = pool.find(c);
        if (at == std::string::npos)
            return false;
        pool.erase(at, 1);
    }
    return true;
}

} // namespace naive

// The command line's query language, as plainly. Crossword expressions become
// the equivalent regular expression over capitals; letter queries are counted
// letter by letter, blanks and stars taken as they come.
namespace naive {

inline std::string expressionRegex(const std::string& expression)
{
    std::string re;
    bool inSet = false;
    for (std::size_t i = 0; i < expression.size(); ++i) {
        char c = static_cast<char>(std::toupper(static_cast<unsigned char>(expression[i])));
        if (inSet) {
            if (c == ']')
                inSet = false;
            re += c;
        } else if (c == '[') {
            inSet = true;
            re += '[';
            if (i + 1 < expression.size() &&
                (expression[i + 1] == '!' || expression[i + 1] == '^')) {
                re += '^';
                ++i;
            }
        } else if (c == '?' || c == '.') {
            re += "[A-Z]";
        } else if (c == '*') {
            re += "[A-Z]*";
        } else if (c == '@') {
            re += "[AEIOU]";
        } else if (c == '#') {
            re += "[B-DF-HJ-NP-TV-Z]";
        } else {
            re += c;
        }
    }
    return re;
}

// Letters, '?' or '.' blanks and (anagrams) '*': does the word fit?
inline bool lettersFit(const std::string& query, const std::string& word, bool anagram)
{
    std::string pool;
    std::size_t blanks = 0;
    bool star = false;
    for (char c : query) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        if (c == '?' || c == '.')
            ++blanks;
        else if (c == '*')
            star = true;
        else
            pool += c;
    }
    const std::size_t size = pool.size() + blanks;
    if (anagram ? word.size() < size || (!star && word.size() > size) : word.size() > size)
        return false;
    for (char c : word) {
        const auto at = pool.find(c);
        if (at != std::string::npos)
            pool.erase(at, 1);
        else if (blanks > 0)
            --blanks;
        else if (!star)
            return false;
    }
    return !anagram || pool.empty();
}

} // namespace naive
