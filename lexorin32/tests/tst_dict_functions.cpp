// The Dict_ functions of the shared library work on one process-wide engine.
#include "TempDirTest.h"

#include <lexorin32/Lexorin32.h>

#include <cstdlib>

class DictFunctions : public TempDirTest
{};

TEST_F(DictFunctions, WorkOnOneSharedEngine)
{
    writeFile("words.txt", "AMONG\nALOHA\nMANGO\n");
    // The shell runs this line; the single quotes keep a tool path with blanks in one piece. The
    // words are given out of order, yet the searches below expect them ascending: ALOHA, AMONG,
    // MANGO.
    ASSERT_EQ(
        std::system((std::string("'") + LEXORIN_DICT_TOOL + "' build words.txt Main.Dic >/dev/null")
                        .c_str()),
        0);
    ASSERT_NE(Dict_Load(0, "Main.Dic"), 0);
    // The failed load leaves nothing to add words to, so the user dictionary is created next.
    EXPECT_EQ(Dict_Load(1, "User.dic"), 0); // missing
    ASSERT_NE(Dict_Create(1), 0);
    EXPECT_NE(Dict_Add_Word(1, "ZEBRA"), 0);
    EXPECT_NE(Dict_Add_Word(1, "APRON"), 0);
    // Lower case adds nothing: the count of dictionary 1 below stays at 2.
    EXPECT_EQ(Dict_Add_Word(1, "zebra"), 0);
    EXPECT_NE(Dict_Word_Exist(0, "MANGO"), 0);
    EXPECT_EQ(Dict_Word_Exist(1, "MANGO"), 0);
    EXPECT_EQ(Dict_Count_Words(0), 3);
    EXPECT_EQ(Dict_Count_Words(1), 2);

    Dict_Start(0);
    EXPECT_EQ(Dict_Search_Crosswords("A?O??"), "ALOHA");
    EXPECT_EQ(Dict_Search_Crosswords("A?O??"), "AMONG");
    EXPECT_EQ(Dict_Search_Crosswords("A?O??"), "");
    Dict_Start(1);
    EXPECT_EQ(Dict_Search_Anagrams("NORPA"), "APRON");
    EXPECT_EQ(Dict_Search_Anagrams("NORPA"), "");
    Dict_Start(0);
    // ALOHA needs an L and a second A, so AMONG is the first word that fits. MANGO fits too, but
    // is left for Dict_Get_Word, which reads on from the same position.
    EXPECT_EQ(Dict_Search_Inwords("GNAMOX"), "AMONG");
    EXPECT_EQ(Dict_Get_Word(), "MANGO");
    EXPECT_EQ(Dict_Get_Word(), "");

    EXPECT_NE(Dict_Delete_Word(1, "ZEBRA"), 0);
    ASSERT_NE(Dict_Save(1, "User.dic"), 0);
    EXPECT_EQ(readFile("User.dic"), "APRON\n");
    // Emptied first, so that the one word counted after loading can only come from the saved file.
    Dict_Empty(1);
    EXPECT_EQ(Dict_Count_Words(1), 0);
    ASSERT_NE(Dict_Load(1, "User.dic"), 0);
    EXPECT_EQ(Dict_Count_Words(1), 1);

    // The engine outlives the test, so both dictionaries are given up at the end; the next test
    // expects to find nothing loaded.
    Dict_Delete(0);
    Dict_Delete(1);
    EXPECT_EQ(Dict_Count_Words(0), 0);
    EXPECT_EQ(Dict_Count_Words(1), 0);
    Dict_Start(0);
    EXPECT_EQ(Dict_Get_Word(), "");
}

TEST_F(DictFunctions, TellHowCommonAWordIsAndWhatKind)
{
    // A number after the semicolon is the entry's score; abbot has none and comes out as 50. The
    // phrase "at home" is stored without its blank as ATHOME, and the offensive list marks entries
    // by the same spelling as the lists that define them.
    writeFile("words.txt", "among;90\nadobo;5\nNASA;80\nabbot\n");
    writeFile("phrases.txt", "at home;30\n");
    writeFile("offensive.txt", "abbot\nat home\n");
    writeFile("plain.txt", "among\nadobo\n");
    const std::string tool = std::string("'") + LEXORIN_DICT_TOOL + "' build ";
    ASSERT_EQ(std::system((tool + "words.txt --phrases phrases.txt --offensive offensive.txt "
                                  "Scored.Dic >/dev/null")
                              .c_str()),
              0);
    ASSERT_EQ(std::system((tool + "plain.txt Plain.Dic >/dev/null").c_str()), 0);
    EXPECT_EQ(Dict_Is_Scored(0), 0); // nothing loaded
    ASSERT_NE(Dict_Load(0, "Scored.Dic"), 0);
    ASSERT_NE(Dict_Create(1), 0);
    ASSERT_NE(Dict_Add_Word(1, "ADOBO"), 0);
    ASSERT_NE(Dict_Add_Word(1, "ZEBRA"), 0);

    struct Case
    {
        std::uint8_t dictionary;
        const char* word;
        std::int16_t score, kind;
    };
    // A word that is not found scores -1 with kind 0, and so does any word asked of dictionary 2,
    // which does not exist. Kinds combine as bits: ATHOME is both a phrase and on the offensive
    // list. ADOBO is in both dictionaries, and the selector decides between its 5 from the list
    // and the 100 of a user word.
    const Case cases[] = {
        {0, "AMONG", 90, 0},
        {0, "ADOBO", 5, 0},
        {0, "NASA", 80, Dict_Kind_Name},
        {0, "ABBOT", 50, Dict_Kind_Offensive},
        {0, "ATHOME", 30, Dict_Kind_Multiword | Dict_Kind_Offensive},
        {0, "ZEBRA", -1, 0},
        {0, "among", -1, 0},
        {1, "ADOBO", 100, 0},
        {1, "ZEBRA", 100, 0},
        {1, "AMONG", -1, 0},
        {2, "AMONG", -1, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Dict_Word_Score(c.dictionary, c.word), c.score) << c.word;
        EXPECT_EQ(Dict_Word_Kind(c.dictionary, c.word), c.kind) << c.word;
    }
    EXPECT_NE(Dict_Is_Scored(0), 0);
    EXPECT_EQ(Dict_Is_Scored(1), 0);

    // Built from no scored list: its scores say nothing.
    ASSERT_NE(Dict_Load(0, "Plain.Dic"), 0);
    // The 50 below is the score of an entry without a number, so only this flag tells it from a
    // real rating.
    EXPECT_EQ(Dict_Is_Scored(0), 0);
    EXPECT_EQ(Dict_Word_Score(0, "ADOBO"), 50);
    Dict_Delete(0);
    Dict_Delete(1);
    EXPECT_EQ(Dict_Word_Score(0, "AMONG"), -1);
    EXPECT_EQ(Dict_Word_Score(1, "ZEBRA"), -1);
}
