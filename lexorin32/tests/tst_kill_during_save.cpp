// A save killed at a random moment leaves "User.dic" with either its old or its
// new content, complete, never anything in between; the next save clears away
// the temporary files that the killed ones left.
#include "TempDirTest.h"

#include <lexorin32/Engine.h>

#include <chrono>
#include <csignal>
#include <random>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

constexpr std::uint8_t User = lexorin32::Engine::UserDictionary;

// A large dictionary of distinct words whose letters depend on the seed.
void fill(lexorin32::Engine& engine, unsigned seed, int count)
{
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> letter(0, 25), length(4, 14);
    engine.create(User);
    while (engine.countWords(User) < count) {
        std::string w(static_cast<std::size_t>(length(random)), 'A');
        for (char& c : w)
            c = static_cast<char>('A' + letter(random));
        engine.addWord(User, w);
    }
}

// The temporary files of "User.dic" saves in the current directory.
int temporaries()
{
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator("."))
        count += entry.path().filename().string().rfind(".User.dic.", 0) == 0 ? 1 : 0;
    return count;
}

std::string contentOf(lexorin32::Engine& engine)
{
    std::string text;
    engine.start(User);
    for (std::string w = engine.nextWord(); !w.empty(); w = engine.nextWord())
        text += w + "\n";
    return text;
}

// Kills a save of the words for certain between creating its temporary file
// and the rename: the kill follows the file's creation, which inotify reports.
void killAfterItsTemporaryIsCreated(const lexorin32::Engine& words)
{
    const int watch = ::inotify_init1(IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    ASSERT_GE(::inotify_add_watch(watch, ".", IN_CREATE), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0)
        ::_exit(words.save(User, "User.dic") ? 0 : 1);
    for (bool created = false; !created;) {
        alignas(inotify_event) char events[4096];
        const ssize_t n = ::read(watch, events, sizeof events);
        ASSERT_GT(n, 0);
        for (ssize_t at = 0; at < n;) {
            const auto* event = reinterpret_cast<const inotify_event*>(events + at);
            created =
                created || (event->len > 0 && std::string(event->name).rfind(".User.dic.", 0) == 0);
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    ::close(watch);
}

} // namespace

class KillDuringSave : public TempDirTest
{};

TEST_F(KillDuringSave, LeavesTheOldOrTheNewFile)
{
    lexorin32::Engine oldWords, newWords;
    fill(oldWords, 1, 150'000);
    fill(newWords, 2, 200'000);
    const std::string oldText = contentOf(oldWords), newText = contentOf(newWords);

    // How long one save takes here, to spread the kills over it.
    const auto begin = std::chrono::steady_clock::now();
    ASSERT_EQ(newWords.save(User, "Probe.dic"), 1);
    const auto saveTime = std::chrono::steady_clock::now() - begin;
    const auto spread = std::chrono::duration_cast<std::chrono::microseconds>(saveTime * 3 / 2);

    std::mt19937 random(42);
    int sawOld = 0, sawNew = 0, leftBehind = 0;
    for (int round = 0; round < 12; ++round) {
        leftBehind += temporaries();
        ASSERT_EQ(oldWords.save(User, "User.dic"), 1);
        ASSERT_EQ(temporaries(), 0) << "round " << round;
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0)
            ::_exit(newWords.save(User, "User.dic") ? 0 : 1);
        std::this_thread::sleep_for(std::chrono::microseconds(
            std::uniform_int_distribution<long>(0, spread.count())(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);

        const std::string now = readFile("User.dic");
        ASSERT_TRUE(now == oldText || now == newText)
            << "round " << round << ": " << now.size() << " bytes";
        (now == oldText ? sawOld : sawNew)++;
    }
    // Not asserted (timing decides), but shown: the kills hit both sides.
    std::printf("old file kept %d times, new file complete %d times, %d temporary files left\n",
                sawOld, sawNew, leftBehind);

    killAfterItsTemporaryIsCreated(newWords);
    ASSERT_EQ(readFile("User.dic"), oldText);
    ASSERT_EQ(temporaries(), 1);

    ASSERT_EQ(oldWords.save(User, "User.dic"), 1);
    EXPECT_EQ(temporaries(), 0);
    EXPECT_EQ(readFile("User.dic"), oldText);

    // The next start reads the file before any save: the load clears it away.
    killAfterItsTemporaryIsCreated(newWords);
    ASSERT_EQ(temporaries(), 1);
    lexorin32::Engine nextStart;
    ASSERT_EQ(nextStart.load(User, "User.dic"), 1);
    EXPECT_EQ(temporaries(), 0);
    EXPECT_EQ(contentOf(nextStart), oldText);
}
