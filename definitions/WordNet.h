// The meanings of words from the WordNet 3.0 database files, as Debian's
// wordnet-base installs them in /usr/share/wordnet. For each part of speech,
// the word itself and its base forms (Morphology.h) are looked up in the index
// file (a binary search, SortedLines.h), and each sense's synset is read from
// the data file at the offset the index gives (WordNetRecords.h).
//
// Nothing is opened until the first lookup; the files then stay open, and
// nothing read is kept, so memory does not grow with the lookups.
#pragma once

#include "ByteSource.h"
#include "PartOfSpeech.h"
#include "WordNetRecords.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace definitions {

// The senses of one lemma in one part of speech, most frequent first.
struct Meaning
{
    PartOfSpeech pos = PartOfSpeech::Noun;
    // As shown: blanks for '_'.
    std::string lemma;
    std::vector<Synset> senses;
};

class WordNet
{
public:
    // Gives the named database file ("index.noun", "noun.exc", ...), or null.
    using FileOpener = std::function<std::unique_ptr<ByteSource>(const std::string& name)>;

    static constexpr const char* DefaultDirectory = "/usr/share/wordnet";

    explicit WordNet(std::string directory = DefaultDirectory);
    explicit WordNet(FileOpener opener);
    ~WordNet();
    WordNet(const WordNet&) = delete;
    WordNet& operator=(const WordNet&) = delete;

    // True when some part of speech can be looked up: its index and data files
    // can be read.
    bool installed();

    // The database files of the directory that are there but cannot be used
    // (a FIFO, a folder, one not to be read), each with why; the lookups go on
    // without them. Complete once installed() has been asked.
    struct LeftOutFile
    {
        std::string path;
        std::string reason;
    };
    const std::vector<LeftOutFile>& leftOut() const { return m_leftOut; }

    // Every part of speech under which WordNet lists `word` or one of its base
    // forms, in WordNet's order (nouns, verbs, adjectives, adverbs; in each the
    // word itself first). Case does not count; blanks may be written as such.
    std::vector<Meaning> meanings(std::string_view word);

private:
    struct Files;
    Files& files(PartOfSpeech pos);

    std::optional<IndexRecord> indexRecord(PartOfSpeech pos, std::string_view lemma);
    std::vector<std::string> exceptions(PartOfSpeech pos, std::string_view word);

    FileOpener open;
    std::array<std::unique_ptr<Files>, 4> opened;
    std::vector<LeftOutFile> m_leftOut;
};

} // namespace definitions
