/*
 * Gathers the words for a grid in two narrowing steps: the slot lengths give a range for loading
 * the dictionaries, then the exact set of lengths and the request's options select among the
 * loaded words. Slots of 3, 5 and 5 squares load lengths 3 to 5, and the set leaves out 4.
 */
#include "GridWords.h"

#include "Dictionaries.h"

#include "grid/GridWordList.h"
#include "matching/Word.h"

#include <algorithm>

namespace cli {

namespace {

lexorin32::GridWordOptions gridWordOptions(const GridRequest& request)
{
    lexorin32::GridWordOptions options;
    options.minScore = request.minScore;
    options.noNames = request.noNames;
    options.noMultiword = request.noMultiword;
    options.allowOffensive = request.allowOffensive;
    return options;
}

} // namespace

std::variant<lexorin32::WordIndex, std::string> gridWords(const GridRequest& request,
                                                          const GridFile& file)
{
    // Indexed by length itself, hence the extra place: index MaxWordLength must exist, and no slot
    // may be longer.
    std::vector<bool> wanted(lexorin32::MaxWordLength + 1, false);
    // Each starts at the opposite end of the range, so the first slot replaces both.
    std::size_t shortest = lexorin32::MaxWordLength, longest = 1;
    for (const auto& slot : file.slots) {
        const auto length = static_cast<std::size_t>(slot.length());
        wanted[length] = true;
        shortest = std::min(shortest, length);
        longest = std::max(longest, length);
    }
    // Only the files and the language are set here; the score and name filters go to
    // gatherGridWords through its own options.
    SearchRequest dictionaryFiles;
    dictionaryFiles.mainFile = request.mainFile;
    dictionaryFiles.userFile = request.userFile;
    dictionaryFiles.language = request.language;
    auto dictionaries = Dictionaries::load(dictionaryFiles, {shortest, longest});
    if (const auto* refused = std::get_if<std::string>(&dictionaries))
        return *refused;
    const auto& loaded = std::get<Dictionaries>(dictionaries);
    return lexorin32::gatherGridWords(loaded.main(), loaded.user(), gridWordOptions(request),
                                      wanted);
}

} // namespace cli
