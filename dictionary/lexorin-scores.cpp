// Scores the entries of the main dictionary for its build, by the sources and
// weights of score-weights.txt, and finds its multi-word and offensive
// entries. Writes three lists that `lexorin-dict build` takes in:
//   SCORES     "ENTRY;SCORE" for every entry the word lists spell (folded to
//              capitals A-Z, 1 to 32 letters), ascending;
//   PHRASES    "ENTRY;SCORE" for WordNet's collocations seen in its tagged
//              corpus, ascending;
//   OFFENSIVE  the offensive entries: those every WordNet sense of which is
//              marked obscene, vulgar, an ethnic slur or disparaging (its usage
//              domains and glosses), its senses as an inflection of another
//              lemma included, unless a SCOWL list of proper names holds them
//              (a name is a sense WordNet does not know), and those of the
//              short list given; with their inflections that are no lemma of
//              their own.
//
//   lexorin-scores WEIGHTS OFFENSIVE_LIST SCOWL_DIR WORDNET_DIR POSLEX CMUDICT
//                  SCORES PHRASES OFFENSIVE WORDLIST...
#include "ScoreEvidence.h"
#include "ScoreWeights.h"

#include "ListLine.h"

#include "matching/Word.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

using namespace dictionary;

// An entry of the word lists, and whether it is a name: every line of a list
// with small letters that spells it begins with a capital.
struct ListEntry
{
    bool name = true;
    bool caseSeen = false;
};

bool readWordList(const std::string& fileName, std::map<std::string, ListEntry>& entries)
{
    std::ifstream in(fileName);
    if (!in)
        return false;
    std::vector<cli::ListLine> lines;
    bool smallLetters = false;
    cli::ListLineParser parser(lexorin32::Folding::BaseLetters, false);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        parser.feed(line);
        cli::ListLine parsed = parser.finish();
        if (parsed.kind != cli::ListLine::Kind::Entry)
            continue;
        const std::string& e = parsed.entry;
        if (e.size() == 1 && e != "A" && e != "I" && e != "O")
            continue;
        smallLetters = smallLetters || parsed.hasSmallLetter;
        lines.push_back(std::move(parsed));
    }
    for (const auto& line : lines) {
        ListEntry& entry = entries[line.entry];
        if (smallLetters) {
            entry.caseSeen = true;
            entry.name = entry.name && line.capitalised;
        }
    }
    return true;
}

class Scorer
{
public:
    Scorer(const ScoreWeights& weights, const ScowlLists& scowl, const WordNetEvidence& wordnet,
           const FestivalLexicons& festival, const std::map<std::string, ListEntry>& words)
        : w(weights), m_scowl(scowl), m_wordnet(wordnet), m_festival(festival), m_words(words)
    {}

    int score(const std::string& entry) const { return w.scaled(raw(entry)); }

private:
    bool isPlainWord(const std::string& entry) const
    {
        const auto it = m_words.find(entry);
        return it != m_words.end() && !isName(it->second);
    }
    static bool isName(const ListEntry& e) { return e.caseSeen && e.name; }

    double raw(const std::string& entry) const
    {
        const auto word = m_words.find(entry);
        const bool phrase = word == m_words.end();
        const bool name = !phrase && isName(word->second);
        const auto size = m_scowl.smallestSize.find(entry);
        double standing = phrase                               ? w.phraseBase
                          : size != m_scowl.smallestSize.end() ? 100.0 - size->second
                                                               : w.unknownBase;
        double wsj = countOf(m_festival.wsjCount, entry);
        double tagged = static_cast<double>(countOf(m_wordnet.tagged, entry));
        double gloss = static_cast<double>(countOf(m_wordnet.glossWords, entry));
        if (!phrase && !name) {
            const double own = standing;
            for (const Lemma& lemma : m_wordnet.lemmasOf(entry)) {
                if (lemma.tagged < w.inflectionTagged || !isPlainWord(lemma.entry))
                    continue;
                if (const auto it = m_scowl.smallestSize.find(lemma.entry);
                    it != m_scowl.smallestSize.end())
                    standing = std::max(standing, std::min(own + w.inflectionLift,
                                                           100.0 - it->second - w.inflectionStep));
                wsj = std::max(wsj, countOf(m_festival.wsjCount, lemma.entry) * w.lemmaShare);
                tagged = std::max(tagged, static_cast<double>(lemma.tagged) * w.lemmaShare);
                gloss = std::max(gloss,
                                 static_cast<double>(countOf(m_wordnet.glossWords, lemma.entry)) *
                                     w.lemmaShare);
            }
        }
        double v = standing + w.wsj * std::log2(1 + wsj) + w.tagged * std::log2(1 + tagged) +
                   w.gloss * std::log2(1 + gloss);
        v += m_festival.pronounced.count(entry) != 0 ? w.cmu : 0.0;
        if (name)
            v += w.nameWsj * std::log2(1 + wsj) +
                 (m_wordnet.instances.count(entry) != 0 ? w.nameInstance : 0.0);
        return v;
    }

