// Whatever sits at a dictionary's name (a FIFO, a device, a directory, links
// that lead nowhere or in a circle, a huge sparse file, a file nobody may
// read, text in odd encodings), loading answers at once, takes no memory for
// what it refuses, tells what it found, and leaves the file as it was.
#include "EngineFixture.h"
#include "userdictionary/UserDicFile.h"

#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

struct SpecialFile
{
    const char* name;
    std::function<void(const std::string& path)> make;
    // What loading it as each dictionary gives: the load's result and the
    // engine's file state.
    int mainLoaded;
    std::int16_t mainState;
    int userLoaded;
    std::int16_t userState;
};

void sparse(const std::string& path, off_t size)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::ftruncate(fd, size), 0);
    ::close(fd);
}

void text(const std::string& path, std::string_view bytes)
{
    TempDirTest::writeFile(path, bytes);
}

// What a child process found, so that a load that hangs or swamps the memory
// fails this one case instead of the whole program.
struct Outcome
{
    bool finished = false;
    int loaded = -1;
    std::int16_t state = -1;
    long grownKb = 0;
};

Outcome loadInChild(std::uint8_t dictionary, const std::string& path)
{
    int pipeFds[2];
    if (::pipe(pipeFds) != 0)
        return {};
    const pid_t child = ::fork();
    if (child == 0) {
        ::alarm(10);
        rusage before{}, after{};
        ::getrusage(RUSAGE_SELF, &before);
        lexorin32::Engine engine;
        Outcome o{true, engine.load(dictionary, path), engine.fileState(dictionary), 0};
        ::getrusage(RUSAGE_SELF, &after);
        o.grownKb = after.ru_maxrss - before.ru_maxrss;
        const ssize_t ignored = ::write(pipeFds[1], &o, sizeof o);
        static_cast<void>(ignored);
        ::_exit(0);
    }
    ::close(pipeFds[1]);
    Outcome o;
    if (::read(pipeFds[0], &o, sizeof o) != static_cast<ssize_t>(sizeof o))
        o = {};
    ::close(pipeFds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return o;
}

// The kind, size, permissions and (for small files) bytes of what is at a name.
std::string fingerprint(const std::string& path)
{
    struct stat st
    {};
    if (::lstat(path.c_str(), &st) != 0)
        return "nothing";
    std::string print = std::to_string(st.st_mode) + " " + std::to_string(st.st_size);
    if (S_ISLNK(st.st_mode))
        print += " -> " + fs::read_symlink(path).string();
    else if (S_ISREG(st.st_mode) && st.st_size < 4096 && (st.st_mode & S_IRUSR))
        print += " " + TempDirTest::readFile(path);
    return print;
}

} // namespace

class SpecialFiles : public EngineFixture, public ::testing::WithParamInterface<SpecialFile>
{};

