// The library's public face: the Dict_ operations on one process-wide engine.
#include <lexorin32/Engine.h>
#include <lexorin32/Lexorin32.h>

namespace {

// Built on the first call; that step is thread-safe, but later calls take no lock.
lexorin32::Engine& engine()
{
    static lexorin32::Engine instance;
    return instance;
}

} // namespace

// A failed load returns 0 and leaves an already loaded dictionary in place; only the file state
// changes.
std::int16_t Dict_Load(std::uint8_t dictionary, const std::string& fileName)
{
    return engine().load(dictionary, fileName);
}

std::int16_t Dict_File_State(std::uint8_t dictionary)
{
    return engine().fileState(dictionary);
}

// Works for the user dictionary only, replacing the present one with an empty one.
std::uint8_t Dict_Create(std::uint8_t dictionary)
{
    return engine().create(dictionary);
}

// An unknown selector leaves no position, so reads return an empty string.
void Dict_Start(std::uint8_t dictionary)
{
    engine().start(dictionary);
}

std::string Dict_Get_Word()
{
    return engine().nextWord();
}

// Continues after the last word returned by any of the reading calls; a new pattern does not
// rewind, only Dict_Start does.
std::string Dict_Search_Crosswords(const std::string& pattern)
{
    return engine().searchCrosswords(pattern);
}

std::string Dict_Search_Anagrams(const std::string& letters)
{
    return engine().searchAnagrams(letters);
}

std::string Dict_Search_Inwords(const std::string& letters)
{
    return engine().searchInwords(letters);
}

std::int16_t Dict_Word_Exist(std::uint8_t dictionary, const std::string& word)
{
    return engine().wordExists(dictionary, word);
}

// An absent word gives -1, which keeps it apart from a score of 0.
std::int16_t Dict_Word_Score(std::uint8_t dictionary, const std::string& word)
{
    return engine().wordScore(dictionary, word);
}

// Gives 0 for an absent word as well as for one without flags.
std::int16_t Dict_Word_Kind(std::uint8_t dictionary, const std::string& word)
{
    return engine().wordKind(dictionary, word);
}

std::int16_t Dict_Is_Scored(std::uint8_t dictionary)
{
    return engine().isScored(dictionary);
}

std::int16_t Dict_Add_Word(std::uint8_t dictionary, const std::string& word)
{
    return engine().addWord(dictionary, word);
}

// The position is kept as a word, so the word just read can be deleted and reading goes on after
// it.
std::int16_t Dict_Delete_Word(std::uint8_t dictionary, const std::string& word)
{
    return engine().deleteWord(dictionary, word);
}

void Dict_Empty(std::uint8_t dictionary)
{
    engine().clear(dictionary);
}

std::int32_t Dict_Count_Words(std::uint8_t dictionary)
{
    return engine().countWords(dictionary);
}

// An empty user dictionary is not written and gives 0.
std::int16_t Dict_Save(std::uint8_t dictionary, const std::string& fileName)
{
    return engine().save(dictionary, fileName);
}

void Dict_Delete(std::uint8_t dictionary)
{
    engine().release(dictionary);
}
