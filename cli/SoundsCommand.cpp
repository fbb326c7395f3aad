// sounds WORD [OPTION...]: the entries pronounced as WORD is (lexorin32/src/
// wordplay/SoundsFile.h), or with --rhymes those that rhyme with it, one a
// line, best score first (ties alphabetically). English only; exit 1 for a
// word the pronunciations do not know.
#include "Commands.h"
#include "DefaultFiles.h"
#include "Dictionaries.h"
#include "LineOutput.h"
#include "Messages.h"
#include "WordplayRequest.h"

#include "query/LetterFolding.h"
#include "wordplay/SoundsFile.h"

#include <algorithm>
#include <vector>

namespace cli {

namespace {

// The words of the file that sound like (or rhyme with) one of `ways`, but
// `word` itself, ascending and each once.
std::vector<std::string_view> soundingWords(const lexorin32::SoundsFile& sounds,
                                            std::string_view word,
                                            const std::vector<std::span<const std::uint8_t>>& ways,
                                            bool rhymes)
{
    std::vector<std::span<const std::uint8_t>> keys;
    for (const auto& way : ways)
        keys.push_back(rhymes ? lexorin32::rhymingPart(way) : way);
    std::vector<std::string_view> words;
    for (std::size_t i = 0; i < sounds.size(); ++i) {
        const auto record = sounds.at(i);
        if (record.word == word || (!words.empty() && words.back() == record.word))
            continue;
        const auto key = rhymes ? lexorin32::rhymingPart(record.sounds) : record.sounds;
        if (std::any_of(keys.begin(), keys.end(),
                        [&](const auto& k) { return lexorin32::soundAlike(k, key); }))
            words.push_back(record.word);
    }
    return words;
}

} // namespace

int soundsCommand(Arguments arguments)
{
    auto parsed = parseWordplayRequest(Wordplay::Sounds, arguments);
    if (const auto* refused = std::get_if<std::string>(&parsed))
        return fail(*refused);
    const WordplayRequest& request = std::get<WordplayRequest>(parsed);
    const SearchRequest& search = request.search;
    if (!search.language->english)
        return fail("sounds knows English pronunciations only, not those of language '" +
                    std::string(search.language->code) + "'");
    const auto word = lexorin32::foldLetters(request.text, search.folding);
    if (!word || !lexorin32::isWord(*word))
        return fail("sounds takes a word of 1 to 32 letters, not '" + shown(request.text) + "'");

    const std::string file = request.pronunciationsFile.value_or(installedSounds());
    auto status = lexorin32::RegularFile::Status::Open;
    const auto sounds = lexorin32::SoundsFile::read(file, &status);
    if (!sounds) {
        static const std::string tooLarge = "it is larger than any pronunciation file";
        const char* why = unreadableBecause(status, tooLarge);
        return fail("cannot load pronunciations " + shown(file) + ": " +
                    (why ? why : "it is damaged, or not a pronunciation file of this version"));
    }
    const auto ways = sounds->of(*word);
    if (ways.empty()) {
        say("no pronunciation of '" + *word + "' is known");
        return NothingFound;
    }
    const std::vector<std::string_view> words = soundingWords(*sounds, *word, ways, request.rhymes);
    if (words.empty())
        return 0;

    // Only the lengths of the words found are read of the dictionaries.
    const auto [shortest, longest] = std::minmax_element(
        words.begin(), words.end(), [](auto a, auto b) { return a.size() < b.size(); });
    auto loaded = Dictionaries::load(search, {shortest->size(), longest->size()});
    if (const auto* refused = std::get_if<std::string>(&loaded))
        return fail(*refused);
    const Dictionaries& dictionaries = std::get<Dictionaries>(loaded);
    struct Found
    {
        std::string_view word;
        lexorin32::EntryInfo info;
    };
    std::vector<Found> found;
    for (const std::string_view w : words)
        if (const auto info = dictionaries.entry(w); info && search.admits(*info))
            found.push_back({w, *info});
    // Found alphabetically: a stable order by score keeps ties so.
    std::stable_sort(found.begin(), found.end(),
                     [](const Found& a, const Found& b) { return a.info.score > b.info.score; });
    if (search.limit && *search.limit < found.size())
        found.resize(*search.limit);

    LineOutput out;
    for (const Found& f : found) {
        std::string line(f.word);
        if (search.showScore)
            line += ';' + std::to_string(f.info.score);
        line += '\n';
        if (!out.write(line))
            break;
    }
    return out.finish();
}

} // namespace cli
