// The real engine: forwards every operation to the Lexorin32 library.
#pragma once

#include "DictEngine.h"

// Stands behind a DictEngine reference wherever the program needs real dictionaries, while code
// such as rateEntry sees only the interface. It declares no data members, so it carries nothing
// from one call to the next and one object serves as well as another. An operation added to
// DictEngine as pure virtual needs its override here and its forwarding body in the source file,
// or this class turns abstract and can no longer be created.
class LibraryEngine final : public DictEngine
{
public:
    std::int16_t Dict_Load(std::uint8_t dictionary, const std::string& fileName) override;
    std::int16_t Dict_File_State(std::uint8_t dictionary) override;
    std::uint8_t Dict_Create(std::uint8_t dictionary) override;
    void Dict_Start(std::uint8_t dictionary) override;
    std::string Dict_Get_Word() override;
    std::string Dict_Search_Crosswords(const std::string& pattern) override;
    std::string Dict_Search_Anagrams(const std::string& letters) override;
    std::string Dict_Search_Inwords(const std::string& letters) override;
    std::int16_t Dict_Word_Exist(std::uint8_t dictionary, const std::string& word) override;
    std::int16_t Dict_Word_Score(std::uint8_t dictionary, const std::string& word) override;
    std::int16_t Dict_Word_Kind(std::uint8_t dictionary, const std::string& word) override;
    std::int16_t Dict_Is_Scored(std::uint8_t dictionary) override;
    std::int16_t Dict_Add_Word(std::uint8_t dictionary, const std::string& word) override;
    std::int16_t Dict_Delete_Word(std::uint8_t dictionary, const std::string& word) override;
    void Dict_Empty(std::uint8_t dictionary) override;
    std::int32_t Dict_Count_Words(std::uint8_t dictionary) override;
    std::int16_t Dict_Save(std::uint8_t dictionary, const std::string& fileName) override;
    void Dict_Delete(std::uint8_t dictionary) override;
};
