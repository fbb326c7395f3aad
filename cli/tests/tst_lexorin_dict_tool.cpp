// The lexorin-dict tool as a script sees it: output, messages, exit status.
#include "TempDirTest.h"

#include "wordplay/SoundsFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <set>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// The lines of a tool's output, without their line ends.
std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

struct ToolRun
{
    int status = -1;
    std::string out, err;
};

class LexorinDictTool : public TempDirTest
{
protected:
    // Runs a shell command in the test's folder: its stdout, exit status and
    // what it left in stderr.txt.
    ToolRun runShell(const std::string& command)
    {
        ToolRun r;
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

    // Runs a shell command with stdout a pipe whose reader has gone already, so
    // that every write to it fails at once; its exit status and stderr.txt.
    ToolRun runIntoClosedPipe(const std::string& command)
    {
        ToolRun r;
        int ends[2];
        if (::pipe(ends) != 0) {
            ADD_FAILURE() << "no pipe";
            return r;
        }
        ::close(ends[0]);
        const pid_t child = ::fork();
        if (child == 0) {
            ::dup2(ends[1], STDOUT_FILENO);
            ::close(ends[1]);
            ::execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(ends[1]);
        int status = 0;
        if (child < 0 || ::waitpid(child, &status, 0) != child) {
            ADD_FAILURE() << "cannot run " << command;
            return r;
        }
        r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        r.err = readFile("stderr.txt");
        return r;
    }

    // The tool with a HOME of its own in the test's folder and no XDG_DATA_HOME,
    // unless `environment` (arguments of env) says otherwise.
    ToolRun runTool(const std::string& arguments, const std::string& environment = FreshHome)
    {
        return runShell(toolCommand(arguments, environment) + " 2>stderr.txt");
    }

    static std::string toolCommand(const std::string& arguments,
                                   const std::string& environment = FreshHome)
    {
        return "env " + environment + " '" + LEXORIN_DICT_TOOL + "' " + arguments;
    }

    static constexpr const char* FreshHome = "HOME=\"$PWD/home\" XDG_DATA_HOME=";

    void expectRefused(const std::string& arguments, const std::string& mentioned)
    {
        const ToolRun r = runTool(arguments);
        EXPECT_EQ(r.status, 2) << arguments;
        EXPECT_EQ(r.out, "") << arguments;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        EXPECT_NE(r.err.find(mentioned), std::string::npos) << r.err;
    }

    // Each case's command, between `before` and `after`, exits 0 and prints
    // what the case expects.
    template <typename Cases>
    void expectPrints(const Cases& cases, const std::string& before, const std::string& after)
    {
        for (const auto& c : cases) {
            const ToolRun r = runTool(before + c.arguments + after);
            EXPECT_EQ(r.status, 0) << c.arguments << ": " << r.err;
            EXPECT_EQ(r.out, c.expected) << c.arguments;
        }
    }

    void buildDictionaries()
    {
        writeFile("words.txt", "among\nAloha\nMANGO\nlisten\nsilent\nenlist\ntan\nant\n");
        ASSERT_EQ(runTool("build words.txt Main.Dic").status, 0);
        writeFile("User.dic", "AMONG\nTINSEL\nNAT\n");
    }

    // Both dictionaries named, as the tool finds no installed one here.
    static constexpr const char* Both = " --main Main.Dic --user User.dic";
};

} // namespace

TEST_F(LexorinDictTool, BuildMergesListsAndCountsEveryLineOfEach)
{
    writeFile("us.txt", "apple\nApple\nAPPLE\r\n\nbad-word\n" + std::string(33, 'x') +
                            "\ncolor\n\xC3\xA9t\xC3\xA9\na\nb\nI\nAPPLE");
    writeFile("uk.txt", "colour\napple\nX\no\nCOLOUR\nzebra");
    const ToolRun r = runTool("build us.txt uk.txt Main.Dic");
    ASSERT_EQ(r.status, 0) << r.err;
    // "été" folds to ETE.
    EXPECT_EQ(r.out, "us.txt: 5 words kept\n"
                     "us.txt: 3 lines skipped: duplicate\n"
                     "us.txt: 1 lines skipped: not only letters A-Z\n"
                     "us.txt: 1 lines skipped: longer than 32 letters\n"
                     "us.txt: 1 lines skipped: empty\n"
                     "us.txt: 1 lines skipped: one letter other than A, I or O\n"
                     "us.txt: 0 lines skipped: malformed score\n"
                     "us.txt: 0 scores given\n"
                     "us.txt: 58% of the lines skipped\n"
                     "uk.txt: 3 words kept\n"
                     "uk.txt: 2 lines skipped: duplicate\n"
                     "uk.txt: 0 lines skipped: not only letters A-Z\n"
                     "uk.txt: 0 lines skipped: longer than 32 letters\n"
                     "uk.txt: 0 lines skipped: empty\n"
                     "uk.txt: 1 lines skipped: one letter other than A, I or O\n"
                     "uk.txt: 0 lines skipped: malformed score\n"
                     "uk.txt: 0 scores given\n"
                     "uk.txt: 50% of the lines skipped\n"
                     "8 entries written to Main.Dic\n");
    EXPECT_EQ(runTool(R"(search inwords 'ABCEEILLOOPPRTUXZ' --main Main.Dic)").out,
              "A\nAPPLE\nCOLOR\nCOLOUR\nETE\nI\nO\nZEBRA\n");
}

// A line of any length is judged by what it holds, as a short one is.
TEST_F(LexorinDictTool, BuildJudgesLongLinesAsShortOnes)
{
    const std::string x1100(1100, 'x');
    std::string semicolons;
    for (int i = 0; i < 600; ++i)
        semicolons += "b;";
    std::string acutes; // U+0301: a thousand and more bytes of one letter
    for (int i = 0; i < 1100; ++i)
        acutes += "\xCC\x81";
    std::string accented = "x"; // its é cut in two where the kilobyte ends
    for (int i = 0; i < 700; ++i)
        accented += "\xC3\xA9";
    writeFile("long.txt", "word;" + std::string(2000, '5') + "\n" + semicolons + "b\n" +
                              std::string(2000, 'x') + "\n" + accented + "\n" + x1100 + "1" +
                              x1100 + "\n" + x1100 + ";50\n" + "a;b;" + x1100 + ";50\n" + "a" +
                              acutes + "mong\n");
    const ToolRun r = runTool("build long.txt Main.Dic");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "long.txt: 1 words kept\n"
                     "long.txt: 0 lines skipped: duplicate\n"
                     "long.txt: 2 lines skipped: not only letters A-Z\n"
                     "long.txt: 3 lines skipped: longer than 32 letters\n"
                     "long.txt: 0 lines skipped: empty\n"
                     "long.txt: 0 lines skipped: one letter other than A, I or O\n"
                     "long.txt: 2 lines skipped: malformed score\n"
                     "long.txt: 0 scores given\n"
                     "long.txt: 88% of the lines skipped\n"
                     "1 entries written to Main.Dic\n");
    EXPECT_EQ(runTool("search crosswords '*' --main Main.Dic --user none").out, "AMONG\n");
}

TEST_F(LexorinDictTool, SearchMergesBothDictionariesAscendingAndOnce)
{
    buildDictionaries();
    EXPECT_EQ(runTool(std::string(R"(search crosswords 'A?O??')") + Both).out, "ALOHA\nAMONG\n");
    EXPECT_EQ(runTool(std::string("search anagrams listen") + Both).out,
              "ENLIST\nLISTEN\nSILENT\nTINSEL\n");
    EXPECT_EQ(runTool(std::string("search inwords TANX") + Both).out, "ANT\nNAT\nTAN\n");
    EXPECT_EQ(runTool("search anagrams TNA --main Main.Dic --user missing.dic").out, "ANT\nTAN\n");
    writeFile("Other.dic", "MANGOS\n");
    EXPECT_EQ(runTool("search inwords SOGNAM --main=Main.Dic --user=Other.dic").out,
              "AMONG\nMANGO\nMANGOS\n");
    // Options may also come first.
    EXPECT_EQ(runTool("search --main Main.Dic crosswords '?A?'").out, "TAN\n");
}

TEST_F(LexorinDictTool, NoMatchIsSuccessWithoutOutput)
{
    buildDictionaries();
    const ToolRun r = runTool(std::string(R"(search crosswords 'Q????')") + Both);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "");
}

TEST_F(LexorinDictTool, BadArgumentsAndUnreadableFilesAreReportedInOneLine)
{
    buildDictionaries();
    const std::pair<std::string, std::string> refused[] = {
        {"", "missing command"},
        {"spell ABC", "unknown command 'spell'"},
        {"build words.txt", "build needs word lists and an output file"},
        {"search", "needs a mode"},
        {"search crosswords", "search crosswords needs a query"},
        {"search spirals ABC", "unknown search mode 'spirals'"},
        {"search crosswords A?O?? extra", "unexpected argument 'extra'"},
        {R"(search crosswords 'A1O??')", R"('A1O??' at position 2: '1')"},
        {R"(search crosswords 'Q[^U')", "'Q[^U' at position 2: the set is not closed"},
        {R"(search crosswords 'Q[]*')", "position 2: the set is empty"},
        {"search anagrams 'LI-TEN'", "'LI-TEN' at position 3: '-'"},
        {"search inwords 'TAN*'", "position 4: '*'"},
        {"search inwords " + std::string(33, 'A'), "position 33"},
        {"search inwords ''", "inwords query '' at position 1"},
        {"search inwords TAN --pattern 'T[A'", "--pattern 'T[A' at position 2"},
        {"search crosswords 'T*' --pattern 'T*'", "--pattern is for anagrams and inwords only"},
        {"search anagrams TAN --sort length", "--sort takes alpha or score"},
        {"search anagrams TAN --min-score 101", "--min-score takes a number from 0 to 100"},
        {"search anagrams TAN --show-score=yes", "--show-score takes no value"},
        {"search inwords TAN --min-length 0", "--min-length takes a number from 1 to 32, not '0'"},
        {"search inwords TAN --max-length 33", "--max-length takes a number from 1 to 32"},
        {"search inwords TAN --max-length 3x", "not '3x'"},
        {"search phrases TAN --max-words many", "--max-words takes a number"},
        {"search phrases TAN --limit 0", "--limit takes a number from 1 up"},
        {"search phrases TAN --contain T-N", "--contain takes a word"},
        {"search phrases '1 2 3'", "holds no letter"},
        {"search inwords TAN --main", "--main needs a value"},
        {"search inwords TAN --colour red", "unknown option '--colour'"},
        {"search inwords TAN --main missing.Dic",
         "cannot load main dictionary missing.Dic: there is no such file"},
        {"search inwords TAN --main .", "main dictionary .: it is not a regular file"},
        {"search inwords TAN --main words.txt",
         "main dictionary words.txt: it is damaged, or not a main dictionary of this version"},
        {"build missing.txt Out.Dic", "cannot read word list missing.txt: No such file"},
        {"build . Out.Dic", "cannot read word list .: Is a directory"},
        {"build words.txt --offensive missing.txt Out.Dic",
         "cannot read list of offensive entries missing.txt: No such file"},
        {"build junk.txt Out.Dic", "junk.txt"},
        {"build words.txt missing.txt Out.Dic", "missing.txt"},
        {"build words.txt junk.txt Out.Dic", "junk.txt"},
        {"build --sorted words.txt Out.Dic", "unknown option '--sorted'"},
        {"define GEESE --colour", "unknown option '--colour'"},
        // Length bounds that leave no length, given or the mode's default.
        {"search inwords TAN --min-length 6 --max-length 3",
         "--min-length 6 is more than --max-length 3"},
        {"search phrases TAN --max-length 2",
         "--max-length 2 is less than 3, the default --min-length of phrases"},
    };
    writeFile("junk.txt", "123\n\n");
    for (const auto& [arguments, mentioned] : refused)
        expectRefused(arguments, mentioned);
    EXPECT_FALSE(std::filesystem::exists("Out.Dic"));
}

