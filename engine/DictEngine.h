// The program's view of the dictionary engine: the operations it calls, under
// their engine names, so that tests can put a scripted engine in its place.
#pragma once

#include <cstdint>
#include <string>

class DictEngine
{
public:
    static constexpr std::uint8_t MainDictionary = 0;
    static constexpr std::uint8_t UserDictionary = 1;
    // What the last Dict_Load found in a dictionary's file (Dict_File_State).
    enum FileState : std::int16_t
    {
        FileMissing = 0,      // nothing there
        FileUnusable = 1,     // there, but not read: no regular file, unreadable, too large
        FileInvalid = 2,      // read, but no dictionary (a User.dic without a word)
        FileLinesSkipped = 3, // loaded; lines that are no words were left out
        FileLoaded = 4,       // loaded, nothing left out
    };
    // What Dict_Word_Kind answers, bit by bit (Dict_Kind_).
    static constexpr std::int16_t NameKind = 1;
    static constexpr std::int16_t MultiwordKind = 2;
    static constexpr std::int16_t OffensiveKind = 4;

    virtual ~DictEngine() = default;

    virtual std::int16_t Dict_Load(std::uint8_t dictionary, const std::string& fileName) = 0;
    virtual std::int16_t Dict_File_State(std::uint8_t dictionary) = 0;
    virtual std::uint8_t Dict_Create(std::uint8_t dictionary) = 0;
    virtual void Dict_Start(std::uint8_t dictionary) = 0;
    virtual std::string Dict_Get_Word() = 0;
    virtual std::string Dict_Search_Crosswords(const std::string& pattern) = 0;
    virtual std::string Dict_Search_Anagrams(const std::string& letters) = 0;
    virtual std::string Dict_Search_Inwords(const std::string& letters) = 0;
    virtual std::int16_t Dict_Word_Exist(std::uint8_t dictionary, const std::string& word) = 0;
    // How common the word is, 0 to 100; -1 when it is not in the dictionary.
    virtual std::int16_t Dict_Word_Score(std::uint8_t dictionary, const std::string& word) = 0;
    // NameKind, MultiwordKind and OffensiveKind bits; 0 for a plain word or one not there.
    virtual std::int16_t Dict_Word_Kind(std::uint8_t dictionary, const std::string& word) = 0;
    // Non-zero when the dictionary was built from a scored list.
    virtual std::int16_t Dict_Is_Scored(std::uint8_t dictionary) = 0;
    virtual std::int16_t Dict_Add_Word(std::uint8_t dictionary, const std::string& word) = 0;
    virtual std::int16_t Dict_Delete_Word(std::uint8_t dictionary, const std::string& word) = 0;
    virtual void Dict_Empty(std::uint8_t dictionary) = 0;
    virtual std::int32_t Dict_Count_Words(std::uint8_t dictionary) = 0;
    virtual std::int16_t Dict_Save(std::uint8_t dictionary, const std::string& fileName) = 0;
    virtual void Dict_Delete(std::uint8_t dictionary) = 0;
};
