// The matching rules of the three search modes written as plainly as
// possible, as the reference that the engine's indexed searches are checked
// against (by the cross-check test and the search fuzz target). For queries
// the engine accepts: capitals, and '?' in Crosswords patterns.
#pragma once

#include <algorithm>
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
