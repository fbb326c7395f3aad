// "Main.Dic" loading: a valid file is read back word for word; a damaged or
// hostile one is refused without harm, also when its checksum has been made
// to fit so that the structural checks behind it are reached; a load of some
// lengths only sees the damage in what it reads.
#include "EngineFixture.h"

#include "format/Checksum.h"
#include "format/LittleEndian.h"
#include "format/MainDicFormat.h"
#include "matching/CompiledDictionary.h"
#include "matching/LetterCounts.h"

#include <functional>
#include <iterator>

namespace {

using Bytes = std::vector<unsigned char>;

// The header takes 20928 bytes: 832 slice entries of 24 bytes from 952 on end at 20920, and the
// 8-byte header checksum fills the rest. These offsets are for version 4 files; in version 3 the
// text starts at 688.
constexpr std::size_t TextOffset = 20928;
// The offset functions take a length from 1 to 32 and check nothing. The counts are 4 bytes each:
// length 3 has its count at 40 + 4 * 2 = 48, and length 32 ends at 168, where the text checksums
// begin.
constexpr std::size_t CountOffset(std::size_t length)
{
    return 40 + 4 * (length - 1);
}
constexpr std::size_t TextSumOffset(std::size_t length)
{
    return 168 + 8 * (length - 1);
}
// One 8-byte checksum for each length, so the table runs from 424 to 680, where the info offset
// field stands.
constexpr std::size_t MaskSumOffset(std::size_t length)
{
    return 424 + 8 * (length - 1);
}
// This table starts 16 bytes after the mask checksums end; the info offset, the info size, the
// dictionary flags and a reserved field lie between, at 680, 684, 688 and 692.
constexpr std::size_t InfoSumOffset(std::size_t length)
{
    return 696 + 8 * (length - 1);
}
// The header checksum covers the bytes before it, not itself, so it can be computed again in place
// after a header field has changed.
constexpr std::size_t HeaderSumOffset = 20920;

// Writes the field byte by byte order of the file, whatever the host's order is. The caller must
// keep at + 4 within the buffer.
void setU32(Bytes& b, std::size_t at, std::uint32_t v)
{
    lexorin32::storeLittleEndian32(b.data() + at, v);
}

std::uint32_t getU32(const Bytes& b, std::size_t at)
{
    return lexorin32::loadLittleEndian32(b.data() + at);
}

// A checksum of a group changed, the header's made to fit it.
void flipGroupChecksum(Bytes& b, std::size_t at)
{
    // One flipped bit is enough. The words, masks and infos stay as they were, so once the header
    // fits again, the group checksum's disagreement with its data is the one thing left to find.
    b[at] ^= 1;
    lexorin32::storeLittleEndian64(b.data() + HeaderSumOffset,
                                   lexorin32::checksum64(b.data(), HeaderSumOffset));
}

// Words of lengths 1, 3 and 5; the text of length 3 starts at TextOffset + 2;
// the last mask and the last info are MANGO's.
const std::vector<std::string> Words = {"A", "I", "ANT", "NAT", "TAN", "AMONG", "MANGO"};

// Where the last word's mask starts.
std::size_t lastMask(const Bytes& b)
{
    // Reads the mask offset (28) and mask size (32) from the header, so it must run before a
    // damage changes those fields. A mask has 4 bytes, hence the last one starts 4 before the end.
    return getU32(b, 28) + getU32(b, 32) - 4;
}

// Three words of every length from 1 to 32, ascending.
std::vector<std::string> wordsOfEveryLength()
{
    // Gives 96 words. Those of one length differ in the last letter alone, as MMB, MMQ and MMZ do,
    // so a lookup has to compare words to their end.
    std::vector<std::string> words;
    for (std::size_t len = 1; len <= 32; ++len)
        for (char c : {'B', 'Q', 'Z'})
            words.push_back(std::string(len - 1, 'M') + c);
    // Sorted across lengths, because tests compare this list in order with listings, which come
    // out alphabetically and not length by length.
    std::sort(words.begin(), words.end());
    return words;
}

// Which loads see a damage: those of every length range, those that take in
// the words of one length (1 to 32), or only a load of the whole file.
constexpr std::size_t EveryLoad = 0, WholeLoad = 33;

// One way to spoil a valid file, with what the tests must expect from it. Both tests of
// MainDicDamage run once for each entry of the table.
struct Damage
{
    // Becomes part of the test's name, so it must be unique and made of letters and digits.
    const char* name;
    // Changes the encoded file in place and may also change its size.
    std::function<void(Bytes&)> apply;
    // True if the file is sealed again after the damage, so that its checksums fit and a check of
    // the structure or the content has to refuse it. False leaves the refusal to the checksums or
    // the size.
    bool refitChecksums;
    // A word length from 1 to 32, or one of the two constants above, which lie just outside that
    // range so that they can't be mistaken for a length.
    std::size_t seenBy;
};

// GoogleTest prints a parameter with this operator when a test fails; without it the output would
// be the raw bytes of the struct.
std::ostream& operator<<(std::ostream& os, const Damage& d)
{
    return os << d.name;
}

// Positions follow from Words: the text is 2 + 9 + 10 = 21 letters, so ANT lies at TextOffset + 2
// to + 4, NAT at + 5 to + 7, and the first padding byte at + 21. An info is two bytes, the score
// and then the flags, which makes the file's last byte the flags of MANGO.
const Damage damages[] = {
    {"Empty", [](Bytes& b) { b.clear(); }, false, EveryLoad},
    {"HeaderCutShort", [](Bytes& b) { b.resize(600); }, false, EveryLoad},
    {"LastByteMissing", [](Bytes& b) { b.pop_back(); }, false, EveryLoad},
    {"HalfMissing", [](Bytes& b) { b.resize(b.size() / 2); }, true, EveryLoad},
    {"ByteAppended", [](Bytes& b) { b.push_back(0); }, false, EveryLoad},
    {"TextByteFlipped", [](Bytes& b) { b[TextOffset + 3] ^= 1; }, false, 3},
    {"MaskByteFlipped", [](Bytes& b) { b[lastMask(b)] ^= 1; }, false, 5},
    {"InfoByteFlipped", [](Bytes& b) { b.back() ^= 1; }, false, 5},
    {"HeaderChecksumFlipped", [](Bytes& b) { b[HeaderSumOffset + 7] ^= 0x80; }, false, EveryLoad},
    {"HeaderFieldChangedAlone", [](Bytes& b) { setU32(b, CountOffset(2), 1); }, false, EveryLoad},
    {"TextChecksumFlipped", [](Bytes& b) { flipGroupChecksum(b, TextSumOffset(3)); }, false, 3},
    {"MaskChecksumFlipped", [](Bytes& b) { flipGroupChecksum(b, MaskSumOffset(5) + 7); }, false, 5},
    {"InfoChecksumFlipped", [](Bytes& b) { flipGroupChecksum(b, InfoSumOffset(5) + 2); }, false, 5},
    {"EmptyGroupChecksumFlipped", [](Bytes& b) { flipGroupChecksum(b, TextSumOffset(2)); }, false,
     2},
    {"WrongMagic", [](Bytes& b) { b[0] = 'X'; }, true, EveryLoad},
    {"OlderVersion", [](Bytes& b) { setU32(b, 8, 2); }, true, EveryLoad},
    {"NewerVersion", [](Bytes& b) { setU32(b, 8, 5); }, true, EveryLoad},
    {"VersionThreeHeaderOnAVersionFourFile", [](Bytes& b) { setU32(b, 8, 3); }, true, EveryLoad},
    {"WrongHeaderSize", [](Bytes& b) { setU32(b, 12, 964); }, true, EveryLoad},
    {"WordCountDisagrees", [](Bytes& b) { setU32(b, 16, getU32(b, 16) + 1); }, true, EveryLoad},
    {"GroupCountTooLarge",
     [](Bytes& b) {
         // Length 3 has three words. Raising its count to 4 and the total from 7 to 8 keeps the
         // two in agreement, so the refusal must come from sizes that no longer match the counts.
         setU32(b, CountOffset(3), 4);
         setU32(b, 16, 8);
     },
     true, EveryLoad},
    {"GroupCountsWrapAround",
     [](Bytes& b) {
         // 32 counts of 2^31 add up to 2^36, which is 0 in 32 bits. A sum kept in 32 bits would
         // agree with the total of 0 set below.
         for (std::size_t len = 1; len <= 32; ++len)
             setU32(b, CountOffset(len), 0x80000000u);
         setU32(b, 16, 0);
     },
     true, EveryLoad},
    {"HugeWordCount",
     [](Bytes& b) {
         // The seven real words and 0xFFFFFFF8 more add up to exactly 0xFFFFFFFF, so the total
         // agrees without wrapping. The sizes computed from these counts are what can overflow.
         setU32(b, 16, 0xFFFFFFFFu);
         setU32(b, CountOffset(32), 0xFFFFFFF8u);
     },
     true, EveryLoad},
    {"TextOffsetMoved", [](Bytes& b) { setU32(b, 20, 964); }, true, EveryLoad},
    {"TextSizeWrong", [](Bytes& b) { setU32(b, 24, getU32(b, 24) - 1); }, true, EveryLoad},
    {"MaskOffsetPastEnd", [](Bytes& b) { setU32(b, 28, 0xFFFFFFF0u); }, true, EveryLoad},
    {"MaskSizeWrong", [](Bytes& b) { setU32(b, 32, 4); }, true, EveryLoad},
    {"FileSizeFieldWrong", [](Bytes& b) { setU32(b, 36, getU32(b, 36) + 4); }, true, EveryLoad},
    {"InfoOffsetWrong", [](Bytes& b) { setU32(b, 680, getU32(b, 680) - 2); }, true, EveryLoad},
    {"InfoSizeWrong", [](Bytes& b) { setU32(b, 684, getU32(b, 684) + 2); }, true, EveryLoad},
    {"UnknownDictionaryFlag", [](Bytes& b) { setU32(b, 688, 2); }, true, EveryLoad},
    {"ReservedFieldNotZero", [](Bytes& b) { setU32(b, 692, 1); }, true, EveryLoad},
    {"SmallLetterInAWord", [](Bytes& b) { b[TextOffset + 2] = 'a'; }, true, 3},
    {"BlankInAWord", [](Bytes& b) { b[TextOffset + 2] = ' '; }, true, 3},
    {"HighByteInAWord", [](Bytes& b) { b[TextOffset + 2] = 0xC1; }, true, 3},
    {"PaddingNotZero", [](Bytes& b) { b[TextOffset + 21] = 1; }, true, WholeLoad},
    {"MaskBitBeyondZ", [](Bytes& b) { b[lastMask(b) + 3] = 0x80; }, true, 5},
    {"ScoreAbove100", [](Bytes& b) { b[b.size() - 2] = 101; }, true, 5},
    {"UnknownEntryFlag", [](Bytes& b) { b.back() = 8; }, true, 5},
};

// Length ranges of loads, each taking in the groups from shortest to longest.
const lexorin32::LengthRange ranges[] = {{1, 32}, {1, 1},  {2, 2},  {3, 3}, {5, 5},
                                         {2, 4},  {4, 32}, {6, 32}, {9, 4}};

// Tells whether a load of the range must refuse the damage. With a damage of length 3, the loads
// 1-32, 3-3 and 2-4 refuse it while 4-32 succeeds. The reversed range 9-4 takes in no length, so
// it fails on EveryLoad damages alone.
bool sees(const Damage& d, const lexorin32::LengthRange& r)
{
    const bool whole = r.shortest == 1 && r.longest == 32;
    // A load of all lengths reads every group and the padding as well, so it sees each damage in
    // the table.
    if (d.seenBy == EveryLoad || whole)
        return true;
    return d.seenBy != WholeLoad && r.shortest <= d.seenBy && d.seenBy <= r.longest;
}

// Needs a temporary directory because the tests write the damaged file to disk as well as parsing
// it from memory.
class MainDicDamage : public TempDirTest, public ::testing::WithParamInterface<Damage>
{};

} // namespace

