/*
 * Answers dictionary calls by linear scans over in-memory word vectors. Dict_Start picks a
 * dictionary and rewinds one shared cursor; Dict_Get_Word and the three searches then advance it
 * through next, differing only in the predicate they pass, until an empty string marks the end.
 * The presence flags that Dict_Load and Dict_Create set decide whether lookups, additions and
 * removals see a dictionary at all.
 */
#include "FakeEngine.h"

#include <algorithm>

namespace {

QString arg(std::uint8_t dictionary, const std::string& text)
{
    // The text goes in last, so a percent sequence inside it is not taken for a placeholder.
    return QStringLiteral("(%1, %2)").arg(dictionary).arg(QString::fromStdString(text));
}

std::string sortedLetters(std::string s)
{
    std::sort(s.begin(), s.end());
    return s;
}

// Uses up one letter of the pool per letter of the word, so repeats count: MELTING yields GEM, but
// not TILT, whose second T finds none left.
bool spellableFrom(const std::string& word, const std::string& letters)
{
    std::string pool = letters;
    for (char c : word) {
        auto it = pool.find(c);
        if (it == std::string::npos)
            return false;
        pool.erase(it, 1);
    }
    return true;
}

} // namespace

// Resumes where the last call stopped and returns the first word that `match` accepts. The cursor
// moves past a word before testing it, so the next call starts behind the match. With the words
// GEM, CAT and TIN and an in-words search of MELTING, three calls give GEM, TIN and an empty
// string.
template <typename Match> std::string FakeEngine::next(Match match)
{
    // Tested on each call, so releasing the dictionary in mid-enumeration ends the enumeration.
    if (!current || !present[*current])
        return {};
    const auto& list = words[*current];
    while (position < list.size()) {
        const std::string& word = list[position++];
        if (match(word))
            return word;
    }
    return {};
}

std::int16_t FakeEngine::Dict_Load(std::uint8_t dictionary, const std::string& fileName)
{
    // Recorded before the range check, so a refused call shows up in `calls` too.
    record(QStringLiteral("Dict_Load") + arg(dictionary, fileName));
    if (dictionary > 1)
        return 0;
    // A scripted failure also marks a dictionary that was loaded before as absent; its words stay
    // in the vector.
    present[dictionary] = loadResult[dictionary] != 0;
    return loadResult[dictionary];
}

std::int16_t FakeEngine::Dict_File_State(std::uint8_t dictionary)
{
    record(QStringLiteral("Dict_File_State(%1)").arg(dictionary));
    return dictionary > 1 ? std::int16_t{FileMissing} : fileState[dictionary];
}

std::uint8_t FakeEngine::Dict_Create(std::uint8_t dictionary)
{
    record(QStringLiteral("Dict_Create(%1)").arg(dictionary));
    // A refused creation leaves the words and the presence flag as they were.
    if (dictionary > 1 || createResult == 0)
        return 0;
    words[dictionary].clear();
    present[dictionary] = true;
    return createResult;
}

void FakeEngine::Dict_Start(std::uint8_t dictionary)
{
    record(QStringLiteral("Dict_Start(%1)").arg(dictionary));
    // A number beyond the two dictionaries clears the choice, so that the following calls deliver
    // nothing.
    current = dictionary <= 1 ? std::optional<std::uint8_t>(dictionary) : std::nullopt;
    position = 0;
}

std::string FakeEngine::Dict_Get_Word()
{
    record(QStringLiteral("Dict_Get_Word()"));
    return next([](const std::string&) { return true; });
}

std::string FakeEngine::Dict_Search_Crosswords(const std::string& pattern)
{
    record(QStringLiteral("Dict_Search_Crosswords(%1)").arg(QString::fromStdString(pattern)));
    return next([&](const std::string& word) {
        // Equal lengths keep pattern[i] within bounds in the loop below.
        if (word.size() != pattern.size())
            return false;
        for (std::size_t i = 0; i < word.size(); ++i)
            if (pattern[i] != '?' && pattern[i] != word[i])
                return false;
        return true;
    });
}

std::string FakeEngine::Dict_Search_Anagrams(const std::string& letters)
{
    record(QStringLiteral("Dict_Search_Anagrams(%1)").arg(QString::fromStdString(letters)));
    // Two words are anagrams when their sorted letters agree: LISTEN and SILENT both become
    // EILNST.
    const std::string key = sortedLetters(letters);
    return next([&](const std::string& word) { return sortedLetters(word) == key; });
}