TEST_P(SpecialFiles, AreAnsweredAtOnceAndLeftAlone)
{
    const SpecialFile& c = GetParam();
    if (std::string(c.name) == "ModeZero" && ::geteuid() == 0)
        GTEST_SKIP() << "root reads files of mode 000";
    const std::string path = (dir() / "Special").string();
    c.make(path);
    const std::string before = fingerprint(path);
    for (const auto& [dictionary, loaded, state] : {std::tuple{Main, c.mainLoaded, c.mainState},
                                                    std::tuple{User, c.userLoaded, c.userState}}) {
        const Outcome o = loadInChild(dictionary, path);
        ASSERT_TRUE(o.finished) << "loading hung or crashed, dictionary " << int(dictionary);
        EXPECT_EQ(o.loaded, loaded) << int(dictionary);
        EXPECT_EQ(o.state, state) << int(dictionary);
        // Nothing near the size of a refused file was taken into memory.
        EXPECT_LT(o.grownKb, 32 * 1024) << int(dictionary);
    }
    EXPECT_EQ(fingerprint(path), before);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, SpecialFiles,
    ::testing::Values(
        SpecialFile{"Fifo", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); },
                    0, Dict_File_Unusable, 0, Dict_File_Unusable},
        SpecialFile{"DevZero", [](const std::string& p) { fs::create_symlink("/dev/zero", p); }, 0,
                    Dict_File_Unusable, 0, Dict_File_Unusable},
        SpecialFile{"DevUrandom",
                    [](const std::string& p) { fs::create_symlink("/dev/urandom", p); }, 0,
                    Dict_File_Unusable, 0, Dict_File_Unusable},
        SpecialFile{"Directory", [](const std::string& p) { fs::create_directory(p); }, 0,
                    Dict_File_Unusable, 0, Dict_File_Unusable},
        SpecialFile{"DanglingLink",
                    [](const std::string& p) { fs::create_symlink("nowhere/User.dic", p); }, 0,
                    Dict_File_Missing, 0, Dict_File_Missing},
        SpecialFile{"LoopingLink", [](const std::string& p) { fs::create_symlink("Special", p); },
                    0, Dict_File_Unusable, 0, Dict_File_Unusable},
        SpecialFile{"SparseHuge", [](const std::string& p) { sparse(p, off_t{4} << 30); }, 0,
                    Dict_File_Unusable, 0, Dict_File_Unusable},
        SpecialFile{"SparseJustBelowTheMainBound",
                    [](const std::string& p) { sparse(p, 255'000'000); }, 0, Dict_File_Invalid, 0,
                    Dict_File_Unusable},
        SpecialFile{"ModeZero",
                    [](const std::string& p) {
                        text(p, "KOALA\n");
                        fs::permissions(p, fs::perms::none);
                    },
                    0, Dict_File_Unusable, 0, Dict_File_Unusable},
        SpecialFile{"ByteOrderMark",
                    [](const std::string& p) {
                        text(p, "\xEF\xBB\xBF"
                                "KOALA\nWOMBAT\n");
                    },
                    0, Dict_File_Invalid, 1, Dict_File_Loaded},
        SpecialFile{"Crlf", [](const std::string& p) { text(p, "KOALA\r\nWOMBAT\r\n"); }, 0,
                    Dict_File_Invalid, 1, Dict_File_Loaded},
        SpecialFile{"HandWrittenLines",
                    [](const std::string& p) { text(p, "CAF\xC3\x89\nO'BRIEN\nKOALA\n"); }, 0,
                    Dict_File_Invalid, 1, Dict_File_Lines_Skipped},
        SpecialFile{"Utf16",
                    [](const std::string& p) {
                        text(p, {"K\0O\0A\0L\0A\0\n\0", 12});
                    },
                    0, Dict_File_Invalid, 0, Dict_File_Invalid}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(EngineFixture, AByteOrderMarkIsNoPartOfTheFirstWord)
{
    writeFile("Marked.dic", "\xEF\xBB\xBFkoala\r\nWOMBAT\n");
    ASSERT_EQ(engine.load(User, "Marked.dic"), 1);
    EXPECT_EQ(listAll(User), (std::vector<std::string>{"KOALA", "WOMBAT"}));
    // Only at the very start: elsewhere the same bytes make a line no word.
    writeFile("Marked.dic", "KOALA\n\xEF\xBB\xBFWOMBAT\n");
    ASSERT_EQ(engine.load(User, "Marked.dic"), 1);
    EXPECT_EQ(listAll(User), (std::vector<std::string>{"KOALA"}));
    EXPECT_EQ(engine.fileState(User), Dict_File_Lines_Skipped);
}

TEST_F(EngineFixture, AUserDicJustOverTheBoundIsRefusedAndOneAtItLoads)
{
    std::string words;
    for (int i = 0; words.size() < lexorin32::MaxUserDicSize - 33; ++i)
        words += std::string(32, char('A' + i % 26)) + "\n";
    words.resize(lexorin32::MaxUserDicSize, '\n');
    writeFile("Big.dic", words);
    EXPECT_EQ(engine.load(User, "Big.dic"), 1);
    EXPECT_EQ(engine.fileState(User), Dict_File_Loaded);
    writeFile("Big.dic", words + "\n");
    EXPECT_EQ(engine.load(User, "Big.dic"), 0);
    EXPECT_EQ(engine.fileState(User), Dict_File_Unusable);
}

class SaveThroughLinks : public EngineFixture
{};