TEST_P(MainDicDamage, IsRefusedAndTheLoadedDictionaryKept)
{
    // A fresh encoding for each test, as the damage is applied in place.
    Bytes bytes = lexorin32::encodeMainDic(Words);
    // The 21 letters of text don't end on a multiple of 4, so this holds only because of the
    // padding before the masks.
    ASSERT_EQ(getU32(bytes, 28) % 4, 0u);
    GetParam().apply(bytes);
    // Must follow the damage: sealing first would leave the checksums wrong, and the structural
    // checks would not be reached.
    if (GetParam().refitChecksums)
        lexorin32::sealMainDic(bytes);
    EXPECT_FALSE(lexorin32::MainDicImage::parse(bytes.data(), bytes.size()).has_value());

    // KEPT is in none of the damaged files and stands alone in this one, so a count of 1 and a
    // successful lookup show that the failed load replaced nothing and added nothing.
    writeMainDic("Good.Dic", {"KEPT"});
    writeFile("Main.Dic", std::string(bytes.begin(), bytes.end()));
    lexorin32::Engine engine;
    ASSERT_NE(engine.load(0, "Good.Dic"), 0);
    EXPECT_EQ(engine.load(0, "Main.Dic"), 0);
    EXPECT_EQ(engine.countWords(0), 1);
    EXPECT_NE(engine.wordExists(0, "KEPT"), 0);
}

