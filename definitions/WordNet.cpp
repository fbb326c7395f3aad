/*
 * Answers what a word means by joining index, data and exception files for each part of speech.
 * meanings() normalises the word, gathers it and its base forms as candidates, finds each in the
 * index and lets meaningOf() follow the record's offsets into the data file. If that yields
 * nothing, collocationMeanings() tries the lemmas with the same letters. Files are opened through
 * files(), once per part of speech, and the lookups change these shared caches, so one object must
 * not be used from several threads at once without a lock.
 */
#include "WordNet.h"

#include "FileSource.h"
#include "Morphology.h"
#include "SortedLines.h"

#include <algorithm>

namespace definitions {

// Any of the three may be null when its file could not be opened, so each use tests its pointer
// first.
struct WordNet::Files
{
    std::unique_ptr<ByteSource> index, data, exceptions;
};

namespace {

// More than any form of WordNet's exception lists has.
constexpr std::size_t MaxExceptionLines = 8;

// WordNet's form of a word: lower case, '_' for blanks; empty when it cannot be
// a lemma (too long, or with a control character).
std::string lemmaOf(std::string_view word)
{
    if (word.empty() || word.size() > MaxKeyLength)
        return {};
    std::string lemma(word);
    for (char& c : lemma) {
        // Where char is signed, bytes from 0x80 up are negative and would pass for control
        // characters without the cast.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            return {};
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        else if (c == ' ')
            c = '_';
    }
    return lemma;
}

std::string shownLemma(std::string lemma)
{
    std::replace(lemma.begin(), lemma.end(), '_', ' ');
    return lemma;
}

} // namespace

// The opener keeps `this` to record refused files. That is sound because it first runs on a
// lookup, after the members exist, and because the object can be neither copied nor moved.
WordNet::WordNet(std::string directory)
    : WordNet([this, directory = std::move(directory)](const std::string& name) {
          const std::string path = directory + "/" + name;
          auto refusal = FileSource::Refusal::None;
          auto file = FileSource::open(path, &refusal);
          // A part of speech whose files are simply not there is no news.
          if (!file && refusal != FileSource::Refusal::Missing)
              m_leftOut.push_back({path, describe(refusal)});
          return std::unique_ptr<ByteSource>(std::move(file));
      })
{}

WordNet::WordNet(FileOpener opener) : open(std::move(opener)) {}

WordNet::~WordNet() = default;

// The slot is filled even when the opener gives null, so a file that failed is not tried again and
// appears in m_leftOut once. The reference stays good for the life of the object, as a slot is not
// replaced.
WordNet::Files& WordNet::files(PartOfSpeech pos)
{
    auto& slot = opened[static_cast<std::size_t>(pos)];
    if (!slot) {
        slot = std::make_unique<Files>();
        const std::string suffix(fileSuffix(pos));
        slot->index = open("index." + suffix);
        slot->data = open("data." + suffix);
        slot->exceptions = open(suffix + ".exc");
    }
    return *slot;
}

bool WordNet::installed()
{
    // Every part of speech, so that leftOut() is complete.
    bool any = false;
    for (PartOfSpeech pos : AllPartsOfSpeech) {
        const Files& f = files(pos);
        // Index and data are both needed to show a sense; a lacking exception list costs irregular
        // forms but does not count against a part of speech.
        any = any || (f.index && f.data);
    }
    return any;
}

std::optional<IndexRecord> WordNet::indexRecord(PartOfSpeech pos, std::string_view lemma)
{
    Files& f = files(pos);
    if (!f.index)
        return std::nullopt;
    const auto line = findSortedLine(*f.index, lemma);
    if (!line)
        return std::nullopt;
    auto record = parseIndexLine(*line);
    // The parsed lemma is compared again, so a record is used only when it is exactly the one
    // asked for.
    if (!record || record->lemma != lemma)
        return std::nullopt;
    return record;
}

std::vector<std::string> WordNet::exceptions(PartOfSpeech pos, std::string_view word)
{
    Files& f = files(pos);
    std::vector<std::string> bases;
    if (!f.exceptions)
        return bases;
    // "geese goose": the inflected form, then its bases; a form may have lines
    // of its own for other bases.
    for (const std::string& line : findSortedLines(*f.exceptions, word, MaxExceptionLines)) {
        std::string_view rest(line);
        // The line starts with `word` itself. For "geese goose" this leaves " goose"; the loop
        // then finds a blank at 0, skips the empty field and takes "goose".
        rest.remove_prefix(std::min(word.size(), rest.size()));
        while (!rest.empty()) {
            // find() gives npos for the last field, and the clamp turns that into the rest of the
            // line. The one below stops the step over the blank from passing the end.
            const std::size_t end = std::min(rest.find(' '), rest.size());
            if (end > 0)
                bases.emplace_back(rest.substr(0, end));
            rest.remove_prefix(std::min(end + 1, rest.size()));
        }
    }
    return bases;
}

std::vector<Meaning> WordNet::meanings(std::string_view word)
{
    std::vector<Meaning> found;
    const std::string lemma = lemmaOf(word);
    if (lemma.empty())
        return found;
    for (PartOfSpeech pos : AllPartsOfSpeech) {
        // The callbacks hold `pos` by reference, which is enough as they are used within this pass
        // of the loop.
        const MorphologyLookups lookups{
            [&](std::string_view w) { return exceptions(pos, w); },
            [&](std::string_view l) { return indexRecord(pos, l).has_value(); }};
        // The word itself goes first, so its own meanings precede those of its bases. "geese" as a
        // noun gives the candidates "geese" and "goose", and each that is in the index can add a
        // meaning.
        std::vector<std::string> candidates{lemma};
        for (std::string& base : baseForms(lemma, pos, lookups))
            if (std::find(candidates.begin(), candidates.end(), base) == candidates.end())
                candidates.push_back(std::move(base));

        for (const std::string& candidate : candidates) {
            if (const auto record = indexRecord(pos, candidate)) {
                Meaning meaning = meaningOf(pos, candidate, *record);
                // A lemma whose synsets could not be read would show as a bare heading, and would
                // also keep the collocation search below from running.
                if (!meaning.senses.empty())
                    found.push_back(std::move(meaning));
            }
        }
    }
    // The word is passed as given, since fold() handles case and blanks itself. A word found above
    // under any part of speech does not get collocation meanings added.
    return found.empty() ? collocationMeanings(word) : found;
}

// `lemma` is in index form, with '_' for blanks, and is converted for display here. Without a data
// file the meaning comes back with no senses, which callers take as not found.
Meaning WordNet::meaningOf(PartOfSpeech pos, const std::string& lemma, const IndexRecord& record)
{
    Meaning meaning{pos, shownLemma(lemma), {}};
    ByteSource* data = files(pos).data.get();
    if (!data)
        return meaning;
    std::vector<std::uint64_t> shown;
    for (std::uint64_t offset : record.synsetOffsets) {
        // A broken index may list a synset twice: it is one sense.
        if (std::find(shown.begin(), shown.end(), offset) != shown.end())
            continue;
        shown.push_back(offset);
        // A line that does not parse as a synset is passed over, so one bad offset costs one sense
        // and not the whole meaning.
        if (auto synset = parseDataLine(readLine(*data, offset), offset))
            meaning.senses.push_back(std::move(*synset));
    }
    return meaning;
}

std::vector<Meaning> WordNet::collocationMeanings(std::string_view word)
{
    std::vector<Meaning> found;
    const std::string folded = FoldedCollocations::fold(word);
    if (folded.empty())
        return found;
    // Reading through the index files is put off until a word first needs it and is done once; the
    // result serves later calls.
    if (!collocations) {
        collocations = std::make_unique<FoldedCollocations>();
        for (PartOfSpeech pos : AllPartsOfSpeech)
            if (ByteSource* index = files(pos).index.get())
                collocations->addIndex(*index);
        collocations->finish();
    }
    const std::vector<std::string> lemmas = collocations->lemmas(folded);
    // Parts of speech form the outer loop so that the results keep the same order as in
    // meanings(). The folded list does not say which index a lemma came from, so each is looked up
    // under all four.
    for (PartOfSpeech pos : AllPartsOfSpeech) {
        for (const std::string& lemma : lemmas) {
            if (const auto record = indexRecord(pos, lemma)) {
                Meaning meaning = meaningOf(pos, lemma, *record);
                if (!meaning.senses.empty())
                    found.push_back(std::move(meaning));
            }
        }
    }
    return found;
}

} // namespace definitions