TEST_F(LexorinDictTool, HelpAndVersionGoToStandardOutput)
{
    for (const std::string arguments : {"--help", "search --help", "search anagrams x --help"}) {
        const ToolRun r = runTool(arguments);
        EXPECT_EQ(r.status, 0) << arguments;
        EXPECT_EQ(r.out.rfind("Usage: lexorin-dict search", 0), 0u) << r.out;
        EXPECT_NE(r.out.find("--pattern EXPR"), std::string::npos) << r.out;
        EXPECT_EQ(r.err, "") << arguments;
    }
    // The exit statuses as one filled paragraph, no line broken short.
    EXPECT_NE(runTool("--help").out.find("\nwhere a command reports that (define: no word known; "
                                         "grid, fill: the grid has\nno fill); 2 bad arguments, a "
                                         "malformed query or input, an unreadable file, an\n"),
              std::string::npos);
    const ToolRun v = runTool("--version");
    EXPECT_EQ(v.status, 0);
    EXPECT_EQ(v.out, "lexorin-dict 1.0\n");
    EXPECT_EQ(v.err, "");
}

struct QueryCase
{
    std::string arguments, expected;
};

TEST_F(LexorinDictTool, QueryLanguageAndOptions)
{
    writeFile("words.txt", "color\ncolour\ncolder\nkindness\nness\nqat\nquit\naeon\nbowlers\n"
                           "elbowed\nwobbled\nboweled\nretain\nretains\nstainer\nrain\nrat\n"
                           "tea\neat\nate\ntan\nnat\nant\nants\n");
    ASSERT_EQ(runTool("build words.txt Main.Dic").status, 0);
    writeFile("User.dic", "COLR\n");
    const QueryCase cases[] = {
        {"crosswords 'COL*R'", "COLDER\nCOLOR\nCOLOUR\nCOLR\n"},
        {"crosswords col.?r", "COLDER\nCOLOUR\n"},
        {"crosswords '*NESS'", "KINDNESS\nNESS\n"},
        {"crosswords 'Q[^U]*'", "QAT\n"},
        {"crosswords 'Q[!A]*'", "QUIT\n"},
        {"crosswords '@@@#'", "AEON\n"},
        {"crosswords '[a-c]*'",
         "AEON\nANT\nANTS\nATE\nBOWELED\nBOWLERS\nCOLDER\nCOLOR\nCOLOUR\nCOLR\n"},
        {"crosswords '*' --min-length 7 --max-length 7", "BOWELED\nBOWLERS\nELBOWED\nRETAINS\n"
                                                         "STAINER\nWOBBLED\n"},
        {R"(anagrams 'ELBOW??')", "BOWELED\nBOWLERS\nELBOWED\nWOBBLED\n"},
        {R"(anagrams 'ELBOW??' --pattern '?O*')", "BOWELED\nBOWLERS\nWOBBLED\n"},
        {"anagrams 'tea'", "ATE\nEAT\nTEA\n"},
        {"anagrams 'RAT*'", "RAT\nRETAIN\nRETAINS\nSTAINER\n"},
        {"anagrams 'RA*?'", "RAIN\nRAT\nRETAIN\nRETAINS\nSTAINER\n"},
        {"inwords RETAINS --min-length 6", "RETAIN\nRETAINS\nSTAINER\n"},
        {"inwords 'TAN?' --max-length 3", "ANT\nATE\nEAT\nNAT\nQAT\nRAT\nTAN\nTEA\n"},
        {"inwords TANS --pattern '*S'", "ANTS\n"},
    };
    expectPrints(cases, "search ", Both);
}

TEST_F(LexorinDictTool, PhrasesPrintEachSetOfWordsOnce)
{
    writeFile("words.txt", "ant\nnat\ntan\ntantan\nat\nta\nzoo\nants\n");
    ASSERT_EQ(runTool("build words.txt Main.Dic").status, 0);
    writeFile("User.dic", "STAN\n");
    const auto sortedLines = [](const std::string& text) {
        auto lines = linesOf(text);
        std::sort(lines.begin(), lines.end());
        return lines;
    };
    using Lines = std::vector<std::string>;
    const std::pair<std::string, Lines> cases[] = {
        {"'tan, tan!'",
         {"ANT ANT", "ANT NAT", "ANT TAN", "NAT NAT", "NAT TAN", "TAN TAN", "TANTAN"}},
        {"tan tan --max-words 1", {"TANTAN"}},
        {"tantan --contain nat", {"ANT NAT", "NAT NAT", "NAT TAN"}},
        {"stan --min-length 4", {"ANTS", "STAN"}},
        {"TAAT --min-length 2", {"AT AT", "AT TA", "TA TA"}},
        {"TANTAN --max-length 3",
         {"ANT ANT", "ANT NAT", "ANT TAN", "NAT NAT", "NAT TAN", "TAN TAN"}},
        {"ZOOZ", {}},
    };
    for (const auto& [arguments, expected] : cases) {
        const ToolRun r = runTool("search phrases " + arguments + Both);
        EXPECT_EQ(r.status, 0) << arguments << ": " << r.err;
        EXPECT_EQ(sortedLines(r.out), expected) << arguments;
    }
    const ToolRun limited = runTool(std::string("search phrases TANTAN --limit 2") + Both);
    EXPECT_EQ(sortedLines(limited.out).size(), 2u) << limited.out;
}

// Every word of one to three of four letters: twenty letters have far more
// answers than are kept, which the search says (exit 4) after printing those
// it kept, in order, each once, instead of taking the memory of all.
TEST_F(LexorinDictTool, PhrasesOfTooManyAnswersStopAtTheCapAndSaySo)
{
    std::string words;
    for (const std::string a : {"a", "b", "c", "d"}) {
        words += a + "\n";
        for (const std::string b : {"a", "b", "c", "d"}) {
            words += a + b + "\n";
            for (const std::string c : {"a", "b", "c", "d"})
                words += a + b + c + "\n";
        }
    }
    writeFile("words.txt", words);
    ASSERT_EQ(runTool("build words.txt Main.Dic").status, 0);
    writeFile("User.dic", "");
    const ToolRun r = runTool("search phrases aaaaabbbbbcccccddddd --min-length 1 --max-words 20 "
                              "--sort alpha --main Main.Dic --user User.dic");
    EXPECT_EQ(r.status, 4) << r.err;
    const std::vector<std::string> lines = linesOf(r.out);
    const std::string count = std::to_string(lines.size());
    EXPECT_EQ(r.err, "lexorin-dict: more than " + count + " answers: the first " + count +
                         " found are printed, in order; --limit N, --contain WORD, "
                         "--min-length N or fewer --max-words narrow the search\n");
    EXPECT_GT(lines.size(), 100'000u);
    EXPECT_TRUE(std::adjacent_find(lines.begin(), lines.end(),
                                   [](const std::string& a, const std::string& b) {
                                       return !(a < b);
                                   }) == lines.end());
}

// Scored words, a name (Omro) and a multi-word entry (DIRTYROOM): each rule of
// the ranking decides between two of the answers of DORMITORY.
TEST_F(LexorinDictTool, PhrasesComeBestFirstAndTheOptionsFilterEveryWord)
{
    writeFile("words.txt", "dirty;90\nroom;90\nmoor;65\nromo;65\ndormitory;65\nOmro;60\n"
                           "dirt;80\nroomy;60\ndry;95\nrim;95\ntoo;90\nroo;5\n");
    writeFile("phrases.txt", "dirty room\n");
    writeFile("DirtRoomy.dic", "DIRT\nROOMY\n");
    ASSERT_EQ(runTool("build words.txt --phrases phrases.txt Main.Dic").status, 0);
    writeFile("Roomy.dic", "ROOMY\n");
    const std::string ranked = "DIRTY ROOM;90\n"  // the weakest word scores best
                               "DRY RIM TOO;90\n" // as weak, but more words
                               "DORMITORY;65\n"
                               "DIRTY MOOR;65\n" // all else equal: by text
                               "DIRTY ROMO;65\n"
                               "DIRTY OMRO;60\n" // the higher sum first
                               "DIRT ROOMY;60\n"
                               "DIRTYROOM;50\n"; // one entry, as stored
    const std::pair<std::string, std::string> cases[] = {
        {"--show-score", ranked},
        {"--show-score --sort score", ranked},
        {"", "DIRTY ROOM\nDRY RIM TOO\nDORMITORY\nDIRTY MOOR\nDIRTY ROMO\nDIRTY OMRO\n"
             "DIRT ROOMY\nDIRTYROOM\n"},
        {"--show-score --limit 3", "DIRTY ROOM;90\nDRY RIM TOO;90\nDORMITORY;65\n"},
        {"--show-score --limit 1", "DIRTY ROOM;90\n"},
        {"--show-score --limit 100", ranked},
        {"--sort alpha", "DIRT ROOMY\nDIRTY MOOR\nDIRTY OMRO\nDIRTY ROMO\nDIRTY ROOM\n"
                         "DIRTYROOM\nDORMITORY\nDRY RIM TOO\n"},
        {"--sort alpha --limit 2 --show-score", "DIRT ROOMY;60\nDIRTY MOOR;65\n"},
        {"--show-score --min-score 65",
         "DIRTY ROOM;90\nDRY RIM TOO;90\nDORMITORY;65\nDIRTY MOOR;65\nDIRTY ROMO;65\n"},
        {"--show-score --min-score 91", ""},
        {"--show-score --no-names",
         "DIRTY ROOM;90\nDRY RIM TOO;90\nDORMITORY;65\nDIRTY MOOR;65\nDIRTY ROMO;65\n"
         "DIRT ROOMY;60\nDIRTYROOM;50\n"},
        {"--show-score --no-multiword --min-score 60 --limit 6",
         "DIRTY ROOM;90\nDRY RIM TOO;90\nDORMITORY;65\nDIRTY MOOR;65\nDIRTY ROMO;65\n"
         "DIRTY OMRO;60\n"},
        {"--show-score --contain dirty --limit 2", "DIRTY ROOM;90\nDIRTY MOOR;65\n"},
        // A user word scores 100.
        {"--show-score --limit 4 --user Roomy.dic",
         "DIRTY ROOM;90\nDRY RIM TOO;90\nDIRT ROOMY;80\nDORMITORY;65\n"},
        {"--show-score --limit 2 --user DirtRoomy.dic", "DIRT ROOMY;100\nDIRTY ROOM;90\n"},
    };
    for (const auto& [options, expected] : cases) {
        const ToolRun r =
            runTool("search phrases DORMITORY --main Main.Dic --user none " + options);
        EXPECT_EQ(r.status, 0) << options << ": " << r.err;
        EXPECT_EQ(r.out, expected) << options;
    }
}

TEST_F(LexorinDictTool, UserDictionaryComesFromWhereTheProgramKeepsIt)
{
    writeFile("words.txt", "ant\n");
    ASSERT_EQ(runTool("build words.txt Main.Dic").status, 0);
    std::filesystem::create_directories("home/.local/share/lexorin");
    writeFile("home/.local/share/lexorin/User.dic", "TAN\n");
    std::filesystem::create_directories("data/lexorin");
    writeFile("data/lexorin/User.dic", "NAT\n");
    const std::string query = "search anagrams ant --main Main.Dic";
    const std::string home = "HOME=\"$PWD/home\" ";
    EXPECT_EQ(runTool(query).out, "ANT\nTAN\n");
    EXPECT_EQ(runTool(query, home + "XDG_DATA_HOME=\"$PWD/data\"").out, "ANT\nNAT\n");
    // A relative XDG_DATA_HOME is no valid setting: the default holds.
    EXPECT_EQ(runTool(query, home + "XDG_DATA_HOME=data").out, "ANT\nTAN\n");
    EXPECT_EQ(runTool(query, "-u HOME -u XDG_DATA_HOME").out, "ANT\n");
    // No installed main dictionary beside a tool in a build folder: the message
    // says where it was looked for.
    const ToolRun r = runTool("search anagrams ant");
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("share/lexorin/Main.Dic"), std::string::npos) << r.err;
}