std::string FakeEngine::Dict_Search_Inwords(const std::string& letters)
{
    record(QStringLiteral("Dict_Search_Inwords(%1)").arg(QString::fromStdString(letters)));
    return next([&](const std::string& word) { return spellableFrom(word, letters); });
}

std::int16_t FakeEngine::Dict_Word_Exist(std::uint8_t dictionary, const std::string& word)
{
    record(QStringLiteral("Dict_Word_Exist") + arg(dictionary, word));
    if (dictionary > 1 || !present[dictionary])
        return 0;
    const auto& list = words[dictionary];
    return std::find(list.begin(), list.end(), word) != list.end() ? 1 : 0;
}

// The test of Dict_Word_Exist without the recording, so that score and kind lookups leave no trace
// in `calls`.
bool FakeEngine::holds(std::uint8_t dictionary, const std::string& word) const
{
    if (dictionary > 1 || !present[dictionary])
        return false;
    const auto& list = words[dictionary];
    return std::find(list.begin(), list.end(), word) != list.end();
}

std::int16_t FakeEngine::Dict_Word_Score(std::uint8_t dictionary, const std::string& word)
{
    // Comes before the ratings, so a word that is rated but not held still answers -1.
    if (!holds(dictionary, word))
        return -1;
    if (dictionary == UserDictionary)
        return 100;
    const auto rating = mainRatings.find(word);
    return rating == mainRatings.end() ? Rating{}.score : rating->second.score;
}

std::int16_t FakeEngine::Dict_Word_Kind(std::uint8_t dictionary, const std::string& word)
{
    // Here 0 covers a word not held and any user dictionary word, as well as a plain word.
    if (dictionary != MainDictionary || !holds(dictionary, word))
        return 0;
    const auto rating = mainRatings.find(word);
    return rating == mainRatings.end() ? Rating{}.kind : rating->second.kind;
}

std::int16_t FakeEngine::Dict_Is_Scored(std::uint8_t dictionary)
{
    return dictionary == MainDictionary && present[dictionary] && mainScored ? 1 : 0;
}

std::int16_t FakeEngine::Dict_Add_Word(std::uint8_t dictionary, const std::string& word)
{
    record(QStringLiteral("Dict_Add_Word") + arg(dictionary, word));
    if (dictionary > 1 || !present[dictionary])
        return 0;
    // Appended unsorted and without a duplicate check, so adding a word twice lists it twice.
    words[dictionary].push_back(word);
    return 1;
}

std::int16_t FakeEngine::Dict_Delete_Word(std::uint8_t dictionary, const std::string& word)
{
    record(QStringLiteral("Dict_Delete_Word") + arg(dictionary, word));
    if (dictionary > 1 || !present[dictionary])
        return 0;
    auto& list = words[dictionary];
    auto it = std::find(list.begin(), list.end(), word);
    if (it == list.end())
        return 0;
    // Removes the first match only; a duplicate further on remains.
    list.erase(it);
    return 1;
}

void FakeEngine::Dict_Empty(std::uint8_t dictionary)
{
    record(QStringLiteral("Dict_Empty(%1)").arg(dictionary));
    // The presence flag stays set: an emptied dictionary still accepts new words, unlike one
    // released by Dict_Delete.
    if (dictionary <= 1)
        words[dictionary].clear();
}

std::int32_t FakeEngine::Dict_Count_Words(std::uint8_t dictionary)
{
    record(QStringLiteral("Dict_Count_Words(%1)").arg(dictionary));
    if (dictionary > 1 || !present[dictionary])
        return 0;
    return static_cast<std::int32_t>(words[dictionary].size());
}

std::int16_t FakeEngine::Dict_Save(std::uint8_t dictionary, const std::string& fileName)
{
    record(QStringLiteral("Dict_Save") + arg(dictionary, fileName));
    if (saveResults.empty())
        return 1;
    // Each save uses up one scripted answer: with 0 and 1 queued, the first save answers 0, the
    // second 1, and later ones the default 1.
    const std::int16_t result = saveResults.front();
    saveResults.pop_front();
    return result;
}

void FakeEngine::Dict_Delete(std::uint8_t dictionary)
{
    record(QStringLiteral("Dict_Delete(%1)").arg(dictionary));
    // Only the flag is cleared, so a later successful Dict_Load brings the same words back.
    if (dictionary <= 1)
        present[dictionary] = false;
}

int FakeEngine::countCalls(const QString& prefix) const
{
    // The prefix "Dict_Delete" also counts Dict_Delete_Word calls; adding the opening bracket
    // keeps them apart.
    return static_cast<int>(std::count_if(calls.begin(), calls.end(),
                                          [&](const QString& c) { return c.startsWith(prefix); }));
}
