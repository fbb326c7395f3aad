#include <lexorin32/Engine.h>

#include "files/AtomicFile.h"
#include "format/MainDicFormat.h"
#include "matching/CompiledDictionary.h"
#include "userdictionary/UserDicFile.h"
#include "userdictionary/UserDictionary.h"

namespace lexorin32 {

struct Engine::State
{
    std::unique_ptr<CompiledDictionary> main;
    std::unique_ptr<lexorin32::UserDictionary> user;
    std::int16_t fileState[2] = {Dict_File_Missing, Dict_File_Missing};

    // The shared read position: a dictionary and the last word returned from it
    // (empty: before its first word). The open cursor is a shortcut that is only
    // used while nothing has changed since it was opened for the same query.
    enum class Mode
    {
        AllWords,
        Crosswords,
        Anagrams,
        Inwords
    };
    int positionDictionary = -1;
    std::string lastWord;
    std::unique_ptr<WordCursor> cursor;
    Mode cursorMode = Mode::AllWords;
    std::string cursorQuery;

    const Dictionary* dictionary(std::uint8_t selector) const
    {
        if (selector == MainDictionary)
            return main.get();
        if (selector == UserDictionary)
            return user.get();
        return nullptr;
    }

    // Every change of a dictionary ends the cursor, which reads it directly.
    void changed() { cursor.reset(); }

