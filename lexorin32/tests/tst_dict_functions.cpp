// The Dict_ functions of the shared library work on one process-wide engine.
#include "TempDirTest.h"

#include <lexorin32/Lexorin32.h>

#include <cstdlib>

class DictFunctions : public TempDirTest
{};

TEST_F(DictFunctions, WorkOnOneSharedEngine)
{
    writeFile("words.txt", "AMONG\nALOHA\nMANGO\n");
    ASSERT_EQ(
        std::system((std::string("'") + LEXORIN_DICT_TOOL + "' build words.txt Main.Dic >/dev/null")
                        .c_str()),
        0);
    ASSERT_NE(Dict_Load(0, "Main.Dic"), 0);
    EXPECT_EQ(Dict_Load(1, "User.dic"), 0); // missing
    ASSERT_NE(Dict_Create(1), 0);
    EXPECT_NE(Dict_Add_Word(1, "ZEBRA"), 0);
    EXPECT_NE(Dict_Add_Word(1, "APRON"), 0);
    EXPECT_EQ(Dict_Add_Word(1, "zebra"), 0);
    EXPECT_NE(Dict_Word_Exist(0, "MANGO"), 0);
    EXPECT_EQ(Dict_Word_Exist(1, "MANGO"), 0);
    EXPECT_EQ(Dict_Count_Words(0), 3);
    EXPECT_EQ(Dict_Count_Words(1), 2);
    // A list without scores: the main dictionary says its scores tell nothing.
    EXPECT_EQ(Dict_Scored(0), 0);
    EXPECT_EQ(Dict_Scored(1), 0);

    Dict_Start(0);
    EXPECT_EQ(Dict_Search_Crosswords("A?O??"), "ALOHA");
    EXPECT_EQ(Dict_Search_Crosswords("A?O??"), "AMONG");
    EXPECT_EQ(Dict_Search_Crosswords("A?O??"), "");
    Dict_Start(1);
    EXPECT_EQ(Dict_Search_Anagrams("NORPA"), "APRON");
    EXPECT_EQ(Dict_Search_Anagrams("NORPA"), "");
    Dict_Start(0);
    EXPECT_EQ(Dict_Search_Inwords("GNAMOX"), "AMONG");
    EXPECT_EQ(Dict_Get_Word(), "MANGO");
    EXPECT_EQ(Dict_Get_Word(), "");

    EXPECT_NE(Dict_Delete_Word(1, "ZEBRA"), 0);
    ASSERT_NE(Dict_Save(1, "User.dic"), 0);
    EXPECT_EQ(readFile("User.dic"), "APRON\n");
    Dict_Empty(1);
    EXPECT_EQ(Dict_Count_Words(1), 0);
    ASSERT_NE(Dict_Load(1, "User.dic"), 0);
    EXPECT_EQ(Dict_Count_Words(1), 1);

    writeFile("scored.txt", "AMONG;80\nALOHA\n");
    ASSERT_EQ(std::system((std::string("'") + LEXORIN_DICT_TOOL +
                           "' build scored.txt Scored.Dic >/dev/null")
                              .c_str()),
              0);
    ASSERT_NE(Dict_Load(0, "Scored.Dic"), 0);
    EXPECT_EQ(Dict_Scored(0), 1);
    EXPECT_EQ(Dict_Scored(1), 0);

    Dict_Delete(0);
    Dict_Delete(1);
    EXPECT_EQ(Dict_Scored(0), 0);
    EXPECT_EQ(Dict_Count_Words(0), 0);
    EXPECT_EQ(Dict_Count_Words(1), 0);
    Dict_Start(0);
    EXPECT_EQ(Dict_Get_Word(), "");
}
