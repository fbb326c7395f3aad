// hidden PHRASE [OPTION...]: the entries hidden in the phrase's letters
// (lexorin32/src/wordplay/HiddenWords.h), one a line, best score first
// (ties alphabetically); with --reversed also those read backwards, marked
// "WORD (reversed)".
#include "Commands.h"
#include "Dictionaries.h"
#include "LineOutput.h"
#include "Messages.h"
#include "WordplayRequest.h"

#include "query/QueryFolding.h"
#include "wordplay/HiddenWords.h"

#include <algorithm>
#include <vector>

namespace cli {

// Finds the runs of letters in the phrase first and looks each one up in the dictionaries, so the
// work grows with the phrase and not with the word lists.
int hiddenCommand(Arguments arguments)
{
    auto parsed = parseWordplayRequest(Wordplay::Hidden, arguments);
    if (const auto* refused = std::get_if<std::string>(&parsed))
        return fail(*refused);
    const WordplayRequest& request = std::get<WordplayRequest>(parsed);
    const SearchRequest& search = request.search;

    const std::size_t letters = lexorin32::phraseLetters(request.text, search.folding).size();
    if (letters == 0)
        return fail("the phrase '" + shown(request.text) + "' holds no letter");
    const auto runs = lexorin32::hiddenRuns(request.text, search.folding, search.minLength,
                                            search.maxLength, request.reversed);
    // No run of a suitable length is a normal result: the command prints nothing, succeeds and
    // reads no dictionary.
    if (runs.empty())
        return 0;
    // A hidden entry cannot be longer than the phrase, so with 11 letters no longer words are
    // loaded, whatever maximum was asked.
    auto loaded =
        Dictionaries::load(search, {search.minLength, std::min(search.maxLength, letters)});
    if (const auto* refused = std::get_if<std::string>(&loaded))
        return fail(*refused);
    const Dictionaries& dictionaries = std::get<Dictionaries>(loaded);

    struct Found
    {
        // Points into runs, which must stay unchanged for as long as found is used.
        const lexorin32::HiddenRun* run;
        lexorin32::EntryInfo info;
    };
    std::vector<Found> found;
    for (const lexorin32::HiddenRun& run : runs)
        if (const auto info = dictionaries.entry(run.letters); info && search.admits(*info))
            found.push_back({&run, *info});
    std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
        if (a.info.score != b.info.score)
            return a.info.score > b.info.score;
        return a.run->letters < b.run->letters;
    });
    // Cut only after sorting, so that the limit keeps the best entries.
    if (search.limit && *search.limit < found.size())
        found.resize(*search.limit);

    LineOutput out;
    for (const Found& f : found) {
        std::string line = f.run->letters;
        // The score comes before the mark, as in "TAC;50 (reversed)".
        if (search.showScore)
            line += ';' + std::to_string(f.info.score);
        if (f.run->reversed)
            line += " (reversed)";
        line += '\n';
        // The output has ended, so further lines would be lost; finish still decides the exit
        // status.
        if (!out.write(line))
            break;
    }
    return out.finish();
}

} // namespace cli