    // The next word after the position that the query selects; `makeMatcher`
    // turns the query into a matcher, or into nothing when it cannot match.
    template <typename MakeMatcher>
    std::string next(Mode mode, const std::string& query, MakeMatcher makeMatcher)
    {
        const Dictionary* dict = positionDictionary < 0
                                     ? nullptr
                                     : dictionary(static_cast<std::uint8_t>(positionDictionary));
        if (!dict)
            return {};
        if (!cursor || cursorMode != mode || cursorQuery != query) {
            const auto matcher = makeMatcher();
            if (!matcher)
                return {};
            cursor = dict->find(Matcher(*matcher), lastWord);
            cursorMode = mode;
            cursorQuery = query;
        }
        const auto word = cursor->next();
        if (!word)
            return {};
        lastWord.assign(*word);
        return lastWord;
    }
};

Engine::Engine() : d(std::make_unique<State>()) {}

Engine::~Engine() = default;

namespace {

// What a load found: how opening the file went, whether it gave a dictionary,
// and whether lines of it were left out.
std::int16_t fileStateOf(RegularFile::Status status, bool loaded, bool linesSkipped = false)
{
    if (status == RegularFile::Status::Missing)
        return Dict_File_Missing;
    if (status != RegularFile::Status::Open)
        return Dict_File_Unusable;
    if (!loaded)
        return Dict_File_Invalid;
    return linesSkipped ? Dict_File_Lines_Skipped : Dict_File_Loaded;
}

} // namespace

std::int16_t Engine::load(std::uint8_t dictionary, const std::string& fileName)
{
    if (dictionary == MainDictionary) {
        RegularFile::Status status = RegularFile::Status::Open;
        // The program keeps its dictionary for the whole session: a copy of
        // its own, checked whole.
        auto image = MainDicImage::readCopy(fileName, &status);
        d->fileState[MainDictionary] = fileStateOf(status, image.has_value());
        if (!image)
            return 0;
        d->main = std::make_unique<CompiledDictionary>(std::move(*image));
    } else if (dictionary == UserDictionary) {
        // The file is read as the program starts: a save killed in an earlier
        // run may have left its temporary file, and no save may come in this one.
        removeStaleTemporaries(fileName);
        auto content = readUserDic(fileName);
        d->fileState[UserDictionary] =
            fileStateOf(content.file, content.dictionary.has_value(), content.linesSkipped);
        if (!content.dictionary)
            return 0;
        d->user = std::make_unique<lexorin32::UserDictionary>(std::move(*content.dictionary));
    } else {
        return 0;
    }
    d->changed();
    return 1;
}

std::int16_t Engine::fileState(std::uint8_t dictionary) const
{
    return dictionary <= UserDictionary ? d->fileState[dictionary] : Dict_File_Missing;
}

std::uint8_t Engine::create(std::uint8_t dictionary)
{
    if (dictionary != UserDictionary)
        return 0;
    d->user = std::make_unique<lexorin32::UserDictionary>();
    d->changed();
    return 1;
}

void Engine::start(std::uint8_t dictionary)
{
    d->positionDictionary = dictionary <= UserDictionary ? dictionary : -1;
    d->lastWord.clear();
    d->cursor.reset();
}

std::string Engine::nextWord()
{
    return d->next(State::Mode::AllWords, {}, [] { return std::optional(AllWordsMatcher()); });
}

std::string Engine::searchCrosswords(const std::string& pattern)
{
    return d->next(State::Mode::Crosswords, pattern,
                   [&] { return CrosswordsMatcher::fromPattern(pattern); });
}

std::string Engine::searchAnagrams(const std::string& letters)
{
    return d->next(State::Mode::Anagrams, letters,
                   [&] { return AnagramsMatcher::fromLetters(letters); });
}

std::string Engine::searchInwords(const std::string& letters)
{
    return d->next(State::Mode::Inwords, letters,
                   [&] { return InwordsMatcher::fromLetters(letters); });
}

std::int16_t Engine::wordExists(std::uint8_t dictionary, const std::string& word) const
{
    const Dictionary* dict = d->dictionary(dictionary);
    return dict && dict->contains(word) ? 1 : 0;
}

std::int16_t Engine::wordScore(std::uint8_t dictionary, const std::string& word) const
{
    if (dictionary == UserDictionary)
        return d->user && d->user->contains(word) ? std::int16_t{UserWordScore} : -1;
    if (dictionary != MainDictionary || !d->main)
        return -1;
    const auto entry = d->main->entry(word);
    return entry ? std::int16_t{entry->score} : -1;
}

std::int16_t Engine::wordKind(std::uint8_t dictionary, const std::string& word) const
{
    static_assert(Dict_Kind_Name == NameFlag && Dict_Kind_Multiword == MultiwordFlag &&
                  Dict_Kind_Offensive == OffensiveFlag);
    if (dictionary != MainDictionary || !d->main)
        return 0;
    const auto entry = d->main->entry(word);
    return entry ? std::int16_t{entry->flags} : 0;
}

std::int16_t Engine::isScored(std::uint8_t dictionary) const
{
    return dictionary == MainDictionary && d->main && d->main->image().scored() ? 1 : 0;
}

std::int16_t Engine::addWord(std::uint8_t dictionary, const std::string& word)
{
    if (dictionary != UserDictionary || !d->user || !d->user->add(word))
        return 0;
    d->changed();
    return 1;
}

std::int16_t Engine::deleteWord(std::uint8_t dictionary, const std::string& word)
{
    if (dictionary != UserDictionary || !d->user || !d->user->remove(word))
        return 0;
    d->changed();
    return 1;
}

void Engine::clear(std::uint8_t dictionary)
{
    if (dictionary != UserDictionary || !d->user)
        return;
    d->user->clear();
    d->changed();
}

std::int32_t Engine::countWords(std::uint8_t dictionary) const
{
    const Dictionary* dict = d->dictionary(dictionary);
    return dict ? dict->wordCount() : 0;
}

std::int16_t Engine::save(std::uint8_t dictionary, const std::string& fileName) const
{
    if (dictionary != UserDictionary || !d->user || d->user->wordCount() == 0)
        return 0;
    return writeUserDic(*d->user, fileName) ? 1 : 0;
}

void Engine::release(std::uint8_t dictionary)
{
    if (dictionary == MainDictionary)
        d->main.reset();
    else if (dictionary == UserDictionary)
        d->user.reset();
    else
        return;
    d->changed();
}

} // namespace lexorin32
