// "Main.Dic" loading: a valid file is read back word for word; a damaged or
// hostile one is refused without harm, also when its checksum has been made
// to fit so that the structural checks behind it are reached.
#include "EngineFixture.h"

#include "Checksum.h"
#include "LittleEndian.h"
#include "MainDicFormat.h"

#include <functional>

namespace {

using Bytes = std::vector<unsigned char>;

constexpr std::size_t TextOffset = 168;
constexpr std::size_t CountOffset(std::size_t length)
{
    return 40 + 4 * (length - 1);
}

void setU32(Bytes& b, std::size_t at, std::uint32_t v)
{
    lexorin32::storeLittleEndian32(b.data() + at, v);
}

std::uint32_t getU32(const Bytes& b, std::size_t at)
{
    return lexorin32::loadLittleEndian32(b.data() + at);
}

void fixChecksum(Bytes& b)
{
    if (b.size() >= 8)
        lexorin32::storeLittleEndian64(b.data() + b.size() - 8,
                                       lexorin32::checksum64(b.data(), b.size() - 8));
}

// Words of lengths 1, 3 and 5; the text of length 3 starts at TextOffset + 2.
const std::vector<std::string> Words = {"A", "I", "ANT", "NAT", "TAN", "AMONG", "MANGO"};

struct Damage
{
    const char* name;
    std::function<void(Bytes&)> apply;
    bool refitChecksum;
};

std::ostream& operator<<(std::ostream& os, const Damage& d)
{
    return os << d.name;
}

const Damage damages[] = {
    {"Empty", [](Bytes& b) { b.clear(); }, false},
    {"HeaderCutShort", [](Bytes& b) { b.resize(100); }, false},
    {"LastByteMissing", [](Bytes& b) { b.pop_back(); }, false},
    {"HalfMissing", [](Bytes& b) { b.resize(b.size() / 2); }, true},
    {"ByteAppended", [](Bytes& b) { b.push_back(0); }, false},
    {"TextByteFlipped", [](Bytes& b) { b[TextOffset + 3] ^= 1; }, false},
    {"ChecksumFlipped", [](Bytes& b) { b.back() ^= 0x80; }, false},
    {"WrongMagic", [](Bytes& b) { b[0] = 'X'; }, true},
    {"OlderVersion", [](Bytes& b) { setU32(b, 8, 1); }, true},
    {"NewerVersion", [](Bytes& b) { setU32(b, 8, 3); }, true},
    {"WrongHeaderSize", [](Bytes& b) { setU32(b, 12, 172); }, true},
    {"WordCountDisagrees", [](Bytes& b) { setU32(b, 16, getU32(b, 16) + 1); }, true},
    {"GroupCountTooLarge",
     [](Bytes& b) {
         setU32(b, CountOffset(3), 4);
         setU32(b, 16, 8);
     },
     true},
    {"GroupCountsWrapAround",
     [](Bytes& b) {
         for (std::size_t len = 1; len <= 32; ++len)
             setU32(b, CountOffset(len), 0x80000000u);
         setU32(b, 16, 0);
     },
     true},
    {"HugeWordCount",
     [](Bytes& b) {
         setU32(b, 16, 0xFFFFFFFFu);
         setU32(b, CountOffset(32), 0xFFFFFFF8u);
     },
     true},
    {"TextOffsetMoved", [](Bytes& b) { setU32(b, 20, 172); }, true},
    {"TextSizeWrong", [](Bytes& b) { setU32(b, 24, getU32(b, 24) - 1); }, true},
    {"MaskOffsetPastEnd", [](Bytes& b) { setU32(b, 28, 0xFFFFFFF0u); }, true},
    {"MaskSizeWrong", [](Bytes& b) { setU32(b, 32, 4); }, true},
    {"FileSizeFieldWrong", [](Bytes& b) { setU32(b, 36, getU32(b, 36) + 4); }, true},
    {"SmallLetterInAWord", [](Bytes& b) { b[TextOffset + 2] = 'a'; }, true},
    {"BlankInAWord", [](Bytes& b) { b[TextOffset + 2] = ' '; }, true},
    {"HighByteInAWord", [](Bytes& b) { b[TextOffset + 2] = 0xC1; }, true},
    {"PaddingNotZero", [](Bytes& b) { b[TextOffset + 21] = 1; }, true},
    {"MaskBitBeyondZ", [](Bytes& b) { b[b.size() - 9] = 0x80; }, true},
};

class MainDicDamage : public TempDirTest, public ::testing::WithParamInterface<Damage>
{};

} // namespace

