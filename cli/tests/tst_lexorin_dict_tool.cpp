// The lexorin-dict tool as a script sees it: output, messages, exit status.
#include "TempDirTest.h"

#include <cstdio>
#include <sys/wait.h>

namespace {

struct ToolRun
{
    int status = -1;
    std::string out, err;
};

class LexorinDictTool : public TempDirTest
{
protected:
    ToolRun runTool(const std::string& arguments)
    {
        ToolRun r;
        const std::string command =
            std::string("'") + LEXORIN_DICT_TOOL + "' " + arguments + " 2>stderr.txt";
        FILE* pipe = ::popen(command.c_str(), "r");
        if (!pipe) {
            ADD_FAILURE() << "cannot run " << command;
            return r;
        }
        char buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
            r.out.append(buffer, n);
        const int status = ::pclose(pipe);
        r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        r.err = readFile("stderr.txt");
        return r;
    }

    void expectRefused(const std::string& arguments, const std::string& mentioned)
    {
        const ToolRun r = runTool(arguments);
        EXPECT_EQ(r.status, 2) << arguments;
        EXPECT_EQ(r.out, "") << arguments;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        EXPECT_NE(r.err.find(mentioned), std::string::npos) << r.err;
    }

    void buildDictionaries()
    {
        writeFile("words.txt", "among\nAloha\nMANGO\nlisten\nsilent\nenlist\ntan\nant\n");
        ASSERT_EQ(runTool("build words.txt Main.Dic").status, 0);
        writeFile("User.dic", "AMONG\nTINSEL\nNAT\n");
    }
};

} // namespace

TEST_F(LexorinDictTool, BuildMergesListsAndCountsEveryLineOfEach)
{
    writeFile("us.txt", "apple\nApple\nAPPLE\r\n\nbad-word\n" + std::string(33, 'x') +
                            "\ncolor\n\xC3\xA9t\xC3\xA9\na\nb\nI\nAPPLE");
    writeFile("uk.txt", "colour\napple\nX\no\nCOLOUR\nzebra");
    const ToolRun r = runTool("build us.txt uk.txt Main.Dic");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "us.txt: 4 words kept\n"
                     "us.txt: 3 lines skipped: duplicate\n"
                     "us.txt: 2 lines skipped: not only letters A-Z\n"
                     "us.txt: 1 lines skipped: longer than 32 letters\n"
                     "us.txt: 1 lines skipped: empty\n"
                     "us.txt: 1 lines skipped: one letter other than A, I or O\n"
                     "uk.txt: 3 words kept\n"
                     "uk.txt: 2 lines skipped: duplicate\n"
                     "uk.txt: 0 lines skipped: not only letters A-Z\n"
                     "uk.txt: 0 lines skipped: longer than 32 letters\n"
                     "uk.txt: 0 lines skipped: empty\n"
                     "uk.txt: 1 lines skipped: one letter other than A, I or O\n"
                     "7 words written to Main.Dic\n");
    EXPECT_EQ(runTool(R"(search inwords 'ABCEILLOOPPRUXZ' --user none)").out,
              "A\nAPPLE\nCOLOR\nCOLOUR\nI\nO\nZEBRA\n");
}

TEST_F(LexorinDictTool, SearchMergesBothDictionariesAscendingAndOnce)
{
    buildDictionaries();
    EXPECT_EQ(runTool(R"(search crosswords 'A?O??')").out, "ALOHA\nAMONG\n");
    EXPECT_EQ(runTool("search anagrams listen").out, "ENLIST\nLISTEN\nSILENT\nTINSEL\n");
    EXPECT_EQ(runTool("search inwords TANX").out, "ANT\nNAT\nTAN\n");
    EXPECT_EQ(runTool("search anagrams TNA --user missing.dic").out, "ANT\nTAN\n");
    writeFile("Other.dic", "MANGOS\n");
    EXPECT_EQ(runTool("search inwords SOGNAM --user Other.dic").out, "AMONG\nMANGO\nMANGOS\n");
}

TEST_F(LexorinDictTool, NoMatchIsSuccessWithoutOutput)
{
    buildDictionaries();
    const ToolRun r = runTool(R"(search crosswords 'Q????')");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "");
}

TEST_F(LexorinDictTool, BadArgumentsAndUnreadableFilesAreReportedInOneLine)
{
    buildDictionaries();
    expectRefused("", "usage");
    expectRefused("build words.txt", "usage");
    expectRefused("search crosswords", "usage");
    expectRefused("search spirals ABC", "spirals");
    expectRefused(R"(search crosswords 'A1O??')", R"(A1O??)");
    expectRefused("search anagrams 'LIST?N'", "LIST?N");
    expectRefused("search inwords " + std::string(33, 'A'), "inwords");
    expectRefused("search inwords ''", "inwords");
    expectRefused("search inwords TAN --main", "usage");
    expectRefused("search inwords TAN --colour red", "usage");
    expectRefused("search inwords TAN --main missing.Dic", "missing.Dic");
    expectRefused("search inwords TAN --main words.txt", "words.txt");
    expectRefused("build missing.txt Out.Dic", "missing.txt");
    writeFile("junk.txt", "123\n\n");
    expectRefused("build junk.txt Out.Dic", "junk.txt");
    expectRefused("build words.txt missing.txt Out.Dic", "missing.txt");
    expectRefused("build words.txt junk.txt Out.Dic", "junk.txt");
    expectRefused("build words.txt no/such/dir/Out.Dic", "no/such/dir/Out.Dic");
    EXPECT_FALSE(std::filesystem::exists("Out.Dic"));
}
