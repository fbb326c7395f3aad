// The answers of a phrase-anagram search as text, for comparing: each answer
// its words joined by spaces, the answers sorted.
#pragma once

#include "phrases/PhraseAnagrams.h"

#include <algorithm>
#include <string>
#include <vector>

struct PhraseLines
{
    lexorin32::PhraseSearch outcome;
    std::vector<std::string> lines;
    bool wordsAscending = true; // within every answer
};

inline PhraseLines phraseLines(const lexorin32::PhraseQuery& query,
                               std::span<const std::string_view> words)
{
    PhraseLines r;
    r.outcome = lexorin32::findPhrases(query, words, [&](std::span<const std::string_view> answer) {
        r.wordsAscending = r.wordsAscending && std::is_sorted(answer.begin(), answer.end());
        std::string line;
        for (auto w : answer)
            line += (line.empty() ? "" : " ") + std::string(w);
        r.lines.push_back(line);
        return true;
    });
    std::sort(r.lines.begin(), r.lines.end());
    return r;
}