#ifdef LEXORIN_REAL_MAIN_DIC
TEST_F(LexorinDictTool, ClosedPipeEndsQuietlyAndAFullDiskDoesNot)
{
    // The tool's own status, not that of the pipe's last command.
    const std::string all =
        std::string("search crosswords '*' --main '") + LEXORIN_REAL_MAIN_DIC + "'";
    const ToolRun piped =
        runShell("{ " + toolCommand(all) + " 2>stderr.txt; echo $? >status.txt; } | head -n 2");
    EXPECT_EQ(piped.out, "A\nAA\n");
    EXPECT_EQ(piped.err, "");
    EXPECT_EQ(readFile("status.txt"), "0\n");

    const ToolRun full = runTool(all + " >/dev/full");
    EXPECT_EQ(full.status, 3);
    EXPECT_NE(full.err.find("cannot write the output"), std::string::npos) << full.err;
}
#endif

TEST_F(LexorinDictTool, DefineGivesEachFoundWordAndReportsTheOthers)
{
    struct Case
    {
        const char* arguments;
        int status;
        // The first line of each word's block on stdout, in order.
        std::vector<std::string> headings;
        std::vector<std::string> notFound;
    };
    const Case cases[] = {
        {"define GEESE", 0, {"GEESE"}, {}},
        {"define among", 1, {}, {"among"}},
        {"define among XQZV", 1, {}, {"among", "XQZV"}},
        {"define among listened 'ice cream' XQZV", 0, {"listened", "ice cream"}, {"among", "XQZV"}},
    };
    for (const Case& c : cases) {
        const ToolRun r = runTool(c.arguments);
        EXPECT_EQ(r.status, c.status) << c.arguments;
        std::vector<std::string> headings;
        for (const std::string& line : linesOf(r.out))
            if (!line.empty() && line[0] != ' ')
                headings.push_back(line);
        EXPECT_EQ(headings, c.headings) << c.arguments;
        std::string notFound;
        for (const std::string& word : c.notFound)
            notFound += "lexorin-dict: no definition of '" + word + "'\n";
        EXPECT_EQ(r.err, notFound) << c.arguments;
    }
    // Blocks are set apart by one empty line.
    EXPECT_NE(runTool("define ice cream").out.find("\n\ncream\n  noun cream\n    1. cream, pick: "),
              std::string::npos);
}

TEST_F(LexorinDictTool, DefineFindsAMultiWordEntryAsTheDictionaryHoldsIt)
{
    // A WordNet of two adverbs: the collocation "at home" and the word "home".
    const std::string licence = "  1 This software and database is being provided to you\n";
    const std::string first = "01 at_home 0 000 | on the home team's field";
    const std::string second = "01 home 0 000 | at or to or toward home";
    char offsets[2][16];
    std::snprintf(offsets[0], sizeof offsets[0], "%08zu", licence.size());
    const std::string firstLine = std::string(offsets[0]) + " 02 r " + first + "  \n";
    std::snprintf(offsets[1], sizeof offsets[1], "%08zu", licence.size() + firstLine.size());
    std::filesystem::create_directory("wn");
    writeFile("wn/data.adv",
              licence + firstLine + std::string(offsets[1]) + " 02 r " + second + "  \n");
    writeFile("wn/index.adv", licence + "at_home r 1 0 1 0 " + offsets[0] + "  \nhome r 1 0 1 0 " +
                                  offsets[1] + "  \n");

    const std::string atHome = "  adverb at home\n    1. at home: on the home team's field\n";
    struct Case
    {
        const char* arguments;
        int status;
        std::string out;
    };
    const Case cases[] = {
        {"define ATHOME --wordnet wn", 0, "ATHOME\n" + atHome},
        {"define athome --wordnet wn", 0, "athome\n" + atHome},
        {"define 'at home' --wordnet wn", 0, "at home\n" + atHome},
        {"define HOME --wordnet wn", 0,
         "HOME\n  adverb home\n    1. home: at or to or toward home\n"},
        {"define HOME --wordnet=wn", 0,
         "HOME\n  adverb home\n    1. home: at or to or toward home\n"},
        {"define ATHOMES --wordnet wn", 1, ""},
        {"define AT --wordnet wn", 1, ""},
    };
    for (const Case& c : cases) {
        const ToolRun r = runTool(c.arguments);
        EXPECT_EQ(r.status, c.status) << c.arguments << r.err;
        EXPECT_EQ(r.out, c.out) << c.arguments;
    }
    // And in the installed WordNet, a noun as well as an adverb.
    const ToolRun installed = runTool("define ATHOME");
    EXPECT_EQ(installed.status, 0);
    EXPECT_EQ(installed.out.rfind("ATHOME\n  noun at home\n    1. at home: a reception", 0), 0u)
        << installed.out;
    EXPECT_NE(installed.out.find("\n  adverb at home\n"), std::string::npos) << installed.out;
}

TEST_F(LexorinDictTool, DefineWithoutWordNetSaysSo)
{
    expectRefused("define GEESE --wordnet missing", "not installed");
    expectRefused("define", "define WORD...");
    expectRefused("define GEESE --wordnet", "define WORD...");
}

TEST_F(LexorinDictTool, BuildRefusesToOverwriteItsWordList)
{
    const std::string list = "apple\nzebra\n";
    writeFile("words.txt", list);
    writeFile("extra.txt", "mango\n");
    std::filesystem::create_symlink("words.txt", "linked.txt");
    std::filesystem::create_hard_link("words.txt", "hard.txt");
    // The word list, under any of its names, as the first or a later list.
    for (const char* output : {"words.txt", "./words.txt", "linked.txt", "hard.txt"}) {
        expectRefused(std::string("build words.txt ") + output, output);
        expectRefused(std::string("build extra.txt words.txt ") + output, output);
        EXPECT_EQ(readFile("words.txt"), list) << output;
    }
    EXPECT_TRUE(std::filesystem::is_symlink("linked.txt"));
}

