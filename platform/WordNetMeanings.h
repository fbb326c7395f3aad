// The real meanings: WordNet's database files, opened at the first lookup so
// that start-up reads nothing. Without the files every summary is empty.
#pragma once

#include "WordMeanings.h"

#include <memory>
#include <string>

namespace definitions {
class WordNet;
}

class WordNetMeanings final : public WordMeanings
{
public:
    // Debian's place of the files, or another.
    WordNetMeanings();
    explicit WordNetMeanings(const std::string& directory);
    ~WordNetMeanings() override;

    QString summary(const QString& word) override;

private:
    std::unique_ptr<definitions::WordNet> wordNet;
};
