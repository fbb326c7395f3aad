// The reader on small databases of its own, whole and broken: what it finds,
// what it passes over, and that it opens nothing before the first lookup.
#include "DefinitionText.h"
#include "WordNet.h"

#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using definitions::ByteSource;
using definitions::MemorySource;
using definitions::WordNet;

// Lines that begin with a blank, like the head of the real files. They are 89 bytes long, so the
// first synset of a data file lies at offset 89 and not at 0.
const std::string licence = "  1 This software and database is being provided to you\n"
                            "  2 under the following license.\n";

// A data file of the given synsets, each "words | gloss" after its offset and
// the fields before the words; returns the text and each synset's offset.
std::pair<std::string, std::vector<std::size_t>> dataFile(const std::vector<std::string>& synsets)
{
    std::string text = licence;
    std::vector<std::size_t> offsets;
    for (const std::string& synset : synsets) {
        // The length before the line is added is where the line will start. The same number is
        // returned here and written into the line, because parseDataLine refuses a line whose own
        // offset differs.
        offsets.push_back(text.size());
        char offset[16];
        std::snprintf(offset, sizeof offset, "%08zu", text.size());
        // "05" and "n" fill lex_filenum and ss_type; the caller's text goes on from w_cnt, so it
        // has to give the right number of words itself.
        text += std::string(offset) + " 05 n " + synset + "  \n";
    }
    return {text, offsets};
}

using Files = std::map<std::string, std::string>;

// goose (two senses) and the exception "geese goose", for nouns only.
Files goodFiles()
{
    // Each word is followed by its lex_id 0, and 000 says that there are no pointers. The two
    // lines start at bytes 89 and 159; several cases below count on these lengths.
    const auto [data, at] = dataFile({"01 goose 0 000 | web-footed birds; \"a flock of geese\"",
                                      "02 goose 0 Anser 0 000 | flesh of a goose"});
    // The numbers after "goose n" are two synsets, no pointers, two senses and none tagged, then
    // the offsets. These have no leading zeros here ("89") but do in the data file ("00000089");
    // both are read as numbers, so they still match.
    return {{"index.noun", licence + "goose n 2 0 2 0 " + std::to_string(at[0]) + " " +
                               std::to_string(at[1]) + "  \nswan n 1 0 1 0 " +
                               std::to_string(at[0]) + "  \n"},
            {"data.noun", data},
            {"noun.exc", "geese goose\n"}};
}

// The opener owns the files, so a test may let go of its own map. A name that is not in the map
// gives a null source, which stands for a missing file.
WordNet::FileOpener openerOf(Files files)
{
    return [files = std::move(files)](const std::string& name) -> std::unique_ptr<ByteSource> {
        const auto file = files.find(name);
        if (file == files.end())
            return nullptr;
        return std::make_unique<MemorySource>(file->second);
    };
}

// One kind of damage done to a fresh copy of goodFiles(), and what a lookup has to give
// afterwards.
struct BrokenCase
{
    // Becomes part of the test's name, where GoogleTest takes only letters, digits and
    // underscores.
    const char* name;
    std::function<void(Files&)> damage;
    const char* word;
    // The command line's text of the word, empty for none.
    std::string expected;
};

class BrokenFiles : public ::testing::TestWithParam<BrokenCase>
{};

// Gives the line together with its line feed, so a replacement has to end in one too. The lemma is
// looked for after a line feed, which the licence provides even for the first entry.
std::string indexLineOf(const std::string& index, const std::string& lemma)
{
    const std::size_t at = index.find("\n" + lemma + " ");
    return index.substr(at + 1, index.find('\n', at + 1) - at);
}

} // namespace

TEST_P(BrokenFiles, FindWhatCanBeReadAndNothingElse)
{
    Files files = goodFiles();
    GetParam().damage(files);
    WordNet wordNet(openerOf(files));
    const auto meanings = wordNet.meanings(GetParam().word);
    // fullText writes something even when there are no meanings, so that case is turned into an
    // empty string here instead of being passed on.
    EXPECT_EQ(meanings.empty() ? "" : definitions::fullText(GetParam().word, meanings),
              GetParam().expected);
}