TEST_F(LexorinDictTool, BuildRefusesInputThatIsMostlyNotText)
{
    std::string random(3 << 20, '\0');
    std::uint32_t state = 1;
    for (char& c : random)
        c = static_cast<char>((state = state * 1664525 + 1013904223) >> 24);
    writeFile("random.bin", random);
    writeFile("utf16.txt", {"a\0p\0p\0l\0e\0\n\0z\0e\0b\0r\0a\0\n\0", 24});
    std::filesystem::create_symlink("/dev/zero", "zero.txt");
    for (const char* input : {"random.bin", "utf16.txt", "zero.txt"})
        expectRefused(std::string("build ") + input + " Out.Dic", "mostly not text");
    EXPECT_FALSE(std::filesystem::exists("Out.Dic"));

    // Text whose lines are mostly no words is still a word list.
    writeFile("phrases.txt", "one two\nit's\nthree-four\nfive\n");
    const ToolRun r = runTool("build phrases.txt Out.Dic");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("1 words kept\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("75% of the lines skipped\n"), std::string::npos) << r.out;
}

TEST_F(LexorinDictTool, SearchNamesAUserDictionaryItCannotUse)
{
    buildDictionaries();
    std::filesystem::create_directory("folder.dic");
    ASSERT_EQ(::mkfifo("fifo.dic", 0644), 0);
    std::filesystem::create_symlink("/dev/urandom", "device.dic");
    writeFile("huge.dic", "");
    std::filesystem::resize_file("huge.dic", std::uintmax_t{64} << 20);
    writeFile("locked.dic", "AMONG\n");
    std::filesystem::permissions("locked.dic", std::filesystem::perms::none);
    const bool root = ::geteuid() == 0;
    for (const char* user : {"folder.dic", "fifo.dic", "device.dic", "huge.dic", "locked.dic"}) {
        if (root && std::string(user) == "locked.dic")
            continue; // root reads it
        const ToolRun r =
            runTool(std::string("search anagrams TNA --main Main.Dic --user ") + user);
        EXPECT_EQ(r.status, 0) << user;
        EXPECT_EQ(r.out, "ANT\nTAN\n") << user; // the main dictionary's words
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        EXPECT_NE(r.err.find(user), std::string::npos) << r.err;
    }
    // A missing one is no problem: there is simply no user dictionary yet.
    EXPECT_EQ(runTool("search anagrams TNA --main Main.Dic --user missing.dic").err, "");
}

TEST_F(LexorinDictTool, OutputErrorsAreReportedAndAClosedPipeEndsQuietly)
{
    buildDictionaries();
    const std::string noSpace =
        std::string("lexorin-dict: cannot write the output: ") + std::strerror(ENOSPC) + "\n";
    for (const std::string& arguments :
         {std::string("search crosswords '*'") + Both, std::string("search phrases tantan") + Both,
          std::string("define GEESE goose"), std::string("--help"), std::string("--version"),
          std::string("build words.txt Out.Dic")}) {
        std::filesystem::remove("Out.Dic");
        const ToolRun full = runTool(arguments + " >/dev/full");
        EXPECT_EQ(full.status, 3) << arguments;
        EXPECT_EQ(full.err, noSpace) << arguments;
        const ToolRun closed = runIntoClosedPipe(toolCommand(arguments) + " 2>stderr.txt");
        EXPECT_EQ(closed.status, 0) << arguments;
        EXPECT_EQ(closed.err, "") << arguments;
    }
    // The dictionary is written whole whatever becomes of the report.
    for (const std::string output : {" >/dev/full", ""}) {
        std::filesystem::remove("Out.Dic");
        if (output.empty())
            runIntoClosedPipe(toolCommand("build words.txt Out.Dic") + " 2>stderr.txt");
        else
            runTool("build words.txt Out.Dic" + output);
        EXPECT_EQ(runTool("search crosswords '*' --user none --main Out.Dic").out,
                  "ALOHA\nAMONG\nANT\nENLIST\nLISTEN\nMANGO\nSILENT\nTAN\n")
            << output;
    }
    // define stops at the first word it cannot write: the unknown word after
    // it is never looked up, so never reported.
    EXPECT_EQ(runIntoClosedPipe(toolCommand("define GEESE XQZV") + " 2>stderr.txt").err, "");
}

// An output build cannot write is an output error, said in words; what was
// there stays.
TEST_F(LexorinDictTool, BuildSaysWhyItCannotWriteItsOutput)
{
    writeFile("words.txt", "among\n");
    writeFile("file", "kept\n");
    std::filesystem::create_directory("folder");
    ASSERT_EQ(::mkfifo("fifo", 0644), 0);
    const std::pair<std::string, std::string> cases[] = {
        {"/dev/full", "cannot write /dev/full: not a regular file"},
        {"fifo", "cannot write fifo: not a regular file"},
        {"folder", "cannot write folder: a folder"},
        {"no/such/dir/Out.Dic", "cannot write no/such/dir/Out.Dic: no such folder"},
        {"file/Out.Dic", "cannot write file/Out.Dic: a part of its path is no folder"},
    };
    for (const auto& [output, message] : cases) {
        const ToolRun r = runTool("build words.txt " + output);
        EXPECT_EQ(r.status, 3) << output;
        EXPECT_EQ(r.out, "") << output;
        EXPECT_EQ(r.err, "lexorin-dict: " + message + "\n");
    }
    EXPECT_TRUE(std::filesystem::is_fifo("fifo"));
    EXPECT_TRUE(std::filesystem::is_empty("folder"));
    EXPECT_EQ(readFile("file"), "kept\n");
    EXPECT_FALSE(std::filesystem::exists("no"));
}

// The construction window loads the dictionaries through the same code: what
// that code says carries the name of the program that runs it.
TEST_F(LexorinDictTool, MessagesCarryTheNameOfTheProgramThatRuns)
{
    buildDictionaries();
    std::filesystem::create_symlink(LEXORIN_DICT_TOOL, "other-program");
    const ToolRun r = runShell("./other-program search crosswords 'T?N' --main Main.Dic --user . "
                               "2>stderr.txt");
    EXPECT_EQ(r.out, "TAN\n");
    EXPECT_EQ(r.err, "other-program: user dictionary . left out: it is not a regular file\n");
}

TEST_F(LexorinDictTool, EchoedValuesAreCutAndTheirOddBytesShown)
{
    buildDictionaries();
    const std::string longName(300, 'x');
    const std::pair<std::string, std::string> cases[] = {
        {longName, "unknown command '" + std::string(200, 'x') + "\u2026': build"},
        {"search crosswords 'A\x01"
         "B'" +
             std::string(Both),
         "'A\\x01B' at position 2"},
        // Invalid UTF-8, a letter in valid UTF-8, a C1 control.
        {"search 'sp\xC3(\xC3\xA9\xC2\x85' x", "mode 'sp\\xC3(\xC3\xA9\\xC2\\x85'"},
        {"build 'no\nsuch.txt' Out.Dic", "word list no\\x0Asuch.txt"},
        {"define GEESE --wordnet 'dir\x1b[2J'", "missing from dir\\x1B[2J"},
    };
    for (const auto& [arguments, mentioned] : cases)
        expectRefused(arguments, mentioned);
}

TEST_F(LexorinDictTool, DoubleDashEndsTheOptions)
{
    buildDictionaries();
    writeFile("--list.txt", "zebra\n");
    const ToolRun built = runTool("build -- --list.txt Out.Dic");
    EXPECT_EQ(built.status, 0) << built.err;
    EXPECT_EQ(runTool("search anagrams arbez --user none --main Out.Dic").out, "ZEBRA\n");
    // The query itself, not the help.
    expectRefused(std::string("search anagrams") + Both + " -- --help",
                  "anagrams query '--help' at position 1");
    const ToolRun define = runTool("define -- --wordnet");
    EXPECT_EQ(define.status, 1);
    EXPECT_EQ(define.err, "lexorin-dict: no definition of '--wordnet'\n");
}

TEST_F(LexorinDictTool, DefineLeavesOutWordNetFilesThatAreNoRegularFiles)
{
    // WordNet's own files, but for a FIFO in place of one; `timeout` makes a
    // reader that blocks on it fail the test instead of hanging it.
    std::filesystem::create_directory("wordnet");
    for (const auto& file : std::filesystem::directory_iterator("/usr/share/wordnet"))
        std::filesystem::create_symlink(file.path(), "wordnet" / file.path().filename());
    std::filesystem::remove("wordnet/index.verb");
    ASSERT_EQ(::mkfifo("wordnet/index.verb", 0644), 0);
    const ToolRun r =
        runTool("define GEESE --wordnet wordnet", "timeout 20 env " + std::string(FreshHome));
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out.rfind("GEESE\n  noun goose\n", 0), 0u) << r.out;
    EXPECT_EQ(r.err, "lexorin-dict: WordNet file wordnet/index.verb left out: it is not a "
                     "regular file\n");

    // With no index usable, there is nothing to answer from.
    for (const char* pos : {"noun", "adj", "adv"}) {
        std::filesystem::remove(std::string("wordnet/index.") + pos);
        ASSERT_EQ(::mkfifo((std::string("wordnet/index.") + pos).c_str(), 0644), 0);
    }
    const ToolRun none =
        runTool("define GEESE --wordnet wordnet", "timeout 20 env " + std::string(FreshHome));
    EXPECT_EQ(none.status, 2);
    EXPECT_EQ(none.out, "");
    EXPECT_EQ(std::count(none.err.begin(), none.err.end(), '\n'), 5) << none.err;
    EXPECT_NE(none.err.find("not installed"), std::string::npos) << none.err;
}

TEST_F(LexorinDictTool, ScoredListsSetScoresAndTheLastListWins)
{
    // Only WORD;SCORE lines set a score; a later plain line keeps it.
    writeFile("a.txt", "caf\xC3\xA9;80\nAMONG;90\nplain\nEvan\nbill\nBill\n"
                       "rare;101\nodd;x\nfoo;\nmid;-1\n");
    writeFile("b.txt", "among;70\nplain\n");
    writeFile("phrases.txt", "at_home\nfollow suit\namong\n");
    const ToolRun built = runTool("build --phrases phrases.txt a.txt b.txt Main.Dic");
    ASSERT_EQ(built.status, 0) << built.err;
    EXPECT_NE(built.out.find("a.txt: 4 lines skipped: malformed score\n"), std::string::npos)
        << built.out;
    EXPECT_NE(built.out.find("a.txt: 2 scores given\n"), std::string::npos) << built.out;
    EXPECT_EQ(runTool("search crosswords '*' --show-score --main Main.Dic").out,
              "AMONG;70\nATHOME;50\nBILL;50\nCAFE;80\nEVAN;50\nFOLLOWSUIT;50\nPLAIN;50\n");
}

// Words are joined by blanks or underscores; a line of a list of phrases
// without one is a word.
TEST_F(LexorinDictTool, AOneWordLineOfAListOfPhrasesIsAPlainWord)
{
    writeFile("words.txt", "cat\n");
    writeFile("phrases.txt", "hello\nat_home\nfollow suit\nx-ray\nthe_end\nthe-end\n");
    const ToolRun built = runTool("build words.txt --phrases phrases.txt Main.Dic");
    ASSERT_EQ(built.status, 0) << built.err;
    EXPECT_NE(built.out.find("phrases.txt: 5 phrases kept\n"), std::string::npos) << built.out;
    const std::string search = "search crosswords '*' --main Main.Dic --user none";
    EXPECT_EQ(runTool(search).out, "ATHOME\nCAT\nFOLLOWSUIT\nHELLO\nTHEEND\nXRAY\n");
    EXPECT_EQ(runTool(search + " --no-multiword").out, "CAT\nHELLO\nTHEEND\nXRAY\n");
}

TEST_F(LexorinDictTool, ScoresFilterAndOrderWordSearches)
{
    writeFile("a.txt", "caf\xC3\xA9;80\namong;70\nplain;20\nEvan\nbill\nBill\n");
    writeFile("phrases.txt", "at_home\n");
    ASSERT_EQ(runTool("build --phrases phrases.txt a.txt Main.Dic").status, 0);
    // A user word scores 100, and a word in both dictionaries is printed once.
    writeFile("User.dic", "PLAIN\nZED\n");
    const QueryCase cases[] = {
        {"'*' --show-score",
         "AMONG;70\nATHOME;50\nBILL;50\nCAFE;80\nEVAN;50\nPLAIN;100\nZED;100\n"},
        {"'*' --no-names", "AMONG\nATHOME\nBILL\nCAFE\nPLAIN\nZED\n"},
        {"'*' --no-multiword", "AMONG\nBILL\nCAFE\nEVAN\nPLAIN\nZED\n"},
        {"'*' --min-score 70", "AMONG\nCAFE\nPLAIN\nZED\n"},
        {"'*' --min-score 0 --sort alpha --limit 2", "AMONG\nATHOME\n"},
        // Higher first, ties alphabetical; the limit cuts the order chosen.
        {"'*' --sort score", "PLAIN\nZED\nCAFE\nAMONG\nATHOME\nBILL\nEVAN\n"},
        {"'*' --sort score --limit 3 --no-names --show-score", "PLAIN;100\nZED;100\nCAFE;80\n"},
        {R"('????' --sort score --no-names --no-multiword)", "CAFE\nBILL\n"},
    };
    expectPrints(cases, "search crosswords ", Both);
    expectRefused("search crosswords '*' --sort length" + std::string(Both), "length");
    expectRefused("search crosswords '*' --min-score 101" + std::string(Both), "101");
}