    template <typename Map>
    static typename Map::mapped_type countOf(const Map& map, const std::string& key)
    {
        const auto it = map.find(key);
        return it == map.end() ? typename Map::mapped_type{} : it->second;
    }

    const ScoreWeights& w;
    const ScowlLists& m_scowl;
    const WordNetEvidence& m_wordnet;
    const FestivalLexicons& m_festival;
    const std::map<std::string, ListEntry>& m_words;
};

// The entries of the short list, folded; false when it cannot be read.
bool readShortList(const std::string& fileName, std::vector<std::string>& entries)
{
    std::ifstream in(fileName);
    if (!in)
        return false;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#')
            continue;
        if (const auto entry = entryOf(line))
            entries.push_back(*entry);
    }
    return true;
}

bool writeAtomically(const std::string& output, const std::vector<std::string>& lines)
{
    std::ofstream out(output + ".new");
    for (const auto& line : lines)
        out << line << '\n';
    out.close();
    return out && std::rename((output + ".new").c_str(), output.c_str()) == 0;
}

int fail(const std::string& message)
{
    std::fprintf(stderr, "lexorin-scores: %s\n", message.c_str());
    return 2;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 11) {
        std::fputs("usage: lexorin-scores WEIGHTS OFFENSIVE_LIST SCOWL_DIR WORDNET_DIR POSLEX "
                   "CMUDICT SCORES PHRASES OFFENSIVE WORDLIST...\n",
                   stderr);
        return 2;
    }
    std::string problem;
    const auto weights = ScoreWeights::read(argv[1], problem);
    if (!weights)
        return fail(problem);
    std::vector<std::string> shortList;
    if (!readShortList(argv[2], shortList))
        return fail(std::string("cannot read ") + argv[2]);
    ScowlLists scowl;
    if (!scowl.read(argv[3]))
        return fail(std::string("no SCOWL list in ") + argv[3]);
    WordNetEvidence wordnet;
    if (!wordnet.read(argv[4], problem))
        return fail("cannot read " + problem);
    FestivalLexicons festival;
    if (!festival.readPosLex(argv[5]))
        return fail(std::string("cannot read ") + argv[5]);
    if (!festival.readCmu(argv[6]))
        return fail(std::string("cannot read ") + argv[6]);
    std::map<std::string, ListEntry> words;
    for (int i = 10; i < argc; ++i)
        if (!readWordList(argv[i], words))
            return fail(std::string("cannot read ") + argv[i]);

    const Scorer scorer(*weights, scowl, wordnet, festival, words);
    std::vector<std::string> scores, phrases;
    scores.reserve(words.size());
    for (const auto& [entry, info] : words)
        scores.push_back(entry + ';' + std::to_string(scorer.score(entry)));
    // Written as WordNet writes them: `build` takes a line of one word in a
    // list of phrases for a plain word.
    for (const auto& [phrase, lemma] : wordnet.phrases)
        if (words.count(phrase) == 0)
            phrases.push_back(lemma + ';' + std::to_string(scorer.score(phrase)));

    std::unordered_set<std::string> offensive(shortList.begin(), shortList.end());
    const auto marked = [&](const std::string& entry) {
        return wordnet.offensive.count(entry) != 0 ||
               std::find(shortList.begin(), shortList.end(), entry) != shortList.end();
    };
    for (const auto& entry : wordnet.offensive) {
        // An inflection's senses are its lemma's too: SCREWING, a vulgar noun,
        // is also a form of SCREW.
        const auto lemmas = wordnet.lemmasOf(entry);
        if (scowl.properNames.count(entry) == 0 &&
            std::all_of(lemmas.begin(), lemmas.end(),
                        [&](const Lemma& lemma) { return marked(lemma.entry); }))
            offensive.insert(entry);
    }
    std::vector<std::string> flagged;
    for (const auto& [entry, info] : words) {
        bool is = offensive.count(entry) != 0;
        if (!is && !wordnet.lemmas.empty()) {
            const bool ownLemma =
                std::any_of(wordnet.lemmas.begin(), wordnet.lemmas.end(),
                            [&](const auto& part) { return part.second.count(entry) != 0; });
            if (!ownLemma)
                for (const Lemma& lemma : wordnet.lemmasOf(entry))
                    is = is || offensive.count(lemma.entry) != 0;
        }
        if (is)
            flagged.push_back(entry);
    }
    for (const auto& [phrase, lemma] : wordnet.phrases)
        if (words.count(phrase) == 0 && offensive.count(phrase) != 0)
            flagged.push_back(phrase);
    std::sort(flagged.begin(), flagged.end());

    if (!writeAtomically(argv[7], scores) || !writeAtomically(argv[8], phrases) ||
        !writeAtomically(argv[9], flagged))
        return fail("cannot write the lists");
    return 0;
}