TEST_P(MainDicDamage, IsRefusedAndTheLoadedDictionaryKept)
{
    Bytes bytes = lexorin32::encodeMainDic(Words);
    ASSERT_EQ(bytes.size() % 4, 0u);
    GetParam().apply(bytes);
    if (GetParam().refitChecksum)
        fixChecksum(bytes);
    EXPECT_FALSE(lexorin32::MainDicImage::parse(bytes.data(), bytes.size()).has_value());

    writeMainDic("Good.Dic", {"KEPT"});
    writeFile("Main.Dic", std::string(bytes.begin(), bytes.end()));
    lexorin32::Engine engine;
    ASSERT_NE(engine.load(0, "Good.Dic"), 0);
    EXPECT_EQ(engine.load(0, "Main.Dic"), 0);
    EXPECT_EQ(engine.countWords(0), 1);
    EXPECT_NE(engine.wordExists(0, "KEPT"), 0);
}

INSTANTIATE_TEST_SUITE_P(Files, MainDicDamage, ::testing::ValuesIn(damages),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(Checksum, SeesEveryBitTheLengthAndTheOrderOfBlocks)
{
    // Long enough for whole 64-byte blocks and every kind of tail.
    Bytes data(300);
    for (std::size_t i = 0; i < data.size(); ++i)
        data[i] = static_cast<unsigned char>(i * 37 + 11);
    const std::uint64_t sum = lexorin32::checksum64(data.data(), data.size());
    for (std::size_t at = 0; at < data.size(); ++at)
        for (int bit = 0; bit < 8; ++bit) {
            Bytes b = data;
            b[at] ^= static_cast<unsigned char>(1 << bit);
            EXPECT_NE(lexorin32::checksum64(b.data(), b.size()), sum) << at << ":" << bit;
        }
    EXPECT_NE(lexorin32::checksum64(data.data(), data.size() - 1), sum);
    // The same lane of two blocks exchanged, and two halves of one lane's step.
    Bytes swapped = data;
    std::swap_ranges(swapped.begin(), swapped.begin() + 16, swapped.begin() + 64);
    EXPECT_NE(lexorin32::checksum64(swapped.data(), swapped.size()), sum);
    swapped = data;
    std::swap_ranges(swapped.begin(), swapped.begin() + 8, swapped.begin() + 8);
    EXPECT_NE(lexorin32::checksum64(swapped.data(), swapped.size()), sum);
}

TEST(MainDicScan, EveryByteOfTextAndMasksIsChecked)
{
    // The scans go in vector steps with tails: a bad byte must be caught at
    // every place, just outside the letters on both sides.
    std::vector<std::string> words;
    for (std::size_t len = 1; len <= 32; len += 3)
        words.push_back(std::string(len, 'Z'));
    const Bytes good = lexorin32::encodeMainDic(words);
    ASSERT_TRUE(lexorin32::MainDicImage::parse(good.data(), good.size()).has_value());
    std::size_t text = 0;
    for (const auto& w : words)
        text += w.size();
    for (std::size_t at = TextOffset; at < TextOffset + text; ++at)
        for (const int bad : {int{'@'}, int{'['}, int{'a'}, 0x00, 0xFF}) {
            Bytes b = good;
            b[at] = static_cast<unsigned char>(bad);
            fixChecksum(b);
            EXPECT_FALSE(lexorin32::MainDicImage::parse(b.data(), b.size()).has_value())
                << "byte " << bad << " at " << at;
        }
    const std::size_t masks = good.size() - 8 - 4 * words.size();
    for (std::size_t word = 0; word < words.size(); ++word) {
        Bytes b = good;
        b[masks + 4 * word + 3] |= 0x04; // bit 26
        fixChecksum(b);
        EXPECT_FALSE(lexorin32::MainDicImage::parse(b.data(), b.size()).has_value())
            << "mask of word " << word;
    }
}

class MainDicFile : public EngineFixture
{};

TEST_F(MainDicFile, WordsOutOfOrderWithAFittingChecksumAreHarmless)
{
    // Order rests on the checksum alone: such a file loads, and every word still
    // comes out exactly once.
    Bytes bytes = lexorin32::encodeMainDic(Words);
    std::swap_ranges(bytes.begin() + TextOffset + 2, bytes.begin() + TextOffset + 5,
                     bytes.begin() + TextOffset + 5);
    fixChecksum(bytes);
    writeFile("Crafted.Dic", std::string(bytes.begin(), bytes.end()));
    ASSERT_NE(engine.load(Main, "Crafted.Dic"), 0);
    auto listed = listAll(Main), expected = Words;
    std::sort(listed.begin(), listed.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(listed, expected);
    engine.start(Main);
    EXPECT_LE(drain([&] { return engine.searchAnagrams("TAN"); }).size(), 3u);
}

TEST_F(MainDicFile, ReadsBackEveryWordOfEveryLength)
{
    std::vector<std::string> words;
    for (std::size_t len = 1; len <= 32; ++len)
        for (char c : {'B', 'Q', 'Z'})
            words.push_back(std::string(len - 1, 'M') + c);
    std::sort(words.begin(), words.end());
    writeMainDic("All.Dic", words);
    ASSERT_NE(engine.load(Main, "All.Dic"), 0);
    EXPECT_EQ(engine.countWords(Main), 96);
    EXPECT_EQ(listAll(Main), words);
    for (const auto& w : words)
        EXPECT_NE(engine.wordExists(Main, w), 0) << w;
    EXPECT_EQ(engine.wordExists(Main, "MMA"), 0);
}

TEST_F(MainDicFile, ANameThatIsNoFileIsRefused)
{
    std::filesystem::create_directory("Folder.Dic");
    writeMainDic("NoWords.Dic", {});
    for (const char* name : {"Folder.Dic", "Missing.Dic", "NoWords.Dic", "/dev/null", "User.dic"})
        EXPECT_EQ(engine.load(Main, name), 0) << name;
    EXPECT_EQ(engine.countWords(Main), static_cast<std::int32_t>(mainWords().size()));
}

#ifdef LEXORIN_REAL_MAIN_DIC
// American and British spellings, of the single letters only the words A, I, O.
TEST(RealMainDic, HoldsBothWordListsWithoutStrayLetters)
{
    lexorin32::Engine engine;
    ASSERT_NE(engine.load(0, LEXORIN_REAL_MAIN_DIC), 0);
    EXPECT_EQ(engine.countWords(0), 285'678);
    for (const char* word : {"AMONG", "A", "I", "O", "CROSSWORD", "PARIS", "COLOR", "COLOUR",
                             "REALIZE", "REALISE", "ORGANISATION"})
        EXPECT_NE(engine.wordExists(0, word), 0) << word;
    for (const char* word : {"B", "X", "Z"})
        EXPECT_EQ(engine.wordExists(0, word), 0) << word;

    using Search = std::string (lexorin32::Engine::*)(const std::string&);
    const struct
    {
        Search search;
        const char* query;
        std::size_t count;
    } searches[] = {
        {&lexorin32::Engine::searchCrosswords, "A?O??", 102},
        {&lexorin32::Engine::searchCrosswords, "B????S", 407},
        {&lexorin32::Engine::searchInwords, "RETAINS", 425},
    };
    for (const auto& s : searches) {
        engine.start(0);
        std::vector<std::string> found;
        for (std::string w = (engine.*s.search)(s.query); !w.empty();
             w = (engine.*s.search)(s.query))
            found.push_back(w);
        EXPECT_EQ(found.size(), s.count) << s.query;
        EXPECT_TRUE(std::is_sorted(found.begin(), found.end())) << s.query;
    }
}
#endif
