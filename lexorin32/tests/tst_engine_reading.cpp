// The shared read position: listing and the three searches, and what changes
// of a dictionary in the middle of an enumeration do to it.
#include "EngineFixture.h"

using Words = std::vector<std::string>;

class EngineReading : public EngineFixture
{};

// At the end the searches find nothing either: TAN has in-words in this dictionary, but they all
// lie behind the position. Only a new start goes back.
TEST_F(EngineReading, ListsEachDictionaryInAscendingOrderThenStaysAtTheEnd)
{
    EXPECT_EQ(listAll(Main), mainWords());
    EXPECT_EQ(engine.nextWord(), "");
    EXPECT_EQ(engine.searchInwords("TAN"), "");
    EXPECT_EQ(listAll(User), userWords());
    // Starting again goes back to the first word.
    engine.start(Main);
    EXPECT_EQ(engine.nextWord(), "A");
}

// Covers an engine that was never started and selectors other than the two dictionaries. The
// queries are ones that do find words in the main dictionary, so the empty answers come from the
// start alone.
TEST_F(EngineReading, NothingIsReadWithoutAValidStart)
{
    lexorin32::Engine fresh;
    EXPECT_EQ(fresh.nextWord(), "");
    for (std::uint8_t selector : {2, 7, 255}) {
        engine.start(selector);
        EXPECT_EQ(engine.nextWord(), "") << int(selector);
        EXPECT_EQ(engine.searchCrosswords("A?O??"), "") << int(selector);
        EXPECT_EQ(engine.searchAnagrams("LISTEN"), "") << int(selector);
        EXPECT_EQ(engine.searchInwords("TAN"), "") << int(selector);
    }
}

TEST_F(EngineReading, SearchesContinueFromWhereListingStopped)
{
    engine.start(Main);
    EXPECT_EQ(engine.nextWord(), "A");
    EXPECT_EQ(engine.nextWord(), "ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEF");
    EXPECT_EQ(engine.nextWord(), "ABODE");
    EXPECT_EQ(drain([&] { return engine.searchCrosswords("A?O??"); }),
              (Words{"ALOHA", "AMONG", "ATOLL"}));
}

// The position belongs to the engine and not to a query or mode. ENLIST and INLETS are in-words of
// LISTEN too, yet they are missing below because the anagram search has already returned them.
TEST_F(EngineReading, OneModeContinuesAfterTheLastWordOfAnother)
{
    engine.start(Main);
    EXPECT_EQ(engine.searchAnagrams("LISTEN"), "ENLIST");
    EXPECT_EQ(engine.searchAnagrams("LISTEN"), "INLETS");
    // In-Words of LISTEN after INLETS: the words above INLETS only.
    EXPECT_EQ(drain([&] { return engine.searchInwords("LISTEN"); }),
              (Words{"ITS", "LIST", "LISTEN", "NET", "NIT", "SILENT", "SILT", "SIT", "SLIT", "TEN",
                     "TIN", "TINSEL", "TIS"}));
    EXPECT_EQ(engine.nextWord(), "");
}

// A query that cannot match is turned down before any word is read. If it ran through the list
// instead, the position would be at the end and the last call would return nothing.
TEST_F(EngineReading, ARejectedQueryLeavesThePositionAlone)
{
    engine.start(Main);
    EXPECT_EQ(engine.nextWord(), "A");
    EXPECT_EQ(engine.searchCrosswords("a?o??"), "");
    EXPECT_EQ(engine.searchAnagrams(""), "");
    EXPECT_EQ(engine.nextWord(), "ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEF");
}

// The position acts as a word to continue after, not as an index, so it holds even when that word
// is deleted. Reaching the end is not final either: after clearing, the next read finds nothing,
// but ZZZ, added later and above TINSELS, is still returned.
TEST_F(EngineReading, ChangesDuringAnEnumerationContinueAfterTheLastWord)
{
    engine.start(User);
    EXPECT_EQ(engine.nextWord(), "ANTE");
    engine.addWord(User, "AAA");    // before the position: not seen
    engine.addWord(User, "MIDDLE"); // after it: seen
    engine.deleteWord(User, "NEAT");
    engine.deleteWord(User, "ANTE"); // the word last returned
    EXPECT_EQ(engine.nextWord(), "MIDDLE");
    EXPECT_EQ(engine.searchAnagrams("SLTNEIS"), "TINSELS");
    engine.clear(User);
    EXPECT_EQ(engine.nextWord(), "");
    engine.addWord(User, "ZZZ");
    EXPECT_EQ(engine.nextWord(), "ZZZ");
}

TEST_F(EngineReading, ReplacingOrReleasingTheDictionaryBeingReadIsSafe)
{
    engine.start(User);
    EXPECT_EQ(engine.nextWord(), "ANTE");
    writeFile("Other.dic", "AARDVARK\nBEE\nCAT\n");
    ASSERT_NE(engine.load(User, "Other.dic"), 0);
    // The place carries over to the new words: AARDVARK sorts before ANTE and is skipped, BEE is
    // the first above it.
    EXPECT_EQ(engine.nextWord(), "BEE");
    engine.release(User);
    EXPECT_EQ(engine.nextWord(), "");
    // CAT was still ahead when the dictionary was released, so an answer here would come from
    // words already given up.
    EXPECT_EQ(engine.searchInwords("CAT"), "");

    engine.start(Main);
    EXPECT_EQ(engine.nextWord(), "A");
    ASSERT_EQ(engine.create(User), 1);
    engine.release(Main);
    EXPECT_EQ(engine.nextWord(), "");
}

// 26 * 26 * 3 = 2028 words, each fitting the pattern. The loops already build them in ascending
// order (AAA, AAE, AAI, ABA), so a lost, repeated or misplaced word shows up in the comparison.
TEST_F(EngineReading, AWholeEnumerationOfManyWordsEndsInOnePass)
{
    // Every call resumes the open enumeration: a list of thousands of words
    // comes out complete, ascending and without repeats.
    ASSERT_EQ(engine.create(User), 1);
    Words expected;
    for (char a = 'A'; a <= 'Z'; ++a)
        for (char b = 'A'; b <= 'Z'; ++b)
            for (char c : {'A', 'E', 'I'}) {
                // The braces make a string of these three letters.
                const std::string w{a, b, c};
                engine.addWord(User, w);
                expected.push_back(w);
            }
    std::sort(expected.begin(), expected.end());
    engine.start(User);
    EXPECT_EQ(drain([&] { return engine.searchCrosswords("???"); }), expected);
}