TEST_P(MainDicDamage, IsRefusedByEveryPartialLoadThatReadsIt)
{
    Bytes bytes = lexorin32::encodeMainDic(Words);
    GetParam().apply(bytes);
    if (GetParam().refitChecksums)
        lexorin32::sealMainDic(bytes);
    writeFile("Main.Dic", std::string(bytes.begin(), bytes.end()));
    // Each range is loaded twice, from memory and from the file, and the two ways must come to the
    // same verdict.
    for (const auto& r : ranges) {
        const auto parsed = lexorin32::MainDicImage::parse(bytes.data(), bytes.size(), r);
        const auto read = lexorin32::MainDicImage::read("Main.Dic", nullptr, r);
        // Works in both directions: a partial load must refuse a damage it reads and must also
        // accept a file whose damage lies in a group it leaves out.
        EXPECT_EQ(parsed.has_value(), !sees(GetParam(), r)) << r.shortest << "-" << r.longest;
        EXPECT_EQ(read.has_value(), parsed.has_value()) << r.shortest << "-" << r.longest;
    }
}

// GoogleTest accepts letters, digits and underscores in a generated name, so the names in the
// table have no spaces.
INSTANTIATE_TEST_SUITE_P(Files, MainDicDamage, ::testing::ValuesIn(damages),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(MainDicPart, HoldsExactlyTheWordsOfItsLengths)
{
    // The list is in alphabetical order, so filtering it gives the expected words in the order in
    // which the part must list them.
    const std::vector<std::string> words = wordsOfEveryLength();
    const Bytes bytes = lexorin32::encodeMainDic(words);
    for (const auto& r : ranges) {
        // Not const, because the image is moved into the dictionary below and must not be used
        // after that.
        auto image = lexorin32::MainDicImage::parse(bytes.data(), bytes.size(), r);
        ASSERT_TRUE(image.has_value()) << r.shortest << "-" << r.longest;
        const lexorin32::CompiledDictionary part(std::move(*image));
        std::vector<std::string> listed, expected;
        for (const auto& w : words)
            if (w.size() >= r.shortest && w.size() <= r.longest)
                expected.push_back(w);
        // The empty second argument means after no word, so the listing begins at the first one.
        // The words of different lengths must come out merged into one order: B, MB, MMB and so
        // on.
        const auto all = part.find(lexorin32::AllWordsMatcher(), {});
        while (auto w = all->next())
            listed.emplace_back(*w);
        EXPECT_EQ(listed, expected) << r.shortest << "-" << r.longest;
        EXPECT_EQ(part.wordCount(), static_cast<std::int32_t>(expected.size()));
        // Looks up the words outside the range too: a part must deny them, although the file holds
        // them. For the range 9-4 this means every word.
        for (const auto& w : words)
            EXPECT_EQ(part.contains(w), w.size() >= r.shortest && w.size() <= r.longest) << w;
    }
}

// Words of every length starting with B, M, Q or Z, then all E or all U.
std::vector<std::string> wordsOfFourLetters()
{
    std::vector<std::string> words;
    // Four words of length 1 and eight of each longer length, 252 in all. The first letters leave
    // gaps in the alphabet, so many slices are empty.
    for (std::size_t len = 1; len <= 32; ++len)
        for (char c : {'B', 'M', 'Q', 'Z'}) {
            words.push_back(c + std::string(len - 1, 'E'));
            // With length 1 the tail is empty and both forms would be the same word, so it is
            // added once.
            if (len > 1)
                words.push_back(c + std::string(len - 1, 'U'));
        }
    std::sort(words.begin(), words.end());
    return words;
}

// Loads of some first letters, in files with slices (version 4) and without
// (version 3): the part holds exactly the words of its lengths and letters.
TEST(MainDicSlices, APartOfSomeLettersHoldsExactlyTheirWords)
{
    const std::vector<std::string> words = wordsOfFourLetters();
    // The cases include letters with no words (A), a range that starts and ends between used
    // letters (C to P holds M alone), single slices and the whole alphabet. A part without words
    // must still load: it is empty, not damaged.
    const lexorin32::LengthRange parts[] = {{1, 32, 'A', 'A'}, {1, 32, 'Q', 'Q'}, {2, 5, 'B', 'M'},
                                            {3, 3, 'N', 'Z'},  {1, 32, 'Z', 'Z'}, {4, 32, 'C', 'P'},
                                            {1, 32, 'A', 'Z'}};
    // Both versions must give the same parts, though a version 3 file has no slice table to find
    // the letters by.
    for (const std::uint32_t version : {3u, 4u}) {
        const Bytes bytes = lexorin32::encodeMainDic(words, {}, false, version);
        for (const auto& r : parts) {
            // Builds the failure text; as a lambda it runs only when a check fails, because the
            // streamed part of an assertion is otherwise not evaluated.
            const auto where = [&] {
                return "version " + std::to_string(version) + ", " + std::to_string(r.shortest) +
                       "-" + std::to_string(r.longest) + " " + r.firstLetter + "-" + r.lastLetter;
            };
            auto image = lexorin32::MainDicImage::parse(bytes.data(), bytes.size(), r);
            ASSERT_TRUE(image.has_value()) << where();
            const lexorin32::CompiledDictionary part(std::move(*image));
            // The rule the part is measured against, worked out from the word alone. Reading w[0]
            // is fine because no word in the list is empty.
            const auto held = [&](const std::string& w) {
                return w.size() >= r.shortest && w.size() <= r.longest && w[0] >= r.firstLetter &&
                       w[0] <= r.lastLetter;
            };
            std::vector<std::string> listed, expected;
            std::copy_if(words.begin(), words.end(), std::back_inserter(expected), held);
            const auto all = part.find(lexorin32::AllWordsMatcher(), {});
            while (auto w = all->next())
                listed.emplace_back(*w);
            EXPECT_EQ(listed, expected) << where();
            // Also asks for words whose length fits but whose first letter doesn't, which a search
            // within one length group could find by mistake.
            for (const auto& w : words)
                EXPECT_EQ(part.contains(w), held(w)) << w << ", " << where();
        }
    }
}

// Loads of the words a letter filter passes: a file with slices holds exactly
// those (found by listing, by lookup and after a word), one without holds all
// of its lengths.
TEST(MainDicSlices, APartOfTheWordsAFilterPassesHoldsExactlyThem)
{
    const std::vector<std::string> words = wordsOfFourLetters();
    // Bit 0 stands for A and bit 25 for Z, the same numbering as in the masks of the file.
    const auto bit = [](char c) { return 1u << (c - 'A'); };
    // The first two numbers are the bits to look at and the value they must have; the third,
    // unless 0, lists letters of which at least one must occur. QUU has both Q and U and passes
    // the first filter; QEE lacks U and fails it.
    const lexorin32::MaskFilter filters[] = {
        {bit('Q') | bit('U'), bit('Q') | bit('U'), 0}, // QU...
        {bit('E'), 0, 0},                              // no E
        {0, 0, bit('Z') | bit('Q')},                   // Z or Q
        {bit('B') | bit('E'), bit('B') | bit('E'), 0}, // BE...
        {bit('A'), bit('A'), 0},                       // none
    };
    for (const std::uint32_t version : {3u, 4u}) {
        const Bytes bytes = lexorin32::encodeMainDic(words, {}, false, version);
        for (std::size_t f = 0; f < std::size(filters); ++f) {
            // Lengths 2 to 30 leave out words at both ends, so the length limits are tested
            // together with the filter.
            const lexorin32::LengthRange r{2, 30, 'A', 'Z', filters[f]};
            auto image = lexorin32::MainDicImage::parse(bytes.data(), bytes.size(), r);
            ASSERT_TRUE(image.has_value()) << "filter " << f;
            const lexorin32::CompiledDictionary part(std::move(*image));
            // A version 3 part is expected to hold all words of its lengths, as it has no slices
            // by which to leave some out. Whoever uses such a part must still apply the filter.
            const auto held = [&](const std::string& w) {
                return w.size() >= r.shortest && w.size() <= r.longest &&
                       (version == 3 || filters[f].accepts(lexorin32::letterMask(w)));
            };
            std::vector<std::string> expected;
            std::copy_if(words.begin(), words.end(), std::back_inserter(expected), held);
            // MEE and QUUUU are words of the file, but not every filter passes them: the place to
            // go on from need not be a word the part holds. The word itself must not be listed
            // again, hence the strict comparison.
            for (const std::string after : {"", "MEE", "QUUUU"}) {
                std::vector<std::string> listed, expectedAfter;
                std::copy_if(expected.begin(), expected.end(), std::back_inserter(expectedAfter),
                             [&](const std::string& w) { return w > after; });
                const auto all = part.find(lexorin32::AllWordsMatcher(), after);
                while (auto w = all->next())
                    listed.emplace_back(*w);
                EXPECT_EQ(listed, expectedAfter)
                    << "version " << version << ", filter " << f << ", after " << after;
            }
            for (const auto& w : words)
                EXPECT_EQ(part.contains(w), held(w)) << w << ", filter " << f;
        }
    }
}

// Where the checksums of the slice of `letter` of `length` start.
constexpr std::size_t SliceSumOffset(std::size_t length, char letter)
{
    // The 24 bytes are three checksums of 8: text, masks and infos. For N of length 3 the entry
    // starts at 952 + 24 * (2 * 26 + 13) = 2512. A letter outside A-Z would point into another
    // length's entries.
    return 952 + 24 * ((length - 1) * 26 + static_cast<std::size_t>(letter - 'A'));
}

class MainDicSliceDamage : public TempDirTest
{};

TEST_F(MainDicSliceDamage, IsSeenByTheLoadsThatReadTheSliceOnly)
{
    // A part to load and whether it must succeed although the slice of NAT is damaged.
    struct Case
    {
        lexorin32::LengthRange part;
        bool loads;
    };
    // The damage lies in the slice of N of length 3 (NAT).
    const Case cases[] = {{{3, 3, 'N', 'N'}, false}, {{1, 32, 'M', 'N'}, false},
                          {{3, 3, 'A', 'A'}, true},  {{3, 3, 'T', 'T'}, true},
                          {{1, 32, 'O', 'Z'}, true}, {{4, 32, 'N', 'N'}, true}};
    // The first damage turns the A of NAT into '@'. The others change one byte in each of the
    // slice's three checksums: offset 3 is in that of the text, 8 in that of the masks and 23 in
    // that of the infos.
    const std::function<void(Bytes&)> damages[] = {
        [](Bytes& b) { b[TextOffset + 6] ^= 1; },
        [](Bytes& b) { flipGroupChecksum(b, SliceSumOffset(3, 'N') + 3); },
        [](Bytes& b) { flipGroupChecksum(b, SliceSumOffset(3, 'N') + 8); },
        [](Bytes& b) { flipGroupChecksum(b, SliceSumOffset(3, 'N') + 23); },
    };
    for (std::size_t d = 0; d < std::size(damages); ++d) {
        Bytes bytes = lexorin32::encodeMainDic(Words);
        damages[d](bytes);
        writeFile("Main.Dic", std::string(bytes.begin(), bytes.end()));
        for (const Case& c : cases) {
            const auto& r = c.part;
            const auto parsed = lexorin32::MainDicImage::parse(bytes.data(), bytes.size(), r);
            const auto read = lexorin32::MainDicImage::read("Main.Dic", nullptr, r);
            EXPECT_EQ(parsed.has_value(), c.loads)
                << "damage " << d << ", " << r.shortest << "-" << r.longest << " " << r.firstLetter
                << "-" << r.lastLetter;
            EXPECT_EQ(read.has_value(), parsed.has_value()) << "damage " << d;
        }
    }
}

// A load of the words a filter passes reads the text and infos only of the
// slices whose masks it passes, and every slice's masks.
TEST(MainDicFilteredLoad, SeesDamageInTheSlicesWhoseMasksPassTheFilter)
{
    const auto bit = [](char c) { return 1u << (c - 'A'); };
    // AMONG and MANGO hold G, but NAT doesn't; NAT holds T. So the first filter passes over the
    // damaged slice and the second one needs it.
    const lexorin32::MaskFilter holdsG{bit('G'), bit('G'), 0}, holdsT{bit('T'), bit('T'), 0};
    struct Case
    {
        std::function<void(Bytes&)> damage; // all in the slice of N of length 3 (NAT)
        // False just for the damaged mask checksum: masks are what the filter is decided on, so
        // they must be verified even in a slice that turns out to have no match.
        bool loadsHoldingG;
    };
    const Case cases[] = {
        {[](Bytes& b) { b[TextOffset + 6] ^= 1; }, true},
        {[](Bytes& b) { flipGroupChecksum(b, SliceSumOffset(3, 'N') + 3); }, true},
        {[](Bytes& b) { flipGroupChecksum(b, SliceSumOffset(3, 'N') + 8); }, false},
        {[](Bytes& b) { flipGroupChecksum(b, SliceSumOffset(3, 'N') + 23); }, true},
    };
    for (std::size_t d = 0; d < std::size(cases); ++d) {
        Bytes bytes = lexorin32::encodeMainDic(Words);
        cases[d].damage(bytes);
        const lexorin32::LengthRange g{1, 32, 'A', 'Z', holdsG}, t{1, 32, 'A', 'Z', holdsT};
        auto image = lexorin32::MainDicImage::parse(bytes.data(), bytes.size(), g);
        EXPECT_EQ(image.has_value(), cases[d].loadsHoldingG) << "damage " << d;
        // NAT passes this filter, so its text, masks and infos are all read and each of the four
        // damages must be refused.
        EXPECT_FALSE(lexorin32::MainDicImage::parse(bytes.data(), bytes.size(), t)) << d;
        // The damaged mask checksum leaves no image here, as expected above, and there is no part
        // to look into.
        if (!image)
            continue;
        const lexorin32::CompiledDictionary part(std::move(*image));
        std::vector<std::string> listed;
        const auto all = part.find(lexorin32::AllWordsMatcher(), {});
        while (auto w = all->next())
            listed.emplace_back(*w);
        // The part must hold the G words in full and nothing from the slice it skipped, whose text
        // is damaged in the first case.
        EXPECT_EQ(listed, (std::vector<std::string>{"AMONG", "MANGO"})) << "damage " << d;
        EXPECT_FALSE(part.contains("NAT")) << "damage " << d;
    }
}

TEST(Checksum, SeesEveryBitTheLengthAndTheOrderOfBlocks)
{
    // Long enough for whole 64-byte blocks and every kind of tail.
    Bytes data(300);
    // 300 bytes are four blocks of 64 and a tail of 44. The factor 37 is odd, so a value comes
    // back only after 256 bytes, and the pieces exchanged below really differ.
    for (std::size_t i = 0; i < data.size(); ++i)
        data[i] = static_cast<unsigned char>(i * 37 + 11);
    const std::uint64_t sum = lexorin32::checksum64(data.data(), data.size());
    for (std::size_t at = 0; at < data.size(); ++at)
        for (int bit = 0; bit < 8; ++bit) {
            // A new copy for each of the 2400 flips, so that exactly one bit differs from the data
            // summed above.
            Bytes b = data;
            b[at] ^= static_cast<unsigned char>(1 << bit);
            EXPECT_NE(lexorin32::checksum64(b.data(), b.size()), sum) << at << ":" << bit;
        }
    EXPECT_NE(lexorin32::checksum64(data.data(), data.size() - 1), sum);
    // The same lane of two blocks exchanged, and two halves of one lane's step.
    Bytes swapped = data;
    // Exchanges the first 16 bytes of the first and second block. A checksum that merely added up
    // its blocks would not notice.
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
    // Lengths 1, 4, 7 up to 31: eleven words with 176 letters, so that runs of many sizes and
    // starting points are scanned.
    for (std::size_t len = 1; len <= 32; len += 3)
        words.push_back(std::string(len, 'Z'));
    const Bytes good = lexorin32::encodeMainDic(words);
    // The undamaged file loads, so each refusal below is due to the one byte changed.
    ASSERT_TRUE(lexorin32::MainDicImage::parse(good.data(), good.size()).has_value());
    std::size_t text = 0;
    for (const auto& w : words)
        text += w.size();
    for (std::size_t at = TextOffset; at < TextOffset + text; ++at)
        for (const int bad : {int{'@'}, int{'['}, int{'a'}, 0x00, 0xFF}) {
            Bytes b = good;
            b[at] = static_cast<unsigned char>(bad);
            // Without this the checksum would refuse the file first and the scan of the letters
            // would go untested.
            lexorin32::sealMainDic(b);
            EXPECT_FALSE(lexorin32::MainDicImage::parse(b.data(), b.size()).has_value())
                << "byte " << bad << " at " << at;
            // A part starts its text elsewhere in memory: other vector steps.
            if (at > TextOffset) {
                // The first text byte is the one-letter word, which a load of lengths 2-32 doesn't
                // read; a damage there would rightly go unseen.
                EXPECT_FALSE(
                    lexorin32::MainDicImage::parse(b.data(), b.size(), {2, 32}).has_value())
                    << "byte " << bad << " at " << at << " of lengths 2-32";
            }
        }
    const std::size_t masks = getU32(good, 28);
    for (std::size_t word = 0; word < words.size(); ++word) {
        Bytes b = good;
        // The masks are little-endian, so byte 3 holds bits 24 to 31 and 0x04 in it is bit 26, the
        // first one above Z.
        b[masks + 4 * word + 3] |= 0x04; // bit 26
        lexorin32::sealMainDic(b);
        EXPECT_FALSE(lexorin32::MainDicImage::parse(b.data(), b.size()).has_value())
            << "mask of word " << word;
    }
}

TEST(MainDicBig, ADamageAnywhereInABigFileIsRefused)
{
    // Megabytes, with vector scans over long runs: a damage anywhere in the
    // text, the masks or the infos must be seen.
    std::vector<std::string> words;
    // Nine lengths of 25,000 words: about 1.8 MB of text, 0.9 MB of masks and 0.45 MB of infos.
    for (std::size_t len = 4; len <= 12; ++len)
        for (std::uint32_t n = 0; n < 25'000; ++n) {
            std::string w(len, 'A');
            // Writes n in base 26 from the right, with A as zero: 27 in four letters is AABB. Four
            // letters have room for 456,976 numbers, so no two words are equal.
            for (std::uint32_t v = n, at = 0; v > 0; v /= 26, ++at)
                w[len - 1 - at] = static_cast<char>('A' + v % 26);
            words.push_back(w);
        }
    std::sort(words.begin(), words.end());
    const Bytes good = lexorin32::encodeMainDic(words);
    ASSERT_GT(good.size(), std::size_t{2} << 20);
    const std::size_t maskOffset = getU32(good, 28);
    auto whole = lexorin32::MainDicImage::parse(good.data(), good.size());
    ASSERT_TRUE(whole.has_value());
    EXPECT_EQ(whole->wordCount(), words.size());
    // 47 places at even distances, which reach all three areas: about 27 in the text, 14 in the
    // masks and 6 in the infos.
    for (std::size_t step = 1; step < 48; ++step) {
        const std::size_t at = TextOffset + step * (good.size() - TextOffset) / 48;
        Bytes flipped = good;
        // Left unsealed, so the checksum must see it: the flip turns A into Q, for instance, which
        // the scan of letters would accept.
        flipped[at] ^= 0x10;
        EXPECT_FALSE(lexorin32::MainDicImage::parse(flipped.data(), flipped.size()).has_value())
            << "flipped at " << at;
        // A byte no word holds (nor the padding), the top byte of a mask (bits
        // beyond Z), or a score above 100.
        const std::size_t infoOffset = getU32(good, 680);
        // The second damage is the reverse: the checksums fit, and the value itself has to be
        // found invalid.
        Bytes sealed = good;
        // Moves the place to a byte where 0xFF can't be valid. At 6 bytes into the masks it goes
        // back 2 and on 3, to byte 7, the top of the second mask; in the infos it goes back to the
        // even byte, the score.
        if (at < maskOffset)
            sealed[at] = '@';
        else if (at < infoOffset)
            sealed[at - (at - maskOffset) % 4 + 3] = 0xFF;
        else
            sealed[at - (at - infoOffset) % 2] = 0xFF;
        lexorin32::sealMainDic(sealed);
        EXPECT_FALSE(lexorin32::MainDicImage::parse(sealed.data(), sealed.size()).has_value())
            << "sealed at " << at;
    }
}

// The fixture brings an engine with a main dictionary already loaded, which the last test of this
// class relies on.
class MainDicFile : public EngineFixture
{};

TEST_F(MainDicFile, WordsOutOfOrderWithAFittingChecksumAreHarmless)
{
    // Order rests on the checksum alone: such a file loads, and every word still
    // comes out exactly once.
    Bytes bytes = lexorin32::encodeMainDic(Words);
    // Exchanges ANT and NAT. They have the same letters, so their masks still belong to them, and
    // the order is all that is wrong.
    std::swap_ranges(bytes.begin() + TextOffset + 2, bytes.begin() + TextOffset + 5,
                     bytes.begin() + TextOffset + 5);
    lexorin32::sealMainDic(bytes);
    writeFile("Crafted.Dic", std::string(bytes.begin(), bytes.end()));
    ASSERT_NE(engine.load(Main, "Crafted.Dic"), 0);
    // The listing may come out in another order, so both sides are sorted; a lost or doubled word
    // would still show.
    auto listed = listAll(Main), expected = Words;
    std::sort(listed.begin(), listed.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(listed, expected);
    engine.start(Main);
    // An upper limit, not an exact number: a search that relies on the order may miss words here,
    // but it must end and must not repeat any beyond the three anagrams.
    EXPECT_LE(drain([&] { return engine.searchAnagrams("TAN"); }).size(), 3u);
}

TEST_F(MainDicFile, ReadsBackEveryWordOfEveryLength)
{
    const std::vector<std::string> words = wordsOfEveryLength();
    writeMainDic("All.Dic", words);
    ASSERT_NE(engine.load(Main, "All.Dic"), 0);
    // Three words for each of 32 lengths.
    EXPECT_EQ(engine.countWords(Main), 96);
    EXPECT_EQ(listAll(Main), words);
    for (const auto& w : words)
        EXPECT_NE(engine.wordExists(Main, w), 0) << w;
    // Has the length and the first letters of MMB but comes before it, so the search must notice
    // that the last letter differs.
    EXPECT_EQ(engine.wordExists(Main, "MMA"), 0);
}

TEST(MainDicInfos, EveryEntryKeepsItsScoreAndFlagsInEveryLoad)
{
    const std::vector<std::string> words = wordsOfEveryLength();
    std::vector<lexorin32::EntryInfo> infos;
    // Score and flags run with different periods, 101 and 8, so no two of the 96 words get the
    // same pair and a shifted index would show. The flags take each value from 0 to 7.
    for (std::size_t i = 0; i < words.size(); ++i)
        infos.push_back({static_cast<std::uint8_t>(i % 101), static_cast<std::uint8_t>(i % 8)});
    const Bytes bytes = lexorin32::encodeMainDic(words, infos, true);
    for (const auto& r : ranges) {
        auto image = lexorin32::MainDicImage::parse(bytes.data(), bytes.size(), r);
        ASSERT_TRUE(image.has_value()) << r.shortest << "-" << r.longest;
        EXPECT_TRUE(image->scored());
        const lexorin32::CompiledDictionary part(std::move(*image));
        const auto all = part.find(lexorin32::AllWordsMatcher(), {});
        while (const auto w = all->next()) {
            // The infos go by position in the whole list, while a part numbers its words from its
            // own start; hence the place is looked up by the word.
            const std::size_t i =
                static_cast<std::size_t>(std::find(words.begin(), words.end(), *w) - words.begin());
            // The info is asked for in two ways, from the running search and by a lookup of the
            // word, and both must agree with what was encoded.
            EXPECT_EQ(all->info(), infos[i]) << *w;
            EXPECT_EQ(part.entry(*w), infos[i]) << *w;
        }
    }
    // Without the third argument the file isn't marked as scored. The temporary buffers live to
    // the end of the whole expression, so the bytes are still there when scored() is called.
    EXPECT_FALSE(lexorin32::MainDicImage::parse(lexorin32::encodeMainDic(Words).data(),
                                                lexorin32::encodeMainDic(Words).size())
                     ->scored());
}

// The format before scores: its words load, all plain words of the default
// score, and its damage is still refused.
TEST(MainDicVersionThree, LoadsWithDefaultInfos)
{
    const std::vector<std::string> words = wordsOfEveryLength();
    const Bytes bytes = lexorin32::encodeMainDic(words, {}, false, 3);
    ASSERT_EQ(getU32(bytes, 8), 3u);
    // The text follows a header of 688 bytes directly, which shows that the file has the shorter
    // layout and is not merely a version 4 file with another number.
    ASSERT_EQ(getU32(bytes, 20), 688u);
    for (const auto& r : ranges) {
        auto image = lexorin32::MainDicImage::parse(bytes.data(), bytes.size(), r);
        ASSERT_TRUE(image.has_value()) << r.shortest << "-" << r.longest;
        EXPECT_FALSE(image->scored());
        const lexorin32::CompiledDictionary part(std::move(*image));
        std::size_t listed = 0;
        const auto all = part.find(lexorin32::AllWordsMatcher(), {});
        while (const auto w = all->next()) {
            EXPECT_EQ(all->info(), lexorin32::EntryInfo{}) << *w;
            // Counted so that a search that ends early, or at once, can't pass for one whose infos
            // were all right.
            ++listed;
        }
        EXPECT_EQ(listed, static_cast<std::size_t>(part.wordCount()));
    }
    // One place in the text, the last byte of the file and one in the header, each with a single
    // bit flipped and the checksums left alone.
    for (const std::size_t at : {std::size_t{700}, bytes.size() - 1, std::size_t{683}}) {
        Bytes b = bytes;
        b[at] ^= 1;
        EXPECT_FALSE(lexorin32::MainDicImage::parse(b.data(), b.size()).has_value()) << at;
    }
}

TEST_F(MainDicFile, ANameThatIsNoFileIsRefused)
{
    std::filesystem::create_directory("Folder.Dic");
    // A well-formed file with no words in it is refused too, so a load that succeeds brings at
    // least one word.
    writeMainDic("NoWords.Dic", {});
    for (const char* name : {"Folder.Dic", "Missing.Dic", "NoWords.Dic", "/dev/null", "User.dic"})
        EXPECT_EQ(engine.load(Main, name), 0) << name;
    // After all the refusals the dictionary that the fixture loaded must still be there in full.
    EXPECT_EQ(engine.countWords(Main), static_cast<std::int32_t>(mainWords().size()));
}

#ifdef LEXORIN_REAL_MAIN_DIC
// American and British spellings with accents folded, WordNet's multi-word
// entries, of the single letters only the words A, I, O.
TEST(RealMainDic, HoldsBothWordListsWithoutStrayLetters)
{
    lexorin32::Engine engine;
    ASSERT_NE(engine.load(0, LEXORIN_REAL_MAIN_DIC), 0);
    // The exact counts here and below belong to one state of the word lists; building the
    // dictionary from other lists changes them.
    EXPECT_EQ(engine.countWords(0), 290'149);
    for (const char* word :
         {"AMONG", "A", "I", "O", "CROSSWORD", "PARIS", "COLOR", "COLOUR", "REALIZE", "REALISE",
          "ORGANISATION", "CAFE", "EPEE", "ETUI", "PROTEGE", "ATHOME", "STAROFDAVID"})
        EXPECT_NE(engine.wordExists(0, word), 0) << word;
    for (const char* word : {"B", "X", "Z"})
        EXPECT_EQ(engine.wordExists(0, word), 0) << word;

    using Search = std::string (lexorin32::Engine::*)(const std::string&);
    // Pointers to member functions let one loop run both kinds of search.
    const struct
    {
        Search search;
        const char* query;
        std::size_t count;
    } searches[] = {
        {&lexorin32::Engine::searchCrosswords, "A?O??", 103},
        {&lexorin32::Engine::searchCrosswords, "B????S", 410},
        {&lexorin32::Engine::searchInwords, "RETAINS", 428},
    };
    for (const auto& s : searches) {
        // Sets the search back to the beginning. Without it the next query would go on from where
        // the previous one ended.
        engine.start(0);
        std::vector<std::string> found;
        // Each call with the same query gives the next match, and an empty string tells that there
        // are no more.
        for (std::string w = (engine.*s.search)(s.query); !w.empty();
             w = (engine.*s.search)(s.query))
            found.push_back(w);
        EXPECT_EQ(found.size(), s.count) << s.query;
        EXPECT_TRUE(std::is_sorted(found.begin(), found.end())) << s.query;
    }
}

// Scores from SCOWL refined by WordNet and the Festival lexicons, names from
// the lists' capitals, multi-word entries from WordNet, offensive entries from
// WordNet's marks and the short list.
TEST(RealMainDic, RatesItsEntries)
{
    // Read without a range, so the whole file is taken in and checked.
    auto image = lexorin32::MainDicImage::read(LEXORIN_REAL_MAIN_DIC);
    ASSERT_TRUE(image.has_value());
    EXPECT_TRUE(image->scored());
    const lexorin32::CompiledDictionary dictionary(std::move(*image));
    using lexorin32::MultiwordFlag, lexorin32::NameFlag, lexorin32::OffensiveFlag;
    const struct
    {
        const char* entry;
        std::uint8_t score, flags;
    } entries[] = {{"AMONG", 84, 0},
                   {"CAFE", 77, 0},
                   {"EPEE", 47, 0},
                   {"AALIIS", 20, 0},
                   {"COBOLS", 5, NameFlag},
                   {"ANSIS", 5, NameFlag},
                   {"EVAN", 63, NameFlag},
                   {"NASA", 76, NameFlag},
                   {"LONDON", 85, NameFlag},
                   {"ATHOME", 48, MultiwordFlag},
                   {"FOLLOWSUIT", 44, MultiwordFlag},
                   {"ARSE", 66, OffensiveFlag},
                   {"NIGGERS", 68, OffensiveFlag}};
    for (const auto& e : entries) {
        const auto info = dictionary.entry(e.entry);
        // Stops here if the entry is missing, because the lines below read through the optional.
        ASSERT_TRUE(info.has_value()) << e.entry;
        // The plus turns the 8-bit numbers into int; otherwise a failure would print them as
        // characters.
        EXPECT_EQ(+info->score, +e.score) << e.entry;
        EXPECT_EQ(+info->flags, +e.flags) << e.entry;
    }
}
#endif
