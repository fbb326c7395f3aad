/*
 * Hands each engine operation to the Lexorin32 function of the same name and returns its answer
 * unchanged. The class keeps no state of its own, so two objects of it work on the same library.
 * What it adds is a build-time check that the numbers DictEngine publishes are the library's own.
 */
#include "LibraryEngine.h"

#include <lexorin32/Lexorin32.h>

std::int16_t LibraryEngine::Dict_Load(std::uint8_t dictionary, const std::string& fileName)
{
    // The leading :: picks the library's global function; without it the name would find this
    // member, which would then call itself without end.
    return ::Dict_Load(dictionary, fileName);
}

// File states come back as bare numbers that callers compare with DictEngine's names. Should the
// two lists drift apart, the build stops here instead of a state being misread.
static_assert(DictEngine::FileMissing == Dict_File_Missing &&
              DictEngine::FileUnusable == Dict_File_Unusable &&
              DictEngine::FileInvalid == Dict_File_Invalid &&
              DictEngine::FileLinesSkipped == Dict_File_Lines_Skipped &&
              DictEngine::FileLoaded == Dict_File_Loaded);

std::int16_t LibraryEngine::Dict_File_State(std::uint8_t dictionary)
{
    return ::Dict_File_State(dictionary);
}

std::uint8_t LibraryEngine::Dict_Create(std::uint8_t dictionary)
{
    return ::Dict_Create(dictionary);
}

void LibraryEngine::Dict_Start(std::uint8_t dictionary)
{
    ::Dict_Start(dictionary);
}

std::string LibraryEngine::Dict_Get_Word()
{
    return ::Dict_Get_Word();
}

std::string LibraryEngine::Dict_Search_Crosswords(const std::string& pattern)
{
    return ::Dict_Search_Crosswords(pattern);
}

std::string LibraryEngine::Dict_Search_Anagrams(const std::string& letters)
{
    return ::Dict_Search_Anagrams(letters);
}

std::string LibraryEngine::Dict_Search_Inwords(const std::string& letters)
{
    return ::Dict_Search_Inwords(letters);
}

std::int16_t LibraryEngine::Dict_Word_Exist(std::uint8_t dictionary, const std::string& word)
{
    return ::Dict_Word_Exist(dictionary, word);
}

std::int16_t LibraryEngine::Dict_Word_Score(std::uint8_t dictionary, const std::string& word)
{
    return ::Dict_Word_Score(dictionary, word);
}

// The same guard for the kind bits, which rateEntry tests one at a time: an answer of 3 is
// NameKind (1) plus MultiwordKind (2), and is shown as a phrase.
static_assert(DictEngine::NameKind == Dict_Kind_Name &&
              DictEngine::MultiwordKind == Dict_Kind_Multiword &&
              DictEngine::OffensiveKind == Dict_Kind_Offensive);

std::int16_t LibraryEngine::Dict_Word_Kind(std::uint8_t dictionary, const std::string& word)
{
    return ::Dict_Word_Kind(dictionary, word);
}

std::int16_t LibraryEngine::Dict_Is_Scored(std::uint8_t dictionary)
{
    return ::Dict_Is_Scored(dictionary);
}

std::int16_t LibraryEngine::Dict_Add_Word(std::uint8_t dictionary, const std::string& word)
{
    return ::Dict_Add_Word(dictionary, word);
}

std::int16_t LibraryEngine::Dict_Delete_Word(std::uint8_t dictionary, const std::string& word)
{
    return ::Dict_Delete_Word(dictionary, word);
}

void LibraryEngine::Dict_Empty(std::uint8_t dictionary)
{
    ::Dict_Empty(dictionary);
}

std::int32_t LibraryEngine::Dict_Count_Words(std::uint8_t dictionary)
{
    return ::Dict_Count_Words(dictionary);
}

std::int16_t LibraryEngine::Dict_Save(std::uint8_t dictionary, const std::string& fileName)
{
    return ::Dict_Save(dictionary, fileName);
}

void LibraryEngine::Dict_Delete(std::uint8_t dictionary)
{
    ::Dict_Delete(dictionary);
}
