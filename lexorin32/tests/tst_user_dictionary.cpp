// Changing, counting, loading and saving the user dictionary; what the
// read-only main dictionary and unknown selectors refuse.
#include "EngineFixture.h"

#include <csignal>
#include <random>
#include <set>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using Words = std::vector<std::string>;

// The tests rely on the fixture's user dictionary of ANTE, NEAT, TINSELS and ZEBRA. Other starting
// words would change the counts and lists below.
class UserDictionaryTest : public EngineFixture
{};

TEST_F(UserDictionaryTest, AddAndDeleteKeepTheWordsSortedAndCounted)
{
    // The result tells whether the dictionary changed. Four words and two new ones make 6, one
    // landing in the middle and one before all the others; the second MIDDLE adds nothing.
    EXPECT_EQ(engine.addWord(User, "MIDDLE"), 1);
    EXPECT_EQ(engine.addWord(User, "AAA"), 1);
    EXPECT_EQ(engine.addWord(User, "MIDDLE"), 0); // already there
    EXPECT_NE(engine.wordExists(User, "MIDDLE"), 0);
    EXPECT_EQ(engine.countWords(User), 6);
    EXPECT_EQ(listAll(User), (Words{"AAA", "ANTE", "MIDDLE", "NEAT", "TINSELS", "ZEBRA"}));

    EXPECT_EQ(engine.deleteWord(User, "NEAT"), 1);
    EXPECT_EQ(engine.deleteWord(User, "NEAT"), 0);
    EXPECT_EQ(engine.deleteWord(User, "NOPE"), 0);
    EXPECT_EQ(engine.wordExists(User, "NEAT"), 0);
    EXPECT_EQ(engine.countWords(User), 5);

    engine.clear(User);
    EXPECT_EQ(engine.countWords(User), 0);
    EXPECT_EQ(listAll(User), Words{});
}

TEST_F(UserDictionaryTest, RefusesTextsThatAreNotWords)
{
    // The text with a zero byte needs its length given, or it would end early as the valid word
    // ZE. The last one is a letter longer than the longest word. Small letters are refused here,
    // although loading a file accepts them.
    for (const std::string& text :
         {std::string(), std::string("zebra"), std::string("Zebra"), std::string("ZE BRA"),
          std::string("ZEBRA "), std::string("ZEBRA1"), std::string("Z?BRA"),
          std::string("\xC3\x84"), std::string("ZE\0A", 4), std::string(33, 'A')}) {
        EXPECT_EQ(engine.addWord(User, text), 0) << text;
        EXPECT_EQ(engine.wordExists(User, text), 0) << text;
        EXPECT_EQ(engine.wordExists(Main, text), 0) << text;
        EXPECT_EQ(engine.deleteWord(User, text), 0) << text;
    }
    // 32 letters are still a word. The count of 5, four and this one, shows that no refused text
    // was stored.
    EXPECT_EQ(engine.addWord(User, std::string(32, 'Q')), 1);
    EXPECT_EQ(engine.countWords(User), 5);
}

TEST_F(UserDictionaryTest, TheMainDictionaryAndUnknownSelectorsStayUnchanged)
{
    for (std::uint8_t selector : {Main, std::uint8_t{2}, std::uint8_t{255}}) {
        EXPECT_EQ(engine.addWord(selector, "NEWWORD"), 0);
        EXPECT_EQ(engine.deleteWord(selector, "MANGO"), 0);
        // clear() has no result to check, so its lack of effect shows only in the count and lookup
        // after the loop.
        engine.clear(selector);
        EXPECT_EQ(engine.create(selector), 0);
        EXPECT_EQ(engine.save(selector, "Saved.dic"), 0);
        EXPECT_EQ(engine.load(selector, "User.dic"), 0); // text, not a compiled file
    }
    EXPECT_EQ(engine.countWords(Main), static_cast<std::int32_t>(mainWords().size()));
    EXPECT_NE(engine.wordExists(Main, "MANGO"), 0);
    EXPECT_EQ(engine.countWords(2), 0);
    EXPECT_EQ(engine.wordExists(2, "MANGO"), 0);
    EXPECT_FALSE(std::filesystem::exists("Saved.dic"));
}

