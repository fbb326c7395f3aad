// Sounds.Dic: what encodeSounds writes reads back; a file damaged anywhere is
// refused whole; words sound alike stress aside and rhyme from their last
// stressed vowel on.
#include "format/Checksum.h"
#include "format/LittleEndian.h"
#include "wordplay/SoundsFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>
#include <vector>

namespace {

// "k ae1 t": phonemes by name, a stressed vowel marked with 1.
std::vector<std::uint8_t> sounds(std::string_view text)
{
    std::vector<std::uint8_t> s;
    for (std::size_t from = 0; from < text.size();) {
        const std::size_t end = std::min(text.find(' ', from), text.size());
        std::string_view name = text.substr(from, end - from);
        from = end + 1;
        const bool stressed = name.ends_with('1');
        if (stressed)
            name.remove_suffix(1);
        const auto at = std::find(lexorin32::Phonemes.begin(), lexorin32::Phonemes.end(), name);
        EXPECT_NE(at, lexorin32::Phonemes.end()) << name;
        s.push_back(static_cast<std::uint8_t>((at - lexorin32::Phonemes.begin()) |
                                              (stressed ? lexorin32::Stressed : 0)));
    }
    return s;
}

std::vector<unsigned char> sample()
{
    return lexorin32::encodeSounds({{"READ", sounds("r iy1 d")},
                                    {"CAT", sounds("k ae1 t")},
                                    {"READ", sounds("r eh1 d")},
                                    {"CAT", sounds("k ae1 t")}, // twice: kept once
                                    {"A", sounds("ax")}});
}

// A file of these records as they are given, in the format's layout, with
// a checksum that holds.
std::vector<unsigned char> laidOut(const std::vector<lexorin32::Pronunciation>& records)
{
    std::vector<unsigned char> bytes = {'L', 'X', 'S', 'O', 'U', 'N', 'D', '1', 0, 0, 0, 0};
    lexorin32::storeLittleEndian32(bytes.data() + 8, static_cast<std::uint32_t>(records.size()));
    for (const auto& r : records) {
        bytes.push_back(static_cast<unsigned char>(r.word.size()));
        bytes.insert(bytes.end(), r.word.begin(), r.word.end());
        bytes.push_back(static_cast<unsigned char>(r.sounds.size()));
        bytes.insert(bytes.end(), r.sounds.begin(), r.sounds.end());
    }
    const std::size_t body = bytes.size();
    bytes.resize(body + 8);
    lexorin32::storeLittleEndian64(bytes.data() + body, lexorin32::checksum64(bytes.data(), body));
    return bytes;
}

} // namespace

TEST(SoundsFile, WhatIsWrittenReadsBackInOrder)
{
    const auto file = lexorin32::SoundsFile::parse(sample());
    ASSERT_TRUE(file);
    ASSERT_EQ(file->size(), 4u);
    EXPECT_EQ(file->at(0).word, "A");
    EXPECT_EQ(file->at(3).word, "READ");
    const auto read = file->of("READ");
    ASSERT_EQ(read.size(), 2u);
    EXPECT_TRUE(lexorin32::soundAlike(read[0], sounds("r eh d")) ||
                lexorin32::soundAlike(read[1], sounds("r eh d")));
    EXPECT_TRUE(file->of("DOG").empty());
    EXPECT_TRUE(file->of("").empty());
}

TEST(SoundsFile, ADamagedFileIsRefused)
{
    const auto good = sample();
    std::vector<std::vector<unsigned char>> damaged;
    damaged.emplace_back();                                // empty
    damaged.emplace_back(good.begin(), good.end() - 1);    // cut short
    damaged.emplace_back(good.begin(), good.begin() + 12); // the header alone
    for (const std::size_t at :
         {std::size_t{0}, std::size_t{9}, std::size_t{14}, good.size() - 1}) {
        damaged.push_back(good);
        damaged.back()[at] ^= 0x20; // a byte changed
    }
    auto extra = good;
    extra.insert(extra.end() - 8, 0); // a byte more
    damaged.push_back(extra);
    // Files whose checksum holds but whose records do not: out of order, a
    // stressed consonant, a phoneme of no number, a word of no capitals.
    damaged.push_back(laidOut({{"CAT", sounds("k ae1 t")}, {"A", sounds("ax")}}));
    damaged.push_back(laidOut({{"CAT", {16 | lexorin32::Stressed, 1, 33}}}));
    damaged.push_back(laidOut({{"CAT", {17, 1, 40}}}));
    damaged.push_back(laidOut({{"Cat", sounds("k ae1 t")}}));
    for (std::size_t i = 0; i < damaged.size(); ++i)
        EXPECT_FALSE(lexorin32::SoundsFile::parse(damaged[i])) << "damage " << i;
    EXPECT_TRUE(
        lexorin32::SoundsFile::parse(laidOut({{"A", sounds("ax")}, {"CAT", sounds("k ae1 t")}})));
}

TEST(SoundsFile, RhymesRunFromTheLastStressedVowel)
{
    const struct
    {
        const char *word, *rhyme;
    } cases[] = {
        {"k ae1 t", "ae1 t"},
        {"f ao1 r m ae1 t", "ae1 t"},               // the last of two stressed vowels
        {"ae1 k r ax b ae t", "ae1 k r ax b ae t"}, // stress earlier than the end
        {"dh ax", "ax"},                            // no stress: the last vowel
        {"m", "m"},                                 // no vowel: all of it
    };
    for (const auto& c : cases) {
        const auto all = sounds(c.word);
        const auto part = lexorin32::rhymingPart(all);
        EXPECT_EQ(std::vector<std::uint8_t>(part.begin(), part.end()), sounds(c.rhyme)) << c.word;
    }
    EXPECT_TRUE(lexorin32::soundAlike(sounds("n ay1 t"), sounds("n ay t")));
    EXPECT_FALSE(lexorin32::soundAlike(sounds("n ay1 t"), sounds("n ay1 t s")));
}