TEST_F(LexorinDictTool, AccentedQueriesFoldAsTheEntriesDo)
{
    writeFile("words.txt", "caf\xC3\xA9\n\xC3\xA9p\xC3\xA9\x65\n\xC5\x93uvre\nstra\xC3\x9F\x65\n"
                           "\xC3\x86gis\n\xC3\xA9lan\nelan\n");
    ASSERT_EQ(runTool("build words.txt Main.Dic").status, 0);
    writeFile("User.dic", "");
    const QueryCase cases[] = {
        {"crosswords 'CAF\xC3\x89'", "CAFE\n"},
        {"crosswords '\xC3\xA9p\xC3\xA9\x65'", "EPEE\n"},
        {"crosswords '[\xC3\x89\xC3\x88]?EE'", "EPEE\n"},
        {"crosswords '\xC5\x92*'", "OEUVRE\n"},
        {"crosswords 'STRA\xC3\x9F?'", "STRASSE\n"},
        {"anagrams 'SIG\xC3\x86'", "AEGIS\n"},
        {"inwords '\xC3\x89LANX'", "ELAN\n"},
        {"anagrams '??????"
         "' --pattern '\xC5\x92UV*'",
         "OEUVRE\n"},
    };
    expectPrints(cases, "search ", Both);
    // A set member must be one letter; other characters are named, not their bytes.
    expectRefused("search crosswords '[\xC3\x86]GIS'" + std::string(Both), "\xC3\x86");
    expectRefused("search crosswords 'A\xC3\x98'" + std::string(Both), "'\xC3\x98'");
    expectRefused("search crosswords 'A1'" + std::string(Both), "'1'");
}

namespace {

// A few scored words for grids: the 3x3 square below has one fill without a
// name (CAT ARE TEN down CAT ARE TEN is no fill: a word once), so the
// options that leave words out change the answer.
constexpr const char* GridWords = "cat;90\nare;80\nten;70\ncan;60\nart;50\ntee;40\nate;90\n"
                                  "Ann;95\nRen;95\nnet;30\ncar;20\neat;85\nrat;10\nto;60\nat;70\n";

} // namespace

TEST_F(LexorinDictTool, GridListsEverySlotBestFirstWithItsCount)
{
    writeFile("words.txt", GridWords);
    ASSERT_EQ(runTool("build words.txt Main.Dic").status, 0);
    writeFile("g.txt", "c..\n...\n...\n");
    const ToolRun all = runTool("grid g.txt --main Main.Dic --user none --limit 0");
    ASSERT_EQ(all.status, 0) << all.err;
    const auto lines = linesOf(all.out);
    ASSERT_EQ(lines.size(), 6u) << all.out;
    EXPECT_EQ(lines[0].substr(0, lines[0].find('\t', 3)), "1A\tC??");
    EXPECT_EQ(lines[3].substr(0, 7), "1D\tC??\t");
    // Candidates best score first, ties alphabetical, each in its column.
    for (const auto& line : lines) {
        const auto count = std::stoul(line.substr(line.find('\t', 3) + 1));
        const std::string words = line.substr(line.rfind('\t') + 1);
        EXPECT_EQ(std::count(words.begin(), words.end(), ' ') + 1, static_cast<long>(count))
            << line;
    }
    EXPECT_NE(lines[0].find("\tCAT CAN CAR"), std::string::npos) << lines[0];

    writeFile("--g.txt", "c..\n...\n...\n");
    EXPECT_EQ(runTool("grid --main Main.Dic --user none --limit 0 -- --g.txt").out, all.out);
    const ToolRun limited = runTool("grid g.txt --main Main.Dic --user none --limit 1");
    EXPECT_NE(limited.out.find("1A\tC??\t3\tCAT\n"), std::string::npos) << limited.out;
    // One slot alone keeps every word that fits it.
    writeFile("c.txt", "c..\n");
    const ToolRun scored = runTool("grid c.txt --main Main.Dic --user none --min-score 50");
    EXPECT_EQ(scored.out, "1A\tC??\t2\tCAT CAN\n");
    writeFile("a.txt", "a..\n");
    EXPECT_EQ(runTool("grid a.txt --main Main.Dic --user none").out,
              "1A\tA??\t4\tANN ATE ARE ART\n");
    EXPECT_EQ(runTool("grid a.txt --main Main.Dic --user none --no-names").out,
              "1A\tA??\t3\tATE ARE ART\n");
}

// An offensive entry is flagged by build, kept by search unless --no-offensive,
// and left out of grids and fills unless --allow-offensive.
TEST_F(LexorinDictTool, OffensiveEntriesAreKeptBySearchAndLeftOutOfGrids)
{
    writeFile("words.txt", GridWords);
    writeFile("offensive.txt", "Cat\nzebra\n");
    const ToolRun built = runTool("build words.txt --offensive offensive.txt Main.Dic");
    ASSERT_EQ(built.status, 0) << built.err;
    EXPECT_NE(built.out.find("1 entries flagged offensive\n"), std::string::npos) << built.out;
    const std::string in = " --main Main.Dic --user none";
    EXPECT_EQ(runTool("search crosswords 'C?\?' --show-score" + in).out,
              "CAN;60\nCAR;20\nCAT;90\n");
    EXPECT_EQ(runTool("search crosswords 'C?\?' --no-offensive" + in).out, "CAN\nCAR\n");
    EXPECT_EQ(runTool("search anagrams TAC --no-offensive" + in).out, "");

    writeFile("c.txt", "c..\n");
    EXPECT_EQ(runTool("grid c.txt" + in).out, "1A\tC??\t2\tCAN CAR\n");
    EXPECT_EQ(runTool("grid c.txt --allow-offensive" + in).out, "1A\tC??\t3\tCAT CAN CAR\n");
    writeFile("t.txt", "c.t\n");
    EXPECT_EQ(runTool("fill t.txt" + in).status, 1);
    const ToolRun allowed = runTool("fill t.txt --allow-offensive" + in);
    EXPECT_EQ(allowed.status, 0) << allowed.err;
    EXPECT_EQ(allowed.out, "CAT\n");
    // The option is refused where it means nothing.
    EXPECT_EQ(runTool("search crosswords 'C?\?' --allow-offensive" + in).status, 2);
    EXPECT_EQ(runTool("grid c.txt --no-offensive" + in).status, 2);
}

TEST_F(LexorinDictTool, GridAndFillExitStatuses)
{
    writeFile("words.txt", GridWords);
    ASSERT_EQ(runTool("build words.txt Main.Dic").status, 0);
    const std::string dictionaries = " --main Main.Dic --user none";
    // Q fits nothing: 1A runs out.
    writeFile("none.txt", "q.\n..\n");
    const ToolRun noGrid = runTool("grid none.txt" + dictionaries);
    EXPECT_EQ(noGrid.status, 1);
    EXPECT_NE(noGrid.err.find("1A"), std::string::npos) << noGrid.err;
    const ToolRun noFill = runTool("fill none.txt" + dictionaries);
    EXPECT_EQ(noFill.status, 1);
    EXPECT_EQ(noFill.out, "");
    EXPECT_NE(noFill.err.find("no fill"), std::string::npos) << noFill.err;

    // Two slots given one entry break the rule of no entry twice.
    writeFile("twice.txt", "CAT\n.#.\nCAT\n");
    for (const char* command : {"grid", "fill"}) {
        const ToolRun twice = runTool(std::string(command) + " twice.txt" + dictionaries);
        EXPECT_EQ(twice.status, 1) << command << twice.out;
        EXPECT_NE(twice.err.find("1A and 3A are both CAT"), std::string::npos)
            << command << twice.err;
    }
    EXPECT_EQ(runTool("fill twice.txt" + dictionaries).out, "");

    // A theme entry outside the dictionary is kept, in capitals.
    writeFile("theme.txt", "czq\n.##\nt##\n");
    const ToolRun theme = runTool("fill theme.txt" + dictionaries);
    ASSERT_EQ(theme.status, 0) << theme.err;
    const auto rows = linesOf(theme.out);
    ASSERT_EQ(rows.size(), 3u) << theme.out;
    EXPECT_EQ(rows[0], "CZQ");
    EXPECT_EQ(rows[1], "A##");

    // Malformed grids: exit 2 naming row and column.
    writeFile("ragged.txt", "...\n..\n");
    expectRefused("grid ragged.txt" + dictionaries, "row 2, column 3");
    writeFile("odd.txt", "..\n.%\n");
    expectRefused("fill odd.txt" + dictionaries, "row 2, column 2");
    expectRefused("fill theme.txt --limit 3" + dictionaries, "--limit");
    expectRefused("grid theme.txt --seed 3" + dictionaries, "--seed");
    expectRefused("fill theme.txt --timeout 0" + dictionaries, "--timeout");
    expectRefused("fill theme.txt --output pdf" + dictionaries, "--output");
    expectRefused("fill theme.txt --jobs 0" + dictionaries, "--jobs");
    expectRefused("grid theme.txt --jobs 2" + dictionaries, "--jobs");
    expectRefused("grid theme.txt --language xx" + dictionaries, "'xx'");
    expectRefused("grid ." + dictionaries, "cannot read grid .: "); // a directory
}

TEST_F(LexorinDictTool, FillIsValidTheSameForASeedAndTimesOut)
{
    writeFile("g.txt", ".....\n.#.#.\n.....\n.#.#.\n.....\n");
    const std::string real = std::string(" --main '") + LEXORIN_REAL_MAIN_DIC + "' --user none";
    const ToolRun first = runTool("fill g.txt --seed 4" + real);
    ASSERT_EQ(first.status, 0) << first.err;
    EXPECT_EQ(runTool("fill g.txt --seed 4" + real).out, first.out);
    const auto rows = linesOf(first.out);
    ASSERT_EQ(rows.size(), 5u);
    std::set<std::string> entries;
    for (int i = 0; i < 5; i += 2) {
        entries.insert(rows[static_cast<std::size_t>(i)]);
        std::string down;
        for (const auto& row : rows)
            down.push_back(row[static_cast<std::size_t>(i)]);
        entries.insert(down);
    }
    EXPECT_EQ(entries.size(), 6u) << first.out << "no entry twice";
    for (const auto& entry : entries) {
        const ToolRun found = runTool("search crosswords " + entry + real);
        EXPECT_EQ(found.out, entry + "\n") << entry << " is no word";
    }
    // An open 7x7 takes far longer than a twentieth of a second.
    std::string open;
    for (int r = 0; r < 7; ++r)
        open += ".......\n";
    writeFile("open.txt", open);
    const ToolRun late = runTool("fill open.txt --timeout 0.05" + real);
    EXPECT_EQ(late.status, 4) << late.err;
}

