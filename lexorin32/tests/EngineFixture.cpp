/*
 * Gives each test an engine with two small dictionaries, written to files and loaded in SetUp(),
 * and helpers that collect an enumeration into a vector. The word lists are functions, so tests
 * can compare results with exactly what was loaded.
 */
#include "EngineFixture.h"

const std::vector<std::string>& EngineFixture::mainWords()
{
    // In ascending order, with a word of 32 letters and groups of anagrams such as ENLIST, INLETS,
    // LISTEN, SILENT and TINSEL.
    static const std::vector<std::string> words = {"A",      "ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEF",
                                                   "ABODE",  "ALOHA",
                                                   "AMONG",  "AN",
                                                   "ANT",    "AORTA",
                                                   "AT",     "ATOLL",
                                                   "ENLIST", "I",
                                                   "INLETS", "ITS",
                                                   "LIST",   "LISTEN",
                                                   "MANGO",  "NAT",
                                                   "NET",    "NIT",
                                                   "SILENT", "SILT",
                                                   "SIT",    "SLIT",
                                                   "TA",     "TAN",
                                                   "TEN",    "TIN",
                                                   "TINSEL", "TIS"};
    return words;
}

const std::vector<std::string>& EngineFixture::userWords()
{
    // None of these is in the main list, so a result shows which dictionary it came from.
    static const std::vector<std::string> words = {"ANTE", "NEAT", "TINSELS", "ZEBRA"};
    return words;
}

void EngineFixture::SetUp()
{
    // The base class goes first, before any file is written.
    TempDirTest::SetUp();
    writeMainDic("Main.Dic", mainWords());
    std::string user;
    for (const auto& w : userWords())
        user += w + "\n";
    writeFile("User.dic", user);
    ASSERT_NE(engine.load(Main, "Main.Dic"), 0);
    ASSERT_NE(engine.load(User, "User.dic"), 0);
}

std::vector<std::string> EngineFixture::drain(const std::function<std::string()>& next)
{
    std::vector<std::string> words;
    for (std::string w = next(); !w.empty(); w = next()) {
        words.push_back(w);
        // Stops at 1,000,001 words. ADD_FAILURE is used because ASSERT macros cannot return from a
        // function with a result.
        if (words.size() > 1'000'000) {
            ADD_FAILURE() << "enumeration does not end";
            break;
        }
    }
    return words;
}

std::vector<std::string> EngineFixture::listAll(std::uint8_t dictionary)
{
    // Begins the enumeration that nextWord() then continues.
    engine.start(dictionary);
    return drain([&] { return engine.nextWord(); });
}
