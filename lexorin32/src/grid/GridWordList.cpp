#include "grid/GridWordList.h"

#include "matching/MergedWords.h"
#include "matching/QueryMatcher.h"
#include "matching/Word.h"

namespace lexorin32 {

WordIndex gatherGridWords(const Dictionary& main, const Dictionary* user,
                          const GridWordOptions& options, const std::vector<bool>& wanted)
{
    // One length at a time: the dictionaries give each length's words in
    // order without merging them with the other lengths', and one length's
    // words at a time need far less memory than all of them.
    WordIndex index;
    std::vector<ScoredWord> words;
    for (std::size_t length = 2; length <= MaxWordLength && length < wanted.size(); ++length) {
        if (!wanted[length])
            continue;
        words.clear();
        const QueryMatcher sized(std::nullopt, std::nullopt, length, length);
        forEachMergedWord(main, user, sized, [&](std::string_view word, EntryInfo info) {
            if (options.keeps(word, info))
                words.push_back({word, info.score});
            return true;
        });
        index.addLength(length, words);
    }
    return index;
}

} // namespace lexorin32