TEST_F(LexorinDictTool, FillUnderAMemoryLimitFillsOnFewerThreadsOrSaysItCannot)
{
#ifdef LEXORIN_SANITIZED
    GTEST_SKIP() << "a sanitizer's runtime needs more address space than any limit here";
#endif
    writeFile("g.txt", ".....\n.#.#.\n.....\n.#.#.\n.....\n");
    const std::string fill = toolCommand(std::string("fill g.txt --seed 2 --main '") +
                                         LEXORIN_REAL_MAIN_DIC + "' --user none");
    const ToolRun one = runShell(fill + " --jobs 1 2>stderr.txt");
    ASSERT_EQ(one.status, 0) << one.err;
    // Stacks of a gigabyte each, in an address space of a gigabyte and a
    // half: no thread but the first can start, and the fill is the same.
    const ToolRun limited =
        runShell("ulimit -s 1000000 && ulimit -v 1500000 && " + fill + " --jobs 8 2>stderr.txt");
    EXPECT_EQ(limited.status, 0) << limited.err;
    EXPECT_EQ(limited.out, one.out);
    // Ever less memory: a fill, or exit 2 with the reason (too little to fill,
    // or to map the dictionary); never an abort.
    bool refused = false;
    for (int kilobytes = 65536; kilobytes >= 4096; kilobytes -= kilobytes / 8) {
        const ToolRun r =
            runShell("ulimit -v " + std::to_string(kilobytes) + " && " + fill + " 2>stderr.txt");
        if (r.status == 127)
            break; // too little even to load the program
        ASSERT_TRUE(r.status == 0 || r.status == 2) << kilobytes << " KB: " << r.status << r.err;
        if (r.status == 2) {
            EXPECT_TRUE(r.err.find("not enough memory to fill this grid") != std::string::npos ||
                        r.err.find("cannot load main dictionary") != std::string::npos)
                << r.err;
            refused = true;
        }
    }
    EXPECT_TRUE(refused) << "some limit is too low for a fill";
}

TEST_F(LexorinDictTool, FillReadsAndWritesIpuz)
{
    writeFile("words.txt", GridWords);
    ASSERT_EQ(runTool("build words.txt Main.Dic").status, 0);
    writeFile("g.ipuz",
              R"({"version": "http://ipuz.org/v2", "kind": ["http://ipuz.org/crossword#1"],
        "title": "kept", "dimensions": {"width": 4, "height": 1},
        "puzzle": [[1, 0, 0, "#"]], "solution": [["c", null, 0, "#"]]})");
    const ToolRun ipuz = runTool("fill g.ipuz --main Main.Dic --user none");
    ASSERT_EQ(ipuz.status, 0) << ipuz.err;
    EXPECT_NE(ipuz.out.find("\"title\": \"kept\""), std::string::npos) << ipuz.out;
    const std::string solution = ipuz.out.substr(ipuz.out.find("\"solution\""));
    EXPECT_LT(solution.find("\"C\""), solution.find("\"A\"")) << ipuz.out;
    EXPECT_LT(solution.find("\"A\""), solution.find("\"T\"")) << ipuz.out;
    EXPECT_EQ(runTool("fill g.ipuz --output text --main Main.Dic --user none").out, "CAT#\n");
    writeFile("g.txt", "c..#\n");
    const ToolRun made = runTool("fill g.txt --output ipuz --main Main.Dic --user none");
    EXPECT_NE(made.out.find("\"dimensions\""), std::string::npos) << made.out;
    writeFile("made.ipuz", made.out);
    EXPECT_EQ(runTool("fill made.ipuz --output text --main Main.Dic --user none").out, "CAT#\n");
    // As an editor may save it: a byte-order mark first.
    writeFile("marked.ipuz", "\xEF\xBB\xBF" + made.out);
    EXPECT_EQ(runTool("fill marked.ipuz --output text --main Main.Dic --user none").out, "CAT#\n");
    writeFile("bad.ipuz", R"({"dimensions": {"width": 2, "height": 2}, "puzzle": [[0, 0], [0]]})");
    expectRefused("grid bad.ipuz --main Main.Dic --user none", "row 2");
}

TEST_F(LexorinDictTool, HostileGridFilesAreRefusedByEveryCommandThatReadsThem)
{
    writeFile("words.txt", GridWords);
    ASSERT_EQ(runTool("build words.txt Main.Dic").status, 0);
    const std::string deep = std::string(300000, '[') + std::string(300000, ']');
    const std::pair<std::string, std::string> cases[] = {
        // Nested far deeper than the stack goes: refused before parsing.
        {R"({"dimensions": {"width": 3, "height": 1}, "puzzle": [[1, 0, 0]], "notes": )" + deep +
             "}",
         "too deeply nested"},
        {R"({"dimensions": {"width": 3, "height": 1}, "puzzle": [[)" + deep + ", 0, 0]]}",
         "too deeply nested"},
        {R"({"dimensions": {"width": 3}, "puzzle": [[1, 0, 0]]})", "without \"height\""},
        {R"({"dimensions": {"height": 1}, "puzzle": [[1, 0, 0]]})", "without \"width\""},
        {R"({"dimensions": {"width": 4294967299, "height": 1}, "puzzle": [[1, 0, 0]]})",
         "width 4294967299 is outside 1 to 64"},
    };
    for (const auto& [file, reason] : cases) {
        writeFile("hostile.ipuz", file);
        for (const char* command : {"grid", "fill"})
            expectRefused(std::string(command) + " hostile.ipuz --main Main.Dic --user none",
                          reason);
        expectRefused("convert hostile.ipuz out.xd", reason);
    }
}

TEST_F(LexorinDictTool, GridMessagesEscapeWhatATerminalWouldActOn)
{
    writeFile("words.txt", GridWords);
    ASSERT_EQ(runTool("build words.txt Main.Dic").status, 0);
    const std::pair<std::string, std::string> cases[] = {
        {std::string("C\0T\n", 4), "row 1, column 2: '\\x00' is no square"},
        {"C\x1B]0;owned\x07T\n", "row 1, column 2: '\\x1B' is no square"},
        {"C\tT\n", "'\\x09' is no square"},
        {"C\xC0\xAFT\n", "byte 0xC0"},                          // an overlong '/'
        {"C\xED\xA0\x80T\n", "'\\xED\\xA0\\x80' is no square"}, // a surrogate
    };
    for (const auto& [grid, said] : cases) {
        writeFile("bad.txt", grid);
        for (const char* command : {"grid", "fill"}) {
            const ToolRun r =
                runTool(std::string(command) + " bad.txt --main Main.Dic --user none");
            EXPECT_EQ(r.status, 2) << said;
            EXPECT_NE(r.err.find(said), std::string::npos) << r.err;
            EXPECT_NE(r.err.find(": use # . ? or a letter\n"), std::string::npos)
                << r.err << " (cut short)";
            for (const char c : r.err)
                EXPECT_TRUE(c == '\n' || (static_cast<unsigned char>(c) >= 0x20 && c != 0x7f))
                    << r.err;
        }
    }
    // The file's name too.
    writeFile("a\x1B[2Jb.txt", "..\n.%\n");
    expectRefused("grid 'a\x1B[2Jb.txt' --main Main.Dic --user none",
                  "malformed grid a\\x1B[2Jb.txt: row 2, column 2");
}

TEST_F(LexorinDictTool, ConvertWritesEachFormatAndKeepsTheOldFileOnFailure)
{
    writeFile("g.ipuz", R"({"version": "http://ipuz.org/v2", "title": "T\u00eates",
        "dimensions": {"width": 3, "height": 2}, "puzzle": [[1, 2, 3], [4, 0, 0]],
        "solution": [["C", "A", "T"], ["O", "R", "E"]],
        "clues": {"Across": [[1, "Feline"], [4, "Metal"]],
                  "Down": [[1, "Fish"], [2, "Music"], [3, "Tea"]]}})");
    for (const char* name : {"g.puz", "g.xd", "g.txt", "again.ipuz"}) {
        const ToolRun r = runTool(std::string("convert g.ipuz ") + name);
        EXPECT_EQ(r.status, 0) << name << ": " << r.err;
    }
    EXPECT_EQ(readFile("g.txt"), "CAT\nORE\n");
    EXPECT_NE(readFile("g.xd").find("A4. Metal ~ ORE\n"), std::string::npos) << readFile("g.xd");
    // Back from each: the same puzzle, as .xd shows it.
    for (const char* name : {"g.puz", "again.ipuz"}) {
        const ToolRun r = runTool(std::string("convert ") + name + " - --to xd");
        EXPECT_EQ(r.out, readFile("g.xd")) << name << ": " << r.err;
    }
    // What the format leaves out is said; a file of no grid is refused (2).
    EXPECT_EQ(runTool("convert g.ipuz plain.txt").err,
              "lexorin-dict: the text file leaves out the clues and the title\n");
    writeFile("bad.xd", "Title: x\n\n\nC%T\n");
    expectRefused("convert bad.xd out.ipuz", "malformed grid bad.xd: line 4: column 2");
    expectRefused("convert missing.puz out.ipuz", "cannot read grid missing.puz: ");
    expectRefused("convert g.ipuz", "convert needs the file to read and the file to write");
    expectRefused("convert g.ipuz out --to pdf", "--to takes text, ipuz, puz or xd");
    EXPECT_FALSE(std::filesystem::exists("out.ipuz"));

    // An output that cannot be written: 3, the old file whole.
    writeFile("greek.ipuz", R"({"title": "\u03b1", "dimensions": {"width": 2, "height": 1},
        "puzzle": [[1, 0]]})");
    const std::string before = readFile("g.puz");
    const ToolRun refused = runTool("convert greek.ipuz g.puz");
    EXPECT_EQ(refused.status, 3);
    EXPECT_NE(refused.err.find("cannot write g.puz: the title holds"), std::string::npos)
        << refused.err;
    EXPECT_EQ(readFile("g.puz"), before);
    const ToolRun nowhere = runTool("convert g.ipuz no/such/g.xd");
    EXPECT_EQ(nowhere.status, 3);
    EXPECT_EQ(nowhere.err, "lexorin-dict: cannot write no/such/g.xd: no such folder\n");

    // A .puz whose checksums are wrong opens, with a warning.
    std::string damaged = readFile("g.puz");
    damaged[0] = static_cast<char>(damaged[0] ^ 0x5a);
    writeFile("damaged.puz", damaged);
    const ToolRun warned = runTool("convert damaged.puz fine.xd");
    EXPECT_EQ(warned.status, 0) << warned.err;
    EXPECT_NE(warned.err.find("damaged.puz: the .puz checksums are wrong"), std::string::npos)
        << warned.err;
    EXPECT_EQ(readFile("fine.xd"), readFile("g.xd"));
}

// Per language, a few real words of its Debian list as written there, and the
// entries build makes of them: that language's accents folded, 2 to 32
// letters (English also A, I and O), lines with other characters left out,
// names only in English.
struct LanguageCase
{
    std::string language, list, entries, entriesWithoutNames;
};

