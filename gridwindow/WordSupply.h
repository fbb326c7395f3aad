// The words every window of the program fills its grid from: the
// dictionaries loaded once, and the index of their words built for the
// user's choice (minimum score, names, multi-word entries, banned words) on
// a thread of its own, again whenever the choice changes. Windows take the
// latest index as it is ready.
#pragma once

#include "DictionaryWords.h"
#include "GridEngine.h"

#include <QObject>

#include <memory>
#include <thread>

class WordSupply : public QObject
{
    Q_OBJECT

public:
    WordSupply(std::shared_ptr<const DictionaryWords> dictionaries, const WordChoice& choice,
               QObject* parent = nullptr);
    ~WordSupply() override;

    // The latest index built; null until the first is ready.
    std::shared_ptr<const GridWords> words() const { return m_words; }
    const WordChoice& choice() const { return m_choice; }
    // Builds the index for another choice; the old one serves until then.
    void setChoice(const WordChoice& choice);
    // Blocks until the index for the latest choice is there (for tests and
    // the benchmark).
    void waitUntilReady();

signals:
    void wordsReady(std::shared_ptr<const GridWords> words);

private:
    void build();

    std::shared_ptr<const DictionaryWords> m_dictionaries;
    WordChoice m_choice;
    std::shared_ptr<const GridWords> m_words;
    quint64 m_generation = 0;
    std::thread m_builder;
};