TEST_F(UserDictionaryTest, CreateStartsEmptyAndReleaseForgets)
{
    // create() drops the words loaded before, so ZEBRA is gone and can be added as new.
    ASSERT_EQ(engine.create(User), 1);
    EXPECT_EQ(engine.countWords(User), 0);
    EXPECT_EQ(engine.wordExists(User, "ZEBRA"), 0);
    EXPECT_EQ(engine.addWord(User, "ZEBRA"), 1);

    // Unlike create(), release() leaves no dictionary at all: counting still answers 0, but adding
    // is refused.
    engine.release(User);
    EXPECT_EQ(engine.countWords(User), 0);
    EXPECT_EQ(engine.addWord(User, "ZEBRA"), 0); // no user dictionary to add to
    // The main dictionary ignores clear() and create() but can be released. Afterwards it answers
    // as an empty one.
    engine.release(Main);
    EXPECT_EQ(engine.countWords(Main), 0);
    EXPECT_EQ(engine.wordExists(Main, "MANGO"), 0);
    EXPECT_EQ(listAll(Main), Words{});
}

// A file's text and the words it should yield. The name becomes part of the test's name, so it
// must be unique and hold only letters, digits and underscores.
struct UserDicText
{
    const char* name;
    std::string content;
    Words expected; // empty: the load fails
};

class UserDicLoading : public EngineFixture, public ::testing::WithParamInterface<UserDicText>
{};

TEST_P(UserDicLoading, ReadsHandEditedFilesLeniently)
{
    const auto& c = GetParam();
    writeFile("Edited.dic", c.content);
    const std::int16_t loaded = engine.load(User, "Edited.dic");
    // An empty list stands for a refused load. A file without one valid word counts as a failure
    // and must not replace the words already loaded.
    if (c.expected.empty()) {
        EXPECT_EQ(loaded, 0);
        EXPECT_EQ(listAll(User), userWords()); // the previous one is kept
    } else {
        EXPECT_NE(loaded, 0);
        EXPECT_EQ(listAll(User), c.expected);
    }
}

// A carriage return ends no line by itself: in InvalidLinesSkipped, GOOD, two returns and X form
// one bad line, so X is not in the result and GOOD comes from the first line. Binary gives its
// length of 5 because the text starts with a zero byte.
INSTANTIATE_TEST_SUITE_P(
    Files, UserDicLoading,
    ::testing::Values(
        UserDicText{"Plain", "APPLE\nBANANA\n", {"APPLE", "BANANA"}},
        UserDicText{"CrlfBlankLinesAndSmallLetters",
                    "banana\r\n\r\n\nApple\r\ncherry",
                    {"APPLE", "BANANA", "CHERRY"}},
        UserDicText{"UnsortedWithDuplicates", "PEAR\nAPPLE\nPEAR\napple\n", {"APPLE", "PEAR"}},
        UserDicText{"SortedWithDuplicates", "APPLE\nAPPLE\nPEAR\n", {"APPLE", "PEAR"}},
        // Words told apart only after their eighth letter, or by their length.
        UserDicText{"SharedBeginnings",
                    "ABCDEFGHZ\nABCDEFGHA\nABCDEFGH\nABC\nABCDEFGHA\nZ\nABCDEFGHAB\nAB\n",
                    {"AB", "ABC", "ABCDEFGH", "ABCDEFGHA", "ABCDEFGHAB", "ABCDEFGHZ", "Z"}},
        UserDicText{"InvalidLinesSkipped",
                    "GOOD\nTWO WORDS\nX1\n" + std::string(33, 'L') +
                        "\n\xC3\x84\nGOOD\r\rX\nFINE\n",
                    {"FINE", "GOOD"}},
        UserDicText{"HugeLineSkippedWithoutHarm", std::string(1 << 20, 'A') + "\nOK\n", {"OK"}},
        UserDicText{"Empty", "", {}}, UserDicText{"OnlyBlankLines", "\n\r\n\n", {}},
        UserDicText{"NoValidWord", "two words\n123\n?\n", {}},
        UserDicText{"Binary", std::string("\0\x01\xFF\n\0", 5), {}}),
    [](const auto& p) { return std::string(p.param.name); });