TEST_F(LexorinDictTool, EachLanguageFoldsItsListsByItsCrosswordRules)
{
    const LanguageCase cases[] = {
        {"fr", "élève\nfaçade\nŒuvre\nCôte\naujourd'hui\nà\nforêt\n",
         "COTE\nELEVE\nFACADE\nFORET\nOEUVRE\n", "COTE\nELEVE\nFACADE\nFORET\nOEUVRE\n"},
        {"de", "Mädchen\nStraße\nÖl\nÜbel\nCrème\nE-Mail\nab\nGrüße\n",
         "AB\nCREME\nGRUESSE\nMAEDCHEN\nOEL\nSTRASSE\nUEBEL\n",
         "AB\nCREME\nGRUESSE\nMAEDCHEN\nOEL\nSTRASSE\nUEBEL\n"},
        {"it", "città\nperché\nè\nPaolo\nl'amico\n", "CITTA\nPAOLO\nPERCHE\n",
         "CITTA\nPAOLO\nPERCHE\n"},
        {"es", "niño\naño\ncorazón\npingüino\ny\nÁfrica\n",
         "AFRICA\nANO\nCORAZON\nNINO\nPINGUINO\n", "AFRICA\nANO\nCORAZON\nNINO\nPINGUINO\n"},
        {"pt", "coração\nmaçã\nAçores\npão\nguarda-chuva\n", "ACORES\nCORACAO\nMACA\nPAO\n",
         "ACORES\nCORACAO\nMACA\nPAO\n"},
        {"nl", "ruïne\ncafé\néén\nco-ouder\nA\nH₂O\nzeeën\n", "CAFE\nEEN\nRUINE\nZEEEN\n",
         "CAFE\nEEN\nRUINE\nZEEEN\n"},
        {"en", "naïve\na\nParis\nparis\nLondon\nx\n", "A\nLONDON\nNAIVE\nPARIS\n",
         "A\nNAIVE\nPARIS\n"},
    };
    for (const auto& c : cases) {
        writeFile("list.txt", c.list);
        const ToolRun built = runTool("build --language " + c.language + " list.txt Main.Dic");
        ASSERT_EQ(built.status, 0) << c.language << ": " << built.err;
        const std::string search = "search crosswords '*' --main Main.Dic --language " + c.language;
        EXPECT_EQ(runTool(search).out, c.entries) << c.language;
        EXPECT_EQ(runTool(search + " --no-names").out, c.entriesWithoutNames) << c.language;
        // Unscored lists: every entry scores alike.
        EXPECT_EQ(runTool(search + " --min-score 51").out, "") << c.language;
    }
}

TEST_F(LexorinDictTool, AccentedQueriesFoldByTheLanguagesRules)
{
    writeFile("list.txt", "Mädchen\nMadchen\nStraße\n");
    ASSERT_EQ(runTool("build --language=de list.txt Main.Dic").status, 0);
    const QueryCase cases[] = {
        {"crosswords MÄDCHEN --language de", "MAEDCHEN\n"},
        {"crosswords MÄDCHEN --language fr", "MADCHEN\n"},
        {"crosswords 'M??DCHEN' --language de", "MAEDCHEN\n"},
        {"anagrams 'STRAßE' --language de", "STRASSE\n"},
        // The language comes first, wherever it stands: --contain folds by it.
        {"phrases MÄDCHEN --contain MÄDCHEN --max-words 1 --language de", "MAEDCHEN\n"},
    };
    expectPrints(cases, "search ", " --main Main.Dic");
    // Before the command, for the whole run.
    EXPECT_EQ(runTool("--language de search crosswords MÄDCHEN --main Main.Dic").out, "MAEDCHEN\n");
    EXPECT_EQ(runTool("--language=fr search crosswords MÄDCHEN --main Main.Dic").out, "MADCHEN\n");
    expectRefused("--language", "--language needs a value");
    const ToolRun fromEnvironment = runTool("search crosswords MÄDCHEN --main Main.Dic",
                                            std::string(FreshHome) + " LEXORIN_LANGUAGE=de");
    EXPECT_EQ(fromEnvironment.out, "MAEDCHEN\n") << fromEnvironment.err;
}

// Text in decomposed form, a letter and then combining diacritics (U+0308
// the diaeresis, U+0301 the acute), folds as its precomposed form does.
TEST_F(LexorinDictTool, DecomposedAccentsFoldAsTheirPrecomposedForms)
{
    writeFile("list.txt", "Ma\xCC\x88"
                          "dchen\nU\xCC\x88"
                          "ber\nStra\xC3\x9F"
                          "e\n\xCC\x88"
                          "ber\n");
    const ToolRun built = runTool("build --language de list.txt Main.Dic");
    ASSERT_EQ(built.status, 0) << built.err;
    EXPECT_NE(built.out.find("list.txt: 1 lines skipped: not only letters A-Z\n"),
              std::string::npos)
        << built.out;
    const std::string german = " --main Main.Dic --user none --language de";
    const QueryCase cases[] = {
        {"crosswords '*'", "MAEDCHEN\nSTRASSE\nUEBER\n"},
        {"crosswords 'MA\xCC\x88"
         "DCHEN'",
         "MAEDCHEN\n"},
        {"crosswords 'ma\xCC\x88"
         "d?hen'",
         "MAEDCHEN\n"},
        {"anagrams 'REBU\xCC\x88'", "UEBER\n"},
        {"phrases 'u\xCC\x88"
         "ber' --max-words 1",
         "UEBER\n"},
        {"phrases 'ma\xCC\x88"
         "dchen' --contain 'MA\xCC\x88"
         "DCHEN' --max-words 1",
         "MAEDCHEN\n"},
    };
    expectPrints(cases, "search ", german);
    // A diacritic with no letter before it is refused as a digit is; an
    // invisible character is named by its code point, not written out.
    const std::pair<std::string, std::string> refused[] = {
        {"'\xCC\x88"
         "BER'",
         "at position 1: U+0308, a diacritic with no letter before it, is not part"},
        {"'?\xCC\x88"
         "BER'",
         "at position 2: U+0308"},
        {"'[U\xCC\x88]BER'", "at position 2: 'U\xCC\x88' stands for two letters, UE"},
        {"'MA\xEF\xBB\xBF"
         "DCHEN'",
         "'MA\\xEF\\xBB\\xBFDCHEN' at position 3: U+FEFF is not part of the query language"},
    };
    for (const auto& [query, mentioned] : refused)
        expectRefused("search crosswords " + query + german, mentioned);
    // define looks up épée written in decomposed form as EPEE.
    const ToolRun epee = runTool("define 'e\xCC\x81pe\xCC\x81"
                                 "e'");
    EXPECT_EQ(epee.status, 0) << epee.err;
    EXPECT_NE(epee.out.find("\n  noun epee\n"), std::string::npos) << epee.out;
}

// LEXORIN_LANGUAGE stands for --language only when none is given: a bad one
// is then not even read.
TEST_F(LexorinDictTool, TheEnvironmentsLanguageCountsOnlyWithoutLanguageOption)
{
    writeFile("words.txt", GridWords);
    ASSERT_EQ(runTool("build words.txt Main.Dic").status, 0);
    writeFile("g.txt", "c..\n");
    const std::string dictionaries = " --main Main.Dic --user none";
    const std::string badLanguage = std::string(FreshHome) + " LEXORIN_LANGUAGE=../x";
    const std::string commands[] = {
        R"(search crosswords 'C??')" + dictionaries,
        "grid g.txt" + dictionaries,
        "fill g.txt" + dictionaries,
        "build words.txt Other.Dic",
    };
    for (const std::string& command : commands) {
        for (const char* given : {" --language en", " --language=en"}) {
            const ToolRun r = runTool(command + given, badLanguage);
            EXPECT_EQ(r.status, 0) << command << given << ": " << r.err;
            EXPECT_EQ(r.err, "") << command << given;
        }
        const ToolRun before = runTool("--language en " + command, badLanguage);
        EXPECT_EQ(before.status, 0) << command << ": " << before.err;
        const ToolRun none = runTool(command, badLanguage);
        EXPECT_EQ(none.status, 2) << command;
        EXPECT_NE(none.err.find("unknown language '../x'"), std::string::npos) << none.err;
        EXPECT_NE(none.err.find("(LEXORIN_LANGUAGE)"), std::string::npos) << none.err;
        // A bad language before the command is the option's, not the variable's.
        const ToolRun option = runTool("--language xx " + command);
        EXPECT_EQ(option.status, 2) << command;
        EXPECT_NE(option.err.find("unknown language 'xx'"), std::string::npos) << option.err;
        EXPECT_EQ(option.err.find("LEXORIN_LANGUAGE"), std::string::npos) << option.err;
    }
}

TEST_F(LexorinDictTool, EachLanguageKeepsItsOwnUserDictionary)
{
    writeFile("list.txt", "among\n");
    ASSERT_EQ(runTool("build list.txt Main.Dic").status, 0);
    std::filesystem::create_directories("home/.local/share/lexorin/de");
    writeFile("home/.local/share/lexorin/User.dic", "ENGLISH\n");
    writeFile("home/.local/share/lexorin/de/User.dic", "DEUTSCH\n");
    const std::string query = "search crosswords '*' --main Main.Dic";
    EXPECT_EQ(runTool(query).out, "AMONG\nENGLISH\n");
    EXPECT_EQ(runTool(query + " --language en").out, "AMONG\nENGLISH\n");
    EXPECT_EQ(runTool(query + " --language de").out, "AMONG\nDEUTSCH\n");
    EXPECT_EQ(runTool(query, std::string(FreshHome) + " LEXORIN_LANGUAGE=de").out,
              "AMONG\nDEUTSCH\n");
    // The option wins over the environment.
    EXPECT_EQ(
        runTool(query + " --language en", std::string(FreshHome) + " LEXORIN_LANGUAGE=de").out,
        "AMONG\nENGLISH\n");
    EXPECT_EQ(runTool(query + " --language fr").out, "AMONG\n");
}

TEST_F(LexorinDictTool, UnknownOrUninstalledLanguagesAreRefused)
{
    writeFile("list.txt", "among\n");
    ASSERT_EQ(runTool("build list.txt Main.Dic").status, 0);
    // A tool in a build folder has no installed dictionary of any language.
    expectRefused("search crosswords '*' --main Main.Dic --language xx",
                  "unknown language 'xx': the installed ones are none");
    expectRefused("search crosswords '*' --language de",
                  "the main dictionary of language 'de' is not installed: the installed ones "
                  "are none");
    expectRefused("build --language xx list.txt Other.Dic",
                  "build knows en, fr, de, it, es, pt, nl");
    expectRefused("define haus --language de", "English meanings only");
    expectRefused("define house --language=xx", "unknown language 'xx'");
    const ToolRun r = runTool("search crosswords '*' --main Main.Dic",
                              std::string(FreshHome) + " LEXORIN_LANGUAGE=xx");
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("LEXORIN_LANGUAGE"), std::string::npos) << r.err;
}

