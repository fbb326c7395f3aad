// The user dictionary of the start-up benchmark: the most words its list
// takes, in no order and with no common prefix, as a file edited by hand or
// pasted together may hold them.
#pragma once

#include <random>
#include <set>
#include <string>
#include <vector>

// 32,767 distinct words of 3 to 14 capitals, always the same ones.
inline std::vector<std::string> userWords()
{
    std::mt19937 random(20270101);
    std::uniform_int_distribution<int> length(3, 14), letter(0, 25);
    std::set<std::string> seen;
    std::vector<std::string> words;
    while (words.size() < 32767) {
        std::string word(static_cast<std::size_t>(length(random)), 'A');
        for (char& c : word)
            c = static_cast<char>('A' + letter(random));
        if (seen.insert(word).second)
            words.push_back(word);
    }
    return words;
}

// The file's text, one word a line, in the order given.
inline std::string userDicText(const std::vector<std::string>& words)
{
    std::string text;
    for (const std::string& word : words)
        text += word + '\n';
    return text;
}
