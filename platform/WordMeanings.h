// What the words of the lists mean, behind an interface so that tests can give
// meanings of their own. The real one reads WordNet (WordNetMeanings.h).
#pragma once

#include <QString>

class WordMeanings
{
public:
    virtual ~WordMeanings() = default;

    // The meanings of `word` in short, as plain text of a few lines; empty when
    // the word has none (or no meanings are installed).
    virtual QString summary(const QString& word) = 0;
};