namespace {

// A dictionary for the wordplay commands: each answer below is spelled out
// by hand from these words and scores.
class WordplayCommands : public LexorinDictTool
{
protected:
    void SetUp() override
    {
        LexorinDictTool::SetUp();
        writeFile("words.txt", "arch;80\nchar;80\nitem;70\nemit;60\nchin;65\ninch;70\ninto;90\n"
                               "onto;80\npick;90\npickle;85\nlemon;80\nmona;50\nnome;50\namie;30\n"
                               "level;50\nknight;40\nnight;90\nnite;20\nkite;60\ncat;90\nhat;80\n"
                               "format;70\nacrobat;50\n");
        ASSERT_EQ(runTool("build words.txt Main.Dic").status, 0);
    }
    static constexpr const char* Main = " --main Main.Dic --user none";
};

} // namespace

TEST_F(WordplayCommands, SolvePrintsTheBestAnswersWithTheirVariablesAndScores)
{
    const QueryCase cases[] = {
        // Ranked by the weakest entry, then the sum, then the text.
        {"'AB;BA;|A|=2;|B|=2;!=AB'",
         "ARCH CHAR\nCHAR ARCH\nCHIN INCH\nINCH CHIN\nEMIT ITEM\nITEM EMIT\n"},
        {"'AB;BA;|A|=2;|B|=2;!=AB' --limit 2 --show-vars --show-score",
         "ARCH CHAR;80 A=AR B=CH\nCHAR ARCH;80 A=CH B=AR\n"},
        {"'AB;BA;|A|=2;|B|=2;!=AB' --min-score 70", "ARCH CHAR\nCHAR ARCH\n"},
        // Two splits of one entry are one answer, unless the variables are shown.
        {"'A*;|A|<=2' --min-score 85", "CAT\nINTO\nNIGHT\nPICK\nPICKLE\n"},
        {"'A*;|A|<=2' --min-score 90 --show-vars --limit 3", "CAT A=C\nCAT A=CA\nINTO A=I\n"},
        {"'*A*;|A|=1;A=(c)'", "CAT\nPICK\nPICKLE\nARCH\nCHAR\nINCH\nCHIN\nACROBAT\n"},
    };
    for (const auto& c : cases) {
        const ToolRun r = runTool("solve " + c.arguments + Main);
        EXPECT_EQ(r.status, 0) << c.arguments << ": " << r.err;
        EXPECT_EQ(r.out, c.expected) << c.arguments;
        EXPECT_EQ(r.err, "") << c.arguments;
    }
    // A user word, and one of both dictionaries once, as the user's.
    writeFile("User.dic", "IXIA\nINCH\n");
    EXPECT_EQ(runTool("solve 'i*' --show-score --main Main.Dic --user User.dic").out,
              "INCH;100\nIXIA;100\nINTO;90\nITEM;70\n");
    const ToolRun none = runTool(std::string("solve 'qz*'") + Main);
    EXPECT_EQ(none.status, 1);
    EXPECT_EQ(none.out, "");
    EXPECT_EQ(none.err, "");
}

TEST_F(WordplayCommands, HiddenReadsAcrossBlanksAndPunctuationAndBackwards)
{
    const QueryCase cases[] = {
        // PICKLE and AMIE are whole words of the phrase: not hidden.
        {"'Pickle, mon amie!'", "PICK\nLEMON\nMONA\n"},
        {"'Pickle, mon amie!' --reversed --show-score",
         "PICK;90\nLEMON;80\nMONA;50\nNOME;50 (reversed)\n"},
        {"'Pickle, mon amie!' --min-length 5", "LEMON\n"},
        {"'Pickle, mon amie!' --limit 1", "PICK\n"},
        // A palindrome that is a word of the phrase is no more hidden backwards.
        {"'a level road' --reversed", ""},
    };
    for (const auto& c : cases) {
        const ToolRun r = runTool("hidden " + c.arguments + Main);
        EXPECT_EQ(r.status, 0) << c.arguments << ": " << r.err;
        EXPECT_EQ(r.out, c.expected) << c.arguments;
    }
}

TEST_F(WordplayCommands, HiddenTakesALongPhraseInLittleMemory)
{
    // 100,000 letters hide millions of runs; only the few that are entries
    // may be kept. LEMON is planted across a blank near the end.
    std::string phrase;
    std::uint32_t state = 1;
    while (phrase.size() < 99'000) {
        for (int i = 0; i < 7; ++i) {
            state = state * 1103515245u + 12345u;
            phrase.push_back(static_cast<char>('a' + (state >> 16) % 26));
        }
        phrase.push_back(' ');
    }
    phrase += "le mon";
    writeFile("phrase.txt", phrase);
    std::string limit;
#ifndef LEXORIN_SANITIZED
    limit = "ulimit -v 200000; "; // 200 MB of address space
#endif
    const ToolRun r = runShell(
        limit + toolCommand("hidden \"$(cat phrase.txt)\" --min-length 5" + std::string(Main)) +
        " 2>stderr.txt");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "LEMON\n");
}

TEST_F(WordplayCommands, SoundsAreTheEntriesPronouncedAlikeOrRhyming)
{
    // Phonemes by their numbers in the file's table; a stressed vowel marked.
    const auto sounds = [](std::initializer_list<std::string_view> names) {
        std::vector<std::uint8_t> s;
        for (std::string_view n : names) {
            const bool stressed = n.ends_with('1');
            if (stressed)
                n.remove_suffix(1);
            const auto at = std::find(lexorin32::Phonemes.begin(), lexorin32::Phonemes.end(), n);
            s.push_back(static_cast<std::uint8_t>((at - lexorin32::Phonemes.begin()) |
                                                  (stressed ? lexorin32::Stressed : 0)));
        }
        return s;
    };
    std::vector<lexorin32::Pronunciation> p = {
        {"KNIGHT", sounds({"n", "ay1", "t"})},
        {"NIGHT", sounds({"n", "ay1", "t"})},
        {"NITE", sounds({"n", "ay", "t"})},  // stress aside, the same sounds
        {"NYTE", sounds({"n", "ay1", "t"})}, // in no dictionary
        {"KITE", sounds({"k", "ay1", "t"})},
        {"CAT", sounds({"k", "ae1", "t"})},
        {"HAT", sounds({"hh", "ae1", "t"})},
        {"FORMAT", sounds({"f", "ao1", "r", "m", "ae1", "t"})},
        {"ACROBAT", sounds({"ae1", "k", "r", "ax", "b", "ae", "t"})}, // stressed first
    };
    const auto bytes = lexorin32::encodeSounds(p);
    writeFile("Sounds.Dic", std::string(bytes.begin(), bytes.end()));
    const std::string files = std::string(Main) + " --pronunciations Sounds.Dic";
    const QueryCase cases[] = {
        {"knight", "NIGHT\nNITE\n"},          {"Night --show-score", "KNIGHT;40\nNITE;20\n"},
        {"cat --rhymes", "HAT\nFORMAT\n"},    {"cat --rhymes --limit 1", "HAT\n"},
        {"knight --min-score 50", "NIGHT\n"},
    };
    for (const auto& c : cases) {
        const ToolRun r = runTool("sounds " + c.arguments + files);
        EXPECT_EQ(r.status, 0) << c.arguments << ": " << r.err;
        EXPECT_EQ(r.out, c.expected) << c.arguments;
    }
    const ToolRun unknown = runTool("sounds zyzzyva" + files);
    EXPECT_EQ(unknown.status, 1);
    EXPECT_EQ(unknown.out, "");
    EXPECT_EQ(unknown.err, "lexorin-dict: no pronunciation of 'ZYZZYVA' is known\n");
    // A file cut short is refused whole.
    writeFile("Short.Dic", std::string(bytes.begin(), bytes.end() - 3));
    expectRefused("sounds knight --pronunciations Short.Dic" + std::string(Main),
                  "cannot load pronunciations Short.Dic: it is damaged, or not a pronunciation "
                  "file of this version");
}

TEST_F(WordplayCommands, RefusalsNameWhatIsWrong)
{
    const std::pair<std::string, std::string> refused[] = {
        {"solve", "solve needs equations"},
        {"solve 'AB;c1'", "invalid equations 'AB;c1' at position 5: expected a pattern item: a "
                          "small letter, '.', '*', '@', '#', '[', '/', '~' or a variable A-Z, "
                          "not '1'"},
        {"solve 'AB;|C|=2'", "invalid equations 'AB;|C|=2' at position 4: expected variable C"},
        {"solve AB extra", "unexpected argument 'extra' after the equations"},
        {"solve AB --limit x", "--limit takes a number from 0 (all) up, not 'x'"},
        {"solve AB --timeout 0", "--timeout takes seconds, more than 0"},
        {"solve AB --reversed", "--reversed is for hidden only"},
        {"hidden", "hidden needs a phrase"},
        {"hidden '12 34'", "the phrase '12 34' holds no letter"},
        {"hidden abc --rhymes", "--rhymes is for sounds only"},
        {"hidden abc --min-length 0", "--min-length takes a number from 1 to 32"},
        {"sounds", "sounds needs a word"},
        {"sounds cat dog", "unexpected argument 'dog' after the word"},
        {"sounds 'ca1'", "sounds takes a word of 1 to 32 letters, not 'ca1'"},
        {"sounds cat --language fr", "sounds knows English pronunciations only, not those of "
                                     "language 'fr'"},
        {"sounds cat --pronunciations missing.Dic",
         "cannot load pronunciations missing.Dic: there is no such file"},
        {"sounds cat --pronunciations words.txt",
         "cannot load pronunciations words.txt: it is damaged"},
        {"sounds cat --show-vars", "--show-vars is for solve only"},
    };
    for (const auto& [arguments, mentioned] : refused)
        expectRefused(arguments + Main, mentioned);
}

#ifdef LEXORIN_REAL_MAIN_DIC
TEST_F(LexorinDictTool, WordplayOnTheShippedDictionaries)
{
    const std::filesystem::path run = std::filesystem::path(LEXORIN_REAL_MAIN_DIC).parent_path();
    const std::string real = " --main '" + std::string(LEXORIN_REAL_MAIN_DIC) + "' --user none";
    const ToolRun homophones =
        runTool("sounds knight --pronunciations '" + (run / "Sounds.Dic").string() + "'" + real);
    EXPECT_EQ(homophones.status, 0) << homophones.err;
    EXPECT_NE(std::find(linesOf(homophones.out).begin(), linesOf(homophones.out).end(), "NIGHT"),
              linesOf(homophones.out).end())
        << homophones.out;
    // Every answer of this one will not come within a twentieth of a second:
    // the answers found by then are printed, and the status says so.
    const ToolRun late = runTool("solve 'A*BCD;AC*BD;DCB*A' --limit 0 --timeout 0.05" + real);
    EXPECT_EQ(late.status, 4);
    const auto lines = linesOf(late.out);
    EXPECT_EQ(late.err,
              "lexorin-dict: the time limit of 0.05 s ran out: " + std::to_string(lines.size()) +
                  (lines.size() == 1 ? " answer" : " answers") + " found so far\n");
}
#endif