// The text starts with the word as it was asked for, so this fits lookups of "GEESE" only; cases
// with "geese" or "goose" write out their own.
const std::string bothSenses = "GEESE\n  noun goose\n    1. goose: web-footed birds; \"a flock "
                               "of geese\"\n    2. goose, Anser: flesh of a goose\n";
const std::string firstSense =
    "GEESE\n  noun goose\n    1. goose: web-footed birds; \"a flock of geese\"\n";

INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenFiles,
    ::testing::Values(
        BrokenCase{"Whole", [](Files&) {}, "GEESE", bothSenses},
        BrokenCase{"WithoutCarriageReturns",
                   [](Files& f) {
                       // Puts a carriage return before the last line feed, giving "geese
                       // goose\r\n". The base has to come out as goose all the same.
                       std::string& exc = f["noun.exc"];
                       exc.insert(exc.size() - 1, "\r");
                   },
                   "GEESE", bothSenses},
        BrokenCase{"DataTruncatedBeforeTheSecondSense",
                   [](Files& f) {
                       std::string& data = f["data.noun"];
                       // The search starts before the final line feed and so finds the one that
                       // ends the first synset. Keeping that one leaves the first line whole, and
                       // the second offset, 159, is then exactly the size of the file.
                       data.resize(data.rfind('\n', data.size() - 2) + 1);
                   },
                   "GEESE", firstSense},
        BrokenCase{"DataCutInsideTheLastLine",
                   [](Files& f) { f["data.noun"].resize(f["data.noun"].size() - 30); }, "GOOSE",
                   "GOOSE\n  noun goose\n    1. goose: web-footed birds; \"a flock of "
                   "geese\"\n    2. goose\n"},
        BrokenCase{"OffsetPastTheEnd",
                   [](Files& f) {
                       std::string& index = f["index.noun"];
                       const std::string line = indexLineOf(index, "goose");
                       // The line ends in "159", two blanks and a line feed, so size() - 4 is the
                       // last digit of the second offset, and the search back from there stops at
                       // the blank before it. The first offset becomes 99999999 and the second
                       // stays good, so one sense is left.
                       index.replace(index.find(line), line.size(),
                                     "goose n 2 0 2 0 99999999 " +
                                         line.substr(line.rfind(' ', line.size() - 4) + 1));
                   },
                   "geese", "geese\n  noun goose\n    1. goose, Anser: flesh of a goose\n"},
        BrokenCase{"OffsetInsideALine",
                   [](Files& f) {
                       std::string& index = f["index.noun"];
                       // The offset stands 15 characters into the line. Its two digits and one of
                       // the blanks after them become "123", which lies inside the first synset's
                       // line (bytes 89 to 158), so the text found there does not start with its
                       // own offset.
                       index.replace(index.find("swan n 1 0 1 0 ") + 15, 3, "123");
                   },
                   "swan", ""},
        BrokenCase{"LineWithoutGloss",
                   [](Files& f) {
                       std::string& data = f["data.noun"];
                       // The 19 characters are the bar with its blanks and the whole gloss. The
                       // sense stays, with its words alone.
                       data.replace(data.find(" | flesh of a goose"), 19, "");
                   },
                   "geese",
                   "geese\n  noun goose\n    1. goose: web-footed birds; \"a flock of "
                   "geese\"\n    2. goose, Anser\n"},
        BrokenCase{"WordCountPastTheFields",
                   [](Files& f) {
                       std::string& data = f["data.noun"];
                       // Hexadecimal ff asks for 255 words. After goose and Anser the parser takes
                       // "000" for a word, finds no field after it before the bar, and stops with
                       // the two real ones.
                       data.replace(data.find(" 02 goose"), 3, " ff");
                   },
                   "goose",
                   "goose\n  noun goose\n    1. goose: web-footed birds; \"a flock of "
                   "geese\"\n    2. goose, Anser: flesh of a goose\n"},
        BrokenCase{"IndexOfBinaryGarbage",
                   [](Files& f) {
                       std::string garbage;
                       // 7919 is odd, so any 256 steps in a row give every byte value once, line
                       // feeds and NUL bytes included.
                       for (int i = 0; i < 5000; ++i)
                           garbage += static_cast<char>((i * 7919) % 256);
                       f["index.noun"] = garbage;
                   },
                   "goose", ""},
        BrokenCase{"IndexWithoutLineEnds",
                   [](Files& f) { f["index.noun"] = std::string(100000, 'g'); }, "goose", ""},
        BrokenCase{
            "IndexUnsorted",
            [](Files& f) { f["index.noun"] = "zebra n 1 0 1 0 9\n" + f["index.noun"] + "aa n\n"; },
            "GEESE", bothSenses},
        BrokenCase{"ExceptionToAnUnlistedBase", [](Files& f) { f["noun.exc"] = "geese gander\n"; },
                   "geese", ""},
        BrokenCase{"NoExceptionList", [](Files& f) { f.erase("noun.exc"); }, "geese", ""},
        BrokenCase{"NoDataFile", [](Files& f) { f.erase("data.noun"); }, "goose", ""},
        BrokenCase{"SynsetListedTwice",
                   [](Files& f) {
                       std::string& index = f["index.noun"];
                       const std::string line = indexLineOf(index, "goose");
                       const std::size_t fields = std::string("goose n 2 0 2 0 ").size();
                       // Takes "89 159", up to the two blanks that end the line. The new line
                       // lists 89, 159 and 89 again, and the first sense must not be shown a
                       // second time.
                       const std::string offsets =
                           line.substr(fields, line.find("  ") - fields); // both senses
                       index.replace(index.find(line), line.size(),
                                     "goose n 3 0 3 0 " + offsets + " " +
                                         offsets.substr(0, offsets.find(' ')) + "  \n");
                   },
                   "GEESE", bothSenses}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(WordNetFiles, InstalledWhenAnIndexAndItsDataCanBeRead)
{
    // One part of speech with both of its files is enough, since goodFiles() has nouns only.
    // Either file without the other does not count.
    EXPECT_TRUE(WordNet(openerOf(goodFiles())).installed());
    Files dataOnly = goodFiles();
    dataOnly.erase("index.noun");
    EXPECT_FALSE(WordNet(openerOf(dataOnly)).installed());
    Files indexOnly = goodFiles();
    indexOnly.erase("data.noun");
    EXPECT_FALSE(WordNet(openerOf(indexOnly)).installed());
    WordNet missing("/nonexistent/wordnet");
    EXPECT_FALSE(missing.installed());
    // Without the files every word is unknown, which the window shows as no tooltip.
    EXPECT_TRUE(missing.meanings("goose").empty());
}

TEST(WordNetFiles, OpensTheFilesAtTheFirstLookupOnly)
{
    // The process id keeps test programs that run at the same time out of each other's folder.
    const auto dir =
        std::filesystem::temp_directory_path() / ("lexorin-wordnet-" + std::to_string(::getpid()));
    // An earlier run that was broken off may have left the folder, and it must not exist when the
    // reader is made.
    std::filesystem::remove_all(dir);
    // Made before the files exist: a reader that opened them now would find none.
    WordNet wordNet(dir.string());
    std::filesystem::create_directories(dir);
    // Binary mode keeps the line feeds as they are; a changed length would shift the offsets
    // written in the index.
    for (const auto& [name, text] : goodFiles())
        std::ofstream(dir / name, std::ios::binary) << text;
    EXPECT_EQ(wordNet.meanings("geese").size(), 1u);
    // With the names gone, a reader that opened the files again for each lookup would find
    // nothing.
    std::filesystem::remove_all(dir);
    // Opened once, the files are read on.
    EXPECT_EQ(wordNet.meanings("goose").size(), 1u);
}

namespace {

// Collocations of blanks, a hyphen, apostrophes and full stops, one of digits,
// and the word home: "at_home" both a noun and an adverb.
Files collocationFiles()
{
    // The offsets come in the order of this list, while the index below is in the order of its
    // bytes. So n[3], for 4th_of_july, is used first: a digit sorts before the letters.
    const auto [nouns, n] =
        dataFile({"01 at_home 0 000 | a reception held in your own home",
                  "03 will-o'-the-wisp 0 jack-o'-lantern 0 ignis_fatuus 0 "
                  "000 | a pale light over marshes",
                  "01 home 0 000 | where you live", "01 4th_of_july 0 000 | a holiday",
                  "01 st._john's_wort 0 000 | a herb"});
    const auto [adverbs, a] = dataFile({"01 at_home 0 000 | on the home team's field"});
    // One synset, no pointers, one sense, none tagged: each lemma here has a single offset.
    const auto line = [](const std::string& lemma, const char* pos, std::size_t offset) {
        return lemma + " " + pos + " 1 0 1 0 " + std::to_string(offset) + "  \n";
    };
    // Sorted as the files are: by the bytes of the lemmas.
    return {{"index.noun", licence + line("4th_of_july", "n", n[3]) + line("at_home", "n", n[0]) +
                               line("home", "n", n[2]) + line("st._john's_wort", "n", n[4]) +
                               line("will-o'-the-wisp", "n", n[1])},
            {"data.noun", nouns},
            {"index.adv", licence + line("at_home", "r", a[0])},
            {"data.adv", adverbs}};
}

// A word to look up and the meanings it has to give; an empty list means that it must not be
// found.
struct CollocationCase
{
    const char* word;
    // "pos lemma" of each meaning, in order.
    std::vector<std::string> found;
};

class Collocations : public ::testing::TestWithParam<CollocationCase>
{};

} // namespace

TEST_P(Collocations, FoundByTheirLettersAlone)
{
    // Each case gets a reader of its own, so no lookup can lean on what an earlier one has loaded.
    WordNet wordNet(openerOf(collocationFiles()));
    std::vector<std::string> found;
    for (const auto& meaning : wordNet.meanings(GetParam().word))
        found.push_back(std::string(displayName(meaning.pos)) + " " + meaning.lemma);
    EXPECT_EQ(found, GetParam().found);
}

INSTANTIATE_TEST_SUITE_P(
    Words, Collocations,
    ::testing::Values(
        // As the dictionary stores it, in any case, or written with punctuation.
        CollocationCase{"ATHOME", {"noun at home", "adverb at home"}},
        CollocationCase{"athome", {"noun at home", "adverb at home"}},
        CollocationCase{"At-Home", {"noun at home", "adverb at home"}},
        CollocationCase{"at home", {"noun at home", "adverb at home"}},
        CollocationCase{"WILLOTHEWISP", {"noun will-o'-the-wisp"}},
        CollocationCase{"STJOHNSWORT", {"noun st. john's wort"}},
        // A word found as it is gets no collocation's meanings.
        CollocationCase{"HOME", {"noun home"}},
        // Only letters are kept: digits make no such form.
        CollocationCase{"THOFJULY", {}}, CollocationCase{"4THOFJULY", {}},
        CollocationCase{"ATHOMES", {}}, CollocationCase{"ATHOM", {}}, CollocationCase{"AT", {}}),
    [](const auto& test) {
        // Test names cannot hold a blank or a hyphen, so these become '_'. The index at the end
        // keeps names apart when two words come out the same: "at home", the fourth case, is named
        // "at_home_3".
        std::string name;
        for (const char c : std::string(test.param.word))
            name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name + "_" + std::to_string(test.index);
    });

namespace {

// A database folder of the test's own, removed at the end.
class WordNetFolder : public ::testing::Test
{
protected:
    // Starts from an empty folder whatever an earlier test or run has left, since the path is the
    // same for the whole process.
    void SetUp() override
    {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        for (const auto& [name, text] : goodFiles())
            std::ofstream(dir / name, std::ios::binary) << text;
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // Puts a FIFO in place of the file `name`.
    void fifoAt(const std::string& name)
    {
        // mkfifo fails when the name is taken, so the file goes first. Removing a name that does
        // not exist is no error, which lets a test add a FIFO that replaces nothing.
        std::filesystem::remove(dir / name);
        // A failure here leaves only this helper; the test that called it goes on and is reported
        // as failed.
        ASSERT_EQ(::mkfifo((dir / name).c_str(), 0644), 0);
    }

    struct Lookup
    {
        bool installed = false;
        std::string text; // of GEESE
        // "path: reason" for each file, in the order in which the reader gives them.
        std::vector<std::string> leftOut;
    };
    // A reader of the folder asked whether it is installed, then for GEESE;
    // nothing when it has not answered within ten seconds, so that a reader
    // that blocks on a FIFO fails the test instead of hanging it.
    std::optional<Lookup> lookUp() const
    {
        // Shared with the thread, which may still be running when this call has given up; for the
        // same reason the thread gets its own copy of the path.
        auto promise = std::make_shared<std::promise<Lookup>>();
        auto answer = promise->get_future();
        // Detached, because joining a thread that is stuck opening a FIFO would hang the test as
        // well. A future taken from a promise does not wait when it is destroyed, unlike one from
        // std::async.
        std::thread([promise, dir = dir.string()] {
            WordNet wordNet(dir);
            Lookup l;
            // Asked before the lookup, so that this call too has to come back in the presence of a
            // FIFO.
            l.installed = wordNet.installed();
            const auto meanings = wordNet.meanings("GEESE");
            l.text = meanings.empty() ? "" : definitions::fullText("GEESE", meanings);
            for (const auto& file : wordNet.leftOut())
                l.leftOut.push_back(file.path + ": " + file.reason);
            promise->set_value(std::move(l));
        }).detach();
        if (answer.wait_for(std::chrono::seconds(10)) != std::future_status::ready)
            return std::nullopt;
        return answer.get();
    }

    // The test of the first lookup above uses the same path, which works because GoogleTest runs
    // the tests of one process one after another.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("lexorin-wordnet-" + std::to_string(::getpid()));
};

} // namespace

TEST_F(WordNetFolder, LeavesOutWhatIsNoRegularFileAndAnswersFromTheRest)
{
    // None of the three names belongs to goodFiles(), so the noun files stay whole and GEESE has
    // to give both senses.
    fifoAt("index.verb");
    fifoAt("data.adj");
    std::filesystem::create_directory(dir / "verb.exc");
    const auto found = lookUp();
    ASSERT_TRUE(found) << "the reader blocks";
    EXPECT_TRUE(found->installed);
    EXPECT_EQ(found->text, bothSenses);
    const std::string regular = ": it is not a regular file";
    // The order counts: both verb files come before data.adj, although verb.exc was made last.
    // Files that are simply missing, such as index.adj, are not listed.
    EXPECT_EQ(found->leftOut, (std::vector<std::string>{(dir / "index.verb").string() + regular,
                                                        (dir / "verb.exc").string() + regular,
                                                        (dir / "data.adj").string() + regular}));
}

TEST_F(WordNetFolder, IsNotInstalledWhenNoIndexIsARegularFile)
{
    // Replaces the only index there is. data.noun is still whole, but without an index it cannot
    // make the database count as installed.
    fifoAt("index.noun");
    const auto found = lookUp();
    ASSERT_TRUE(found) << "the reader blocks";
    EXPECT_FALSE(found->installed);
    EXPECT_EQ(found->text, "");
    EXPECT_EQ(found->leftOut, std::vector<std::string>{(dir / "index.noun").string() +
                                                       ": it is not a regular file"});
}