TEST_F(SaveThroughLinks, ReplacesTheFileALinkLeadsToAndKeepsTheLinks)
{
    // Linked.dic -> link/Chain.dic -> ../elsewhere/Real.dic, both relative.
    fs::create_directories("elsewhere");
    fs::create_directories("link");
    writeFile("elsewhere/Real.dic", "OLD\n");
    fs::permissions("elsewhere/Real.dic", fs::perms(0600));
    fs::create_symlink("../elsewhere/Real.dic", "link/Chain.dic");
    fs::create_symlink("link/Chain.dic", "Linked.dic");

    ASSERT_EQ(engine.load(User, "Linked.dic"), 1);
    engine.addWord(User, "NEW");
    ASSERT_EQ(engine.save(User, "Linked.dic"), 1);
    EXPECT_EQ(fs::read_symlink("Linked.dic"), "link/Chain.dic");
    EXPECT_EQ(fs::read_symlink("link/Chain.dic"), "../elsewhere/Real.dic");
    EXPECT_EQ(readFile("elsewhere/Real.dic"), "NEW\nOLD\n");
    EXPECT_EQ(fs::status("elsewhere/Real.dic").permissions(), fs::perms(0600));
    // No temporary file is left in either directory.
    EXPECT_EQ(std::distance(fs::directory_iterator("elsewhere"), {}), 1);
    EXPECT_EQ(std::distance(fs::directory_iterator("link"), {}), 1);

    // A link to nothing gets its file (a dotfile manager's link before the first save).
    fs::remove("elsewhere/Real.dic");
    ASSERT_EQ(engine.save(User, "Linked.dic"), 1);
    EXPECT_EQ(readFile("elsewhere/Real.dic"), "NEW\nOLD\n");
}

TEST_F(SaveThroughLinks, RefusesLinksToAnythingButARegularFile)
{
    fs::create_symlink("Loop.dic", "Loop.dic");
    fs::create_symlink("/dev/null", "Device.dic");
    fs::create_directory("Folder");
    fs::create_symlink("Folder", "Folder.dic");
    for (const char* name : {"Loop.dic", "Device.dic", "Folder.dic"}) {
        EXPECT_EQ(engine.save(User, name), 0) << name;
        EXPECT_TRUE(fs::is_symlink(name)) << name;
    }
    EXPECT_TRUE(fs::is_empty("Folder"));
}

TEST_F(EngineFixture, ASaveRemovesStaleTemporariesButNotOneBeingWritten)
{
    writeFile("User.dic", "OLD\n");
    writeFile(".User.dic.lexorin-aB3xYz", "left by a killed save\n");
    writeFile(".User.dic.lexorin-q1W2e3", "being written\n");
    // Names that merely look alike belong to someone else: a user's own
    // ".User.dic.backup" too.
    const char* const others[] = {
        ".User.dic.bak",           ".User.dic.lexorin-aB3xY", ".Other.dic.lexorin-aB3xYz",
        "User.dic.lexorin-aB3xYz", ".User.dic.backup",        ".User.dic.before",
        ".User.dic.aB3xYz"};
    for (const char* name : others)
        writeFile(name, "not ours\n");
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t writer = ::fork();
    if (writer == 0) {
        // Another process's save in progress: it holds the lock on its file.
        const int fd = ::open(".User.dic.lexorin-q1W2e3", O_RDWR);
        const char locked = fd >= 0 && ::flock(fd, LOCK_EX) == 0 ? 'y' : 'n';
        const ssize_t ignored = ::write(ready[1], &locked, 1);
        static_cast<void>(ignored);
        ::pause();
        ::_exit(0);
    }
    char locked = 0;
    ASSERT_EQ(::read(ready[0], &locked, 1), 1);
    ASSERT_EQ(locked, 'y');
    EXPECT_EQ(engine.save(User, "User.dic"), 1);
    ::kill(writer, SIGKILL);
    ::waitpid(writer, nullptr, 0);
    ::close(ready[0]);
    ::close(ready[1]);

    EXPECT_FALSE(fs::exists(".User.dic.lexorin-aB3xYz"));
    EXPECT_TRUE(fs::exists(".User.dic.lexorin-q1W2e3"));
    for (const char* name : others)
        EXPECT_EQ(readFile(name), "not ours\n") << name;
    EXPECT_EQ(readFile("User.dic"), "ANTE\nNEAT\nTINSELS\nZEBRA\n");
}

// The loaded main dictionary is the engine's own: the file cut short or
// rewritten in place while the program runs changes none of its answers.
TEST_F(EngineFixture, TheMainDictionaryOutlivesItsFileChangingInPlace)
{
    const std::string name = "Main.Dic";
    ASSERT_TRUE(fs::is_regular_file(name));
    const int fd = ::open(name.c_str(), O_WRONLY);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::ftruncate(fd, 0), 0);
    ::close(fd);
    EXPECT_EQ(listAll(Main), mainWords());
    writeFile(name, std::string(4096, 'Z'));
    EXPECT_EQ(listAll(Main), mainWords());
}
