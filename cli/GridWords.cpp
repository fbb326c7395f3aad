#include "GridWords.h"

#include "Dictionaries.h"

#include "matching/QueryMatcher.h"
#include "matching/Word.h"

#include <algorithm>

namespace cli {

std::variant<lexorin32::WordIndex, std::string> gridWords(const GridRequest& request,
                                                          const GridFile& file)
{
    std::vector<bool> wanted(lexorin32::MaxWordLength + 1, false);
    std::size_t shortest = lexorin32::MaxWordLength, longest = 1;
    for (const auto& slot : file.slots) {
        const auto length = static_cast<std::size_t>(slot.length());
        wanted[length] = true;
        shortest = std::min(shortest, length);
        longest = std::max(longest, length);
    }
    SearchRequest dictionaryFiles;
    dictionaryFiles.mainFile = request.mainFile;
    dictionaryFiles.userFile = request.userFile;
    dictionaryFiles.language = request.language;
    auto dictionaries = Dictionaries::load(dictionaryFiles, {shortest, longest});
    if (const auto* refused = std::get_if<std::string>(&dictionaries))
        return *refused;

    // One length at a time: the dictionaries give each length's words in
    // order without merging them with the other lengths', and one length's
    // words at a time need far less memory than all of them.
    lexorin32::WordIndex index;
    std::vector<lexorin32::ScoredWord> words;
    for (std::size_t length = shortest; length <= longest; ++length) {
        if (!wanted[length])
            continue;
        words.clear();
        const lexorin32::QueryMatcher sized(std::nullopt, std::nullopt, length, length);
        std::get<Dictionaries>(dictionaries)
            .forEachMatch(sized, [&](std::string_view word, lexorin32::EntryInfo info) {
                if (info.score >= request.minScore && !(request.noNames && info.isName()) &&
                    !(request.noMultiword && info.isMultiword()) &&
                    (request.allowOffensive || !info.isOffensive()))
                    words.push_back({word, info.score});
                return true;
            });
        index.addLength(length, words);
    }
    return index;
}

} // namespace cli
