// Reading a word list: however the text arrives, in one piece or split
// anywhere, the same words come out and every line is counted alike.
#include "files/WordListReader.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

using lexorin32::WordListReader;
using lexorin32::WordListStats;

// What one run of the reader gave back: the words in the order they were delivered, and the counts
// taken after the end of the text.
struct Read
{
    std::vector<std::string> words;
    WordListStats stats;
};

// The text fed in pieces of `piece` bytes (0: all at once).
Read readInPieces(const std::string& text, std::size_t piece)
{
    // The callback fills this object through a reference, so it has to be declared before the
    // reader and outlive the calls to feed and finish.
    Read read;
    // Each word is copied into a string of its own, so the result does not depend on how long the
    // viewed bytes stay valid.
    WordListReader reader([&](std::string_view word) { read.words.emplace_back(word); });
    if (piece == 0)
        reader.feed(text.data(), text.size());
    // The test for piece > 0 keeps the loop from running forever on a step of 0. Ten bytes in
    // pieces of 3 are fed as 3, 3, 3 and 1.
    for (std::size_t at = 0; piece > 0 && at < text.size(); at += piece)
        reader.feed(text.data() + at, std::min(piece, text.size() - at));
    // The last line may lack a line end, like "cherry" below, so the reader is told that the text
    // is over before its counts are taken.
    reader.finish();
    read.stats = reader.stats();
    return read;
}

// EXPECT rather than ASSERT, so that one run shows every count that differs; `what` names the
// piece size that caused it.
void expectSameRead(const Read& a, const Read& b, const std::string& what)
{
    EXPECT_EQ(a.words, b.words) << what;
    EXPECT_EQ(a.stats.words, b.stats.words) << what;
    EXPECT_EQ(a.stats.empty, b.stats.empty) << what;
    EXPECT_EQ(a.stats.tooLong, b.stats.tooLong) << what;
    EXPECT_EQ(a.stats.notLetters, b.stats.notLetters) << what;
    EXPECT_EQ(a.stats.bytes, b.stats.bytes) << what;
    EXPECT_EQ(a.stats.binaryBytes, b.stats.binaryBytes) << what;
}

struct ListText
{
    const char* name;
    std::string text;
    std::vector<std::string> words;
    // Compared with skipped(), which leaves blank lines out: the second text has two of them and
    // expects 0.
    std::size_t skipped;
};

// Lines of every kind the reader tells apart, mixed at random.
std::string mixedLines(unsigned seed)
{
    const std::vector<std::string> kinds = {
        "WORD",  "word",       "MiXeD",  "",     "\r",   std::string(32, 'Q'), std::string(33, 'Q'),
        "TWO W", "X1",         "ABC\r",  "A\rB", "\x01", "\xC3\x84",           "\xEF\xBB\xBFZ",
        "Z",     "LONGERWORD", "\r\rAB", "\t"};
    std::mt19937 random(seed);
    // Both ends of the range are included, hence the - 1: 18 kinds give indexes 0 to 17.
    std::uniform_int_distribution<std::size_t> pick(0, kinds.size() - 1);
    std::string text;
    for (int line = 0; line < 400; ++line)
        text += kinds[pick(random)] + '\n';
    // One more line without a line end, so that the end of the text can fall on any kind.
    return text + kinds[pick(random)];
}

} // namespace

TEST(WordListReader, ReadsEveryKindOfLineAsItsWordOrAsSkipped)
{
    // Expected words are in capitals whatever the case of the text. In the last text the five
    // skipped lines are TWO WORDS, X1, the two bytes above ASCII, and the two lines with a
    // carriage return before another letter.
    const ListText texts[] = {
        {"plain", "APPLE\nBANANA\n", {"APPLE", "BANANA"}, 0},
        {"crlf, blank lines, small letters, no last line end",
         "banana\r\n\r\n\nApple\r\ncherry",
         {"BANANA", "APPLE", "CHERRY"},
         0},
        {"byte-order mark", "\xEF\xBB\xBFONE\nTWO\n", {"ONE", "TWO"}, 0},
        {"32 letters pass, 33 do not",
         std::string(32, 'A') + "\n" + std::string(33, 'B') + "\nC\n",
         {std::string(32, 'A'), "C"},
         1},
        {"not letters",
         "GOOD\nTWO WORDS\nX1\n\xC3\x84\nGOOD\r\rX\nA\rB\nFINE\n",
         {"GOOD", "FINE"},
         5},
    };
    for (const ListText& t : texts) {
        const Read whole = readInPieces(t.text, 0);
        EXPECT_EQ(whole.words, t.words) << t.name;
        EXPECT_EQ(whole.stats.skipped(), t.skipped) << t.name;
    }
}

TEST(WordListReader, GivesTheSameWhereverTheTextIsSplit)
{
    // The second text has a line of 3,145,728 letters, longer than the largest piece, so a too
    // long line also runs across many pieces. The third holds zero bytes, so its length of 9 is
    // given; without it the string would end at the first one.
    std::vector<std::string> texts = {"A\nB\r\nc\n\n\r\nDD\rD\n" + std::string(40, 'E') + "\nF",
                                      std::string(3 << 20, 'A') + "\nOK\n",
                                      std::string("\0\x01\xFF\n\0ABC\n", 9)};
    // Fixed seeds repeat the same texts on every run with the same standard library, so a failure
    // can be reproduced.
    for (unsigned seed = 1; seed <= 20; ++seed)
        texts.push_back(mixedLines(seed));
    for (const std::string& text : texts) {
        // A byte at a time, no line is ever whole in one piece.
        const Read byBytes = readInPieces(text, 1);
        for (const std::size_t piece : {std::size_t{0}, std::size_t{2}, std::size_t{3},
                                        std::size_t{7}, std::size_t{64}, std::size_t{65536}})
            expectSameRead(readInPieces(text, piece), byBytes,
                           "pieces of " + std::to_string(piece) + " bytes");
    }
}
