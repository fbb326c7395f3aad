// What counts as a dictionary word: 1 to 32 capitals A-Z.
#pragma once

#include <cstddef>
#include <string_view>

namespace lexorin32 {

inline constexpr std::size_t MaxWordLength = 32;
inline constexpr int AlphabetSize = 26;

inline bool isCapital(char c)
{
    return c >= 'A' && c <= 'Z';
}

// A letter a-z as its capital; any other character as it is.
inline char toCapital(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

inline bool isWord(std::string_view text)
{
    if (text.empty() || text.size() > MaxWordLength)
        return false;
    for (char c : text)
        if (!isCapital(c))
            return false;
    return true;
}

// Index 0..25 of a capital letter.
inline int letterIndex(char c)
{
    return c - 'A';
}

} // namespace lexorin32
