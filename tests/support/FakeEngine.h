// A scripted engine for tests: its dictionaries are plain word vectors that a
// test fills, loads, creates and saves succeed or fail as scripted, and every
// call is recorded in order ("Dict_Start(0)", "Dict_Search_Crosswords(A?O??)"),
// except the questions of how common a word is, which change nothing and
// come whenever an entry is drawn.
#pragma once

#include "DictEngine.h"

#include <QStringList>

#include <array>
#include <deque>
#include <map>
#include <optional>
#include <vector>

class FakeEngine : public DictEngine
{
public:
    // What Dict_Load answers per dictionary; a non-zero answer loads `words`.
    std::array<std::int16_t, 2> loadResult{1, 1};
    // What Dict_File_State answers per dictionary.
    std::array<std::int16_t, 2> fileState{FileLoaded, FileLoaded};
    std::uint8_t createResult = 1;
    // Answers of the next Dict_Save calls; when none is left a save succeeds.
    std::deque<std::int16_t> saveResults;
    // The words each dictionary holds once it is loaded, in enumeration order.
    std::array<std::vector<std::string>, 2> words;
    // Scores and kinds of main dictionary words; a word without one is a
    // plain word scoring 50. Words of the user dictionary score 100.
    struct Rating
    {
        std::int16_t score = 50;
        std::int16_t kind = 0;
    };
    std::map<std::string, Rating> mainRatings;
    // What Dict_Is_Scored answers for the main dictionary.
    bool mainScored = false;
    // Which dictionaries are loaded or created and not yet released.
    std::array<bool, 2> present{false, false};
    QStringList calls;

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

    // Calls whose text starts with `prefix`.
    int countCalls(const QString& prefix) const;

private:
    template <typename Match> std::string next(Match match);
    void record(const QString& call) { calls.append(call); }
    bool holds(std::uint8_t dictionary, const std::string& word) const;

    std::optional<std::uint8_t> current;
    std::size_t position = 0;
};