// Thousands of words in no order, then most of them deleted and others added:
// the same words as a plain ordered set of them holds, in its order.
TEST_F(UserDictionaryTest, ManyShuffledWordsStayInOrderThroughChanges)
{
    std::mt19937 random(7);
    // With only four letters many words share their beginnings, and short ones repeat: about 150
    // of the 5000 have one letter, and there are just four such words.
    std::uniform_int_distribution<int> length(1, 32), letter(0, 3);
    std::set<std::string> reference;
    std::string file;
    for (int i = 0; i < 5000; ++i) {
        std::string word(static_cast<std::size_t>(length(random)), 'A');
        for (char& c : word)
            c = static_cast<char>('A' + letter(random));
        // The set drops repeats while the file keeps them, so the load has to drop them itself to
        // agree.
        reference.insert(word);
        file += word + '\n';
    }
    writeFile("Shuffled.dic", file);
    ASSERT_NE(engine.load(User, "Shuffled.dic"), 0);
    EXPECT_EQ(listAll(User), Words(reference.begin(), reference.end()));

    int step = 0;
    for (auto it = reference.begin(); it != reference.end();) {
        // Steps 0, 5, 10 and so on stay, which leaves one word in five spread over the whole
        // order.
        if (step++ % 5 == 0) {
            ++it;
            continue;
        }
        // The engine's delete comes first, because *it is no longer valid once the set has erased
        // it.
        EXPECT_EQ(engine.deleteWord(User, *it), 1) << *it;
        it = reference.erase(it);
    }
    // DCBA is made of the four letters and may already be there; the other two cannot be. The
    // set's insert therefore decides which result is expected.
    for (const std::string word : {"DCBA", "Q", "ZZZZZZZZZZZZ"}) {
        EXPECT_EQ(engine.addWord(User, word), reference.insert(word).second ? 1 : 0) << word;
    }
    EXPECT_EQ(listAll(User), Words(reference.begin(), reference.end()));
    EXPECT_EQ(engine.countWords(User), static_cast<std::int32_t>(reference.size()));
    // Stops at the first word not found, rather than reporting one failure for each of many.
    for (const std::string& word : reference)
        ASSERT_NE(engine.wordExists(User, word), 0) << word;
}

TEST_F(UserDictionaryTest, LoadFailsForMissingAndUnreadableNames)
{
    // A folder has a name that exists but holds no text to read, a different failure from a
    // missing file.
    std::filesystem::create_directory("Folder.dic");
    for (const char* name : {"Missing.dic", "Folder.dic", "", "no/such/dir/User.dic"}) {
        EXPECT_EQ(engine.load(User, name), 0) << name;
        EXPECT_EQ(engine.load(Main, name), 0) << name;
    }
    EXPECT_EQ(listAll(User), userWords());
}

TEST_F(UserDictionaryTest, SaveWritesOneCapitalWordPerLineAscending)
{
    engine.addWord(User, "AARDVARK");
    ASSERT_EQ(engine.save(User, "Saved.dic"), 1);
    EXPECT_EQ(readFile("Saved.dic"), "AARDVARK\nANTE\nNEAT\nTINSELS\nZEBRA\n");

    // A fresh engine knows only what the file holds, so its 5 words must come from the save and
    // not from memory.
    lexorin32::Engine other;
    ASSERT_NE(other.load(User, "Saved.dic"), 0);
    EXPECT_EQ(other.countWords(User), 5);
    // Only the saved file appears: no temporary file is left behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir()), {}), 3);
}

