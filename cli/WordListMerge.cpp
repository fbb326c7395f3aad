#include "WordListMerge.h"

#include <algorithm>
#include <iterator>

namespace cli {

namespace {

bool isPuzzleWord(std::string_view word)
{
    return word.size() > 1 || word == "A" || word == "I" || word == "O";
}

} // namespace

bool WordListMerge::add(const std::string& fileName)
{
    WordListCounts counts;
    counts.fileName = fileName;
    std::vector<std::string> listWords;
    lexorin32::WordListReader reader([&](std::string_view word) {
        if (isPuzzleWord(word))
            listWords.emplace_back(word);
        else
            ++counts.singleLetters;
    });
    if (!reader.readFile(fileName))
        return false;
    counts.read = reader.stats();

    std::sort(listWords.begin(), listWords.end());
    const std::size_t entries = listWords.size();
    listWords.erase(std::unique(listWords.begin(), listWords.end()), listWords.end());
    std::vector<std::string> merged;
    merged.reserve(m_words.size() + listWords.size());
    std::set_union(std::make_move_iterator(m_words.begin()), std::make_move_iterator(m_words.end()),
                   std::make_move_iterator(listWords.begin()),
                   std::make_move_iterator(listWords.end()), std::back_inserter(merged));
    counts.kept = merged.size() - m_words.size();
    counts.duplicates = entries - counts.kept;
    m_words = std::move(merged);
    m_counts.push_back(std::move(counts));
    return true;
}

} // namespace cli
