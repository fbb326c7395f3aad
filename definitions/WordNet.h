// The meanings of words from the WordNet 3.0 database files, as Debian's
// wordnet-base installs them in /usr/share/wordnet. For each part of speech,
// the word itself and its base forms (Morphology.h) are looked up in the index
// file (a binary search, SortedLines.h), and each sense's synset is read from
// the data file at the offset the index gives (WordNetRecords.h). A word that
// none of this finds may be a collocation written as a word list writes it,
// without its blanks and punctuation (ATHOME for "at home"): it is then looked
// up under each lemma so written (FoldedCollocations.h).
//
// Nothing is opened until the first lookup; the files then stay open. The
// lemmas by their folded form are gathered at the first lookup that needs
// them and kept; nothing else read is kept, so memory does not grow with the
// lookups.
#pragma once

#include "ByteSource.h"
#include "FoldedCollocations.h"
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
    // word itself first). Case does not count; blanks may be written as such,
    // or left out with the collocation's other punctuation.
    std::vector<Meaning> meanings(std::string_view word);

private:
    struct Files;
    Files& files(PartOfSpeech pos);

    std::optional<IndexRecord> indexRecord(PartOfSpeech pos, std::string_view lemma);
    std::vector<std::string> exceptions(PartOfSpeech pos, std::string_view word);
    // The meanings of a word that folds to collocations.
    std::vector<Meaning> collocationMeanings(std::string_view word);
    Meaning meaningOf(PartOfSpeech pos, const std::string& lemma, const IndexRecord& record);

    FileOpener open;
    std::array<std::unique_ptr<Files>, 4> opened;
    std::vector<LeftOutFile> m_leftOut;
    std::unique_ptr<FoldedCollocations> collocations;
};

} // namespace definitions