TEST_F(UserDictionaryTest, SaveReplacesTheOldFileAndKeepsItsPermissions)
{
    writeFile("Saved.dic", "OLD\n");
    // A new file usually gets 0644, so 0640 afterwards shows that the old file's permissions were
    // carried over.
    std::filesystem::permissions("Saved.dic", std::filesystem::perms(0640));
    ASSERT_EQ(engine.save(User, "Saved.dic"), 1);
    EXPECT_EQ(readFile("Saved.dic"), "ANTE\nNEAT\nTINSELS\nZEBRA\n");
    EXPECT_EQ(std::filesystem::status("Saved.dic").permissions(), std::filesystem::perms(0640));
}

TEST_F(UserDictionaryTest, FailedSavesLeaveTheOldFileAsItWas)
{
    writeFile("Saved.dic", "OLD\n");
    std::filesystem::create_directory("Folder.dic");
    EXPECT_EQ(engine.save(User, "Folder.dic"), 0);
    // A save that removed its target first would lose the folder even though it reports failure.
    EXPECT_TRUE(std::filesystem::is_directory("Folder.dic"));
    EXPECT_EQ(engine.save(User, "no/such/dir/User.dic"), 0);
    EXPECT_EQ(engine.save(User, ""), 0);

    // An empty user dictionary is never stored.
    engine.clear(User);
    EXPECT_EQ(engine.save(User, "Saved.dic"), 0);
    EXPECT_EQ(readFile("Saved.dic"), "OLD\n");
    // Without a dictionary the save is refused just as with an empty one, and again before the old
    // file is touched.
    engine.release(User);
    EXPECT_EQ(engine.save(User, "Saved.dic"), 0);
    EXPECT_EQ(readFile("Saved.dic"), "OLD\n");
    // Saved.dic and Folder.dic join the two entries the fixture starts with. A fifth would be a
    // file left by a failed save.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir()), {}), 4);
}

TEST_F(UserDictionaryTest, ASaveIntoAReadOnlyDirectoryFails)
{
    // Permission bits do not stop root, so the save would succeed and the test would fail for no
    // fault of the engine.
    if (::geteuid() == 0)
        GTEST_SKIP() << "root writes into read-only directories";
    std::filesystem::create_directory("locked");
    writeFile("locked/User.dic", "OLD\n");
    // Set after the file is written, as no file can be created here from now on. The old file
    // itself stays writable, so a save that overwrote it in place would succeed and break this
    // test.
    std::filesystem::permissions("locked", std::filesystem::perms(0555));
    EXPECT_EQ(engine.save(User, "locked/User.dic"), 0);
    EXPECT_EQ(readFile("locked/User.dic"), "OLD\n");
}

TEST_F(UserDictionaryTest, ASaveOnAFullDiskFailsAndLeavesNoTrace)
{
    // A file size limit makes writes fail as a full disk does. It is set in a
    // child process, which reports the save's result as its exit status.
    writeFile("Saved.dic", "OLD\n");
    // The three last letters count in base 26, so the words are all different: 700 gives WORDYAB.
    // 2000 lines of eight bytes are 16000 bytes, far above the limit set below.
    for (int i = 0; i < 2000; ++i)
        engine.addWord(User, "WORD" + std::string(1, char('A' + i % 26)) +
                                 std::string(1, char('A' + i / 26 % 26)) +
                                 std::string(1, char('A' + i / 676)));
    // The limit holds for a whole process, and a lowered hard limit cannot be raised again without
    // privilege. In a child it cannot reach the later tests.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // By default this signal ends the process when a write passes the limit. Ignored, the
        // write returns an error, which the save can report.
        std::signal(SIGXFSZ, SIG_IGN);
        // Soft and hard limit in bytes. The child then leaves through _exit, so it runs no exit
        // handlers and does not flush output buffers copied from the parent.
        const rlimit limit{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        ::_exit(engine.save(User, "Saved.dic"));
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // A child ended by a signal has no exit status, so this must hold before the status is read.
    ASSERT_TRUE(WIFEXITED(status));
    // Here 0 is the save's own result for failure, not the usual sign that a process succeeded.
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(readFile("Saved.dic"), "OLD\n");
    // Saved.dic and the fixture's two entries: the part written before the limit was reached must
    // not stay behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir()), {}), 3);
}
