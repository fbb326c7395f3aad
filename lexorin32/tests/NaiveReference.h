// The matching rules of the three search modes written as plainly as
// possible, as the reference that the engine's indexed searches are checked
// against (by the cross-check tests and the search fuzz target). For queries
// the engine accepts: capitals, and '?' in Crosswords patterns; then the
// command line's query language and phrase anagrams.
#pragma once

#include <algorithm>
#include <array>
#include <cctype>
#include <functional>
#include <string>
#include <vector>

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

namespace naive {

// Whether the whole word matches a (valid) crossword expression: the
// expression read into one set of letters or a star per token, then matched by
// trying every split, remembered per token and position.
inline bool expressionMatches(const std::string& expression, const std::string& word)
{
    struct Token
    {
        bool star = false;
        std::string letters; // the letters this position allows
    };
    std::vector<Token> tokens;
    const std::string all = "ABCDEFGHIJKLMNOPQRSTUVWXYZ", vowels = "AEIOU";
    for (std::size_t i = 0; i < expression.size(); ++i) {
        const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(expression[i])));
        Token t;
        if (c == '*') {
            t.star = true;
        } else if (c == '?' || c == '.') {
            t.letters = all;
        } else if (c == '@' || c == '#') {
            for (char l : all)
                if ((vowels.find(l) != std::string::npos) == (c == '@'))
                    t.letters += l;
        } else if (c == '[') {
            const bool negated = expression[i + 1] == '^' || expression[i + 1] == '!';
            std::string in;
            for (i += negated ? 2 : 1; expression[i] != ']'; ++i) {
                const char from =
                    static_cast<char>(std::toupper(static_cast<unsigned char>(expression[i])));
                char to = from;
                if (expression[i + 1] == '-' && expression[i + 2] != ']') {
                    to = static_cast<char>(
                        std::toupper(static_cast<unsigned char>(expression[i + 2])));
                    i += 2;
                }
                for (char l = from; l <= to; ++l)
                    in += l;
            }
            for (char l : all)
                if ((in.find(l) != std::string::npos) != negated)
                    t.letters += l;
        } else {
            t.letters = std::string(1, c);
        }
        tokens.push_back(t);
    }
    // fits[t][j]: tokens t.. match word[j..].
    std::vector<std::vector<char>> fits(tokens.size() + 1, std::vector<char>(word.size() + 1, 0));
    fits[tokens.size()][word.size()] = 1;
    for (std::size_t t = tokens.size(); t-- > 0;)
        for (std::size_t j = word.size() + 1; j-- > 0;)
            fits[t][j] = tokens[t].star
                             ? fits[t + 1][j] || (j < word.size() && fits[t][j + 1])
                             : j < word.size() &&
                                   tokens[t].letters.find(word[j]) != std::string::npos &&
                                   fits[t + 1][j + 1];
    return fits[0][0] != 0;
}

// Every multiset of 1 to maxWords of the candidates (each at least minLength
// letters) that spells exactly the phrase: words taken in ascending order of
// index so that each multiset comes once; each answer's words joined by
// spaces, the answers sorted.
inline std::vector<std::string> phrases(const std::vector<std::string>& candidates,
                                        const std::string& phrase, std::size_t maxWords,
                                        std::size_t minLength)
{
    std::vector<std::string> answers, taken;
    std::array<int, 26> left{};
    for (char c : phrase)
        ++left[static_cast<std::size_t>(c - 'A')];
    const std::function<void(std::size_t, std::size_t)> take = [&](std::size_t from,
                                                                   std::size_t letters) {
        if (letters == 0 && !taken.empty()) {
            std::string line;
            for (const auto& w : taken)
                line += (line.empty() ? "" : " ") + w;
            answers.push_back(line);
            return;
        }
        if (taken.size() == maxWords)
            return;
        for (std::size_t i = from; i < candidates.size(); ++i) {
            const std::string& w = candidates[i];
            bool fits = w.size() >= minLength && w.size() <= letters;
            for (char c : w)
                fits = --left[static_cast<std::size_t>(c - 'A')] >= 0 && fits;
            if (fits) {
                taken.push_back(w);
                take(i, letters - w.size());
                taken.pop_back();
            }
            for (char c : w)
                ++left[static_cast<std::size_t>(c - 'A')];
        }
    };
    take(0, phrase.size());
    std::sort(answers.begin(), answers.end());
    return answers;
}

} // namespace naive
