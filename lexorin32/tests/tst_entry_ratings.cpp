// What the engine tells of an entry: its score and kind from either format of
// "Main.Dic", 100 for the words of the user dictionary, and whether the main
// dictionary's scores say anything (the older format's do not).
#include "TempDirTest.h"

#include "format/MainDicFormat.h"

#include <lexorin32/Engine.h>

namespace {

using lexorin32::EntryInfo;

struct RatingCase
{
    const char* name;
    std::uint32_t version;
    bool scoredFlag;
    // The engine's answers: scored, and AMONG's, ADOBO's and ATHOME's score.
    std::int16_t scored, among, adobo, athome;
    std::int16_t athomeKind;
};

class EntryRatings : public TempDirTest, public ::testing::WithParamInterface<RatingCase>
{};

} // namespace

TEST_P(EntryRatings, ComeFromTheFileAndTheUserDictionary)
{
    const RatingCase& c = GetParam();
    const std::vector<std::string> words{"ADOBO", "AMONG", "ATHOME", "NASA"};
    const std::vector<EntryInfo> infos{
        {5, 0}, {90, 0}, {30, lexorin32::MultiwordFlag}, {80, lexorin32::NameFlag}};
    const auto bytes = lexorin32::encodeMainDic(words, infos, c.scoredFlag, c.version);
    writeFile("Main.Dic",
              std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));

    lexorin32::Engine engine;
    ASSERT_EQ(engine.load(0, "Main.Dic"), 1);
    EXPECT_EQ(engine.isScored(0), c.scored);
    EXPECT_EQ(engine.wordScore(0, "AMONG"), c.among);
    EXPECT_EQ(engine.wordScore(0, "ADOBO"), c.adobo);
    EXPECT_EQ(engine.wordScore(0, "ATHOME"), c.athome);
    EXPECT_EQ(engine.wordKind(0, "ATHOME"), c.athomeKind);
    EXPECT_EQ(engine.wordKind(0, "NASA"), c.version == 3 ? 0 : Dict_Kind_Name);
    EXPECT_EQ(engine.wordScore(0, "ZEBRA"), -1);
    EXPECT_EQ(engine.wordScore(0, "among"), -1);

    // A user word scores 100 there, whatever the main dictionary says of it.
    ASSERT_EQ(engine.create(1), 1);
    ASSERT_EQ(engine.addWord(1, "ADOBO"), 1);
    EXPECT_EQ(engine.wordScore(1, "ADOBO"), 100);
    EXPECT_EQ(engine.wordKind(1, "ADOBO"), 0);
    EXPECT_EQ(engine.wordScore(1, "AMONG"), -1);
    EXPECT_EQ(engine.isScored(1), 0);
    EXPECT_EQ(engine.wordScore(0, "ADOBO"), c.adobo);

    engine.release(0);
    EXPECT_EQ(engine.isScored(0), 0);
    EXPECT_EQ(engine.wordScore(0, "AMONG"), -1);
    EXPECT_EQ(engine.wordScore(7, "AMONG"), -1);
}

INSTANTIATE_TEST_SUITE_P(
    Formats, EntryRatings,
    ::testing::Values(RatingCase{"Scored", 4, true, 1, 90, 5, 30, lexorin32::MultiwordFlag},
                      RatingCase{"Unscored", 4, false, 0, 90, 5, 30, lexorin32::MultiwordFlag},
                      // Every entry a plain word of 50.
                      RatingCase{"VersionThree", 3, false, 0, 50, 50, 50, 0}),
    [](const auto& test) { return std::string(test.param.name); });
