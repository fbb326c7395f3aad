/*
 * Merges word lists into one map keyed by folded entry, then turns that map into a sorted list
 * with a score and flags for each entry. add() parses a whole list into a buffer before merging
 * it, so an unreadable list leaves the map and the counts as they were. Offensive entries are kept
 * in a set of their own and looked up in finish(), so they may be read before or after the other
 * lists. finish() comes once, after the last list, since it adjusts the counts of the phrase lists
 * in place.
 */
#include "WordListMerge.h"

#include <algorithm>

namespace cli {

namespace {

bool isPuzzleWord(std::string_view word, const Language& language)
{
    return word.size() > 1 || (language.english && (word == "A" || word == "I" || word == "O"));
}

struct TakenLine
{
    std::string entry;
    std::optional<std::uint8_t> score;
    bool capitalised;
    bool severalWords;
};

// A reader that hands on each line of a list parsed whole, however long it is
// and in however many parts it comes.
template <typename OnLine>
lexorin32::WordListReader parsedLines(ListLineParser& parser, OnLine onLine)
{
    // The reader's callback holds `parser` by reference, so the parser must outlive the reader;
    // `onLine` is copied into it.
    return lexorin32::WordListReader(
        lexorin32::WordListReader::Lines{[&parser, onLine](std::string_view part, bool lineEnds) {
            parser.feed(part);
            if (lineEnds)
                onLine(parser.finish());
        }});
}

} // namespace

bool WordListMerge::add(const std::string& fileName, bool phrases)
{
    WordListCounts counts;
    counts.fileName = fileName;
    counts.phrases = phrases;
    // Lines wait here because whether a list has small letters, and so can tell names from words,
    // is known only after its last line.
    std::vector<TakenLine> taken;
    bool smallLetters = false;
    ListLineParser parser(m_language.folding, phrases);
    lexorin32::WordListReader reader = parsedLines(parser, [&](ListLine parsed) {
        switch (parsed.kind) {
        case ListLine::Kind::NotLetters:
            ++counts.notLetters;
            return;
        case ListLine::Kind::TooLong:
            ++counts.tooLong;
            return;
        case ListLine::Kind::BadScore:
            ++counts.badScores;
            return;
        case ListLine::Kind::Entry:
            break;
        }
        if (phrases ? parsed.entry.size() < 2 : !isPuzzleWord(parsed.entry, m_language)) {
            ++counts.singleLetters;
            return;
        }
        smallLetters = m_language.english && (smallLetters || parsed.hasSmallLetter);
        taken.push_back(
            {std::move(parsed.entry), parsed.score, parsed.capitalised, parsed.severalWords});
    });
    if (!reader.readFile(fileName))
        return false;
    counts.read = reader.stats();

    // The index this list's counts will get once pushed below; phraseList stores it plus 1, so
    // that 0 can mean none.
    const std::size_t listIndex = m_counts.size();
    for (TakenLine& line : taken) {
        Entry& e = m_entries[std::move(line.entry)];
        if (phrases) {
            if (e.phraseList == 0)
                e.phraseList = listIndex + 1;
            e.oneWord = e.oneWord || !line.severalWords;
        } else {
            // Counts the first line that makes the entry a word, even if a list of phrases brought
            // it earlier; that phrase list then never counts it as kept.
            counts.kept += !e.word;
            e.word = true;
            if (smallLetters) {
                e.caseSeen = true;
                e.capitalOnly = e.capitalOnly && line.capitalised;
            }
        }
        if (line.score) {
            ++counts.scores;
            if (phrases) {
                e.phraseScore = *line.score;
            } else {
                e.hasScore = true;
                e.score = *line.score;
            }
        }
    }
    if (!phrases)
        counts.duplicates = taken.size() - counts.kept;
    else
        counts.duplicates = taken.size(); // until finish() knows which are kept
    m_scored = m_scored || counts.scores > 0;
    m_counts.push_back(std::move(counts));
    return true;
}

bool WordListMerge::addOffensive(const std::string& fileName)
{
    ListLineParser parser(m_language.folding, true);
    lexorin32::WordListReader reader = parsedLines(parser, [this](ListLine parsed) {
        if (parsed.kind == ListLine::Kind::Entry)
            m_offensive.insert(std::move(parsed.entry));
    });
    return reader.readFile(fileName);
}

MergedEntries WordListMerge::finish()
{
    std::vector<std::pair<std::string_view, const Entry*>> sorted;
    sorted.reserve(m_entries.size());
    for (const auto& [entry, e] : m_entries) {
        if (e.word || e.phraseList != 0)
            sorted.emplace_back(entry, &e);
    }
    // The keys of the map are unique, so the pointers never decide the order.
    std::sort(sorted.begin(), sorted.end());

    MergedEntries merged;
    merged.scored = m_scored;
    merged.words.reserve(sorted.size());
    merged.infos.reserve(sorted.size());
    for (const auto& [entry, e] : sorted) {
        lexorin32::EntryInfo info;
        if (e->word) {
            info.score = e->hasScore ? e->score : lexorin32::DefaultScore;
            if (e->caseSeen && e->capitalOnly)
                info.flags = lexorin32::NameFlag;
        } else {
            info.score = e->phraseScore;
            info.flags = e->oneWord ? 0 : lexorin32::MultiwordFlag;
            // Moves one line from duplicates to kept for the first list that brought the phrase: 5
            // lines spelling 2 new phrases start as 5 duplicates and end as 2 kept and 3
            // duplicates.
            WordListCounts& c = m_counts[e->phraseList - 1];
            ++c.kept;
            --c.duplicates;
        }
        if (m_offensive.count(std::string(entry)) != 0) {
            info.flags |= lexorin32::OffensiveFlag;
            ++m_offensiveFlagged;
        }
        merged.words.emplace_back(entry);
        merged.infos.push_back(info);
    }
    return merged;
}

} // namespace cli
