// "Sounds.Dic": how English words are pronounced, for `sounds` (words that
// sound alike, words that rhyme). It is compiled at build time from the CMU
// pronouncing dictionary (pronunciations/) and read whole at run time.
//
//   bytes 0-7     "LXSOUND1"
//   bytes 8-11    N, the number of records (little-endian, as all numbers)
//   N records, ascending by word, then by their sounds:
//     1 byte      the word's length L, 1 to 32
//     L bytes     the word, capitals A-Z
//     1 byte      the number of sounds S, 1 to 64
//     S bytes     the sounds, each a phoneme's number (Phonemes below) in the
//                 low six bits, the top bit set on a vowel that carries stress
//   8 bytes       checksum64 (format/Checksum.h) of all bytes before it
//
// A word pronounced in several ways has a record for each. Words sound alike
// when their sounds are the same, stress aside; they rhyme when their sounds
// are the same from the last stressed vowel on (from the last vowel, in a
// word without stress).
#pragma once

#include "files/RegularFile.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace lexorin32 {

// The phonemes, as the CMU dictionary writes them; the vowels first.
inline constexpr std::array<std::string_view, 40> Phonemes = {
    "aa", "ae", "ah", "ao", "aw", "ax", "ay", "eh", "er", "ey", "ih", "iy", "ow", "oy",
    "uh", "uw", "b",  "ch", "d",  "dh", "f",  "g",  "hh", "jh", "k",  "l",  "m",  "n",
    "ng", "p",  "r",  "s",  "sh", "t",  "th", "v",  "w",  "y",  "z",  "zh"};
inline constexpr std::size_t VowelCount = 16;
inline constexpr std::uint8_t Stressed = 0x80;
inline constexpr std::size_t MostSounds = 64;
// No pronunciation file is larger.
inline constexpr std::size_t MaxSoundsFileSize = std::size_t{64} << 20;

struct Pronunciation
{
    std::string word; // capitals
    std::vector<std::uint8_t> sounds;
};

// The file's bytes for these pronunciations (sorted and made unique here).
std::vector<unsigned char> encodeSounds(std::vector<Pronunciation> pronunciations);

class SoundsFile
{
public:
    struct Record
    {
        std::string_view word;
        std::span<const std::uint8_t> sounds;
    };

    // The file checked whole; nothing when it is not one of this format
    // (`status` tells how opening it went).
    static std::optional<SoundsFile> read(const std::string& fileName,
                                          RegularFile::Status* status = nullptr);
    static std::optional<SoundsFile> parse(std::vector<unsigned char> bytes);

    std::size_t size() const { return m_records.size(); }
    Record at(std::size_t i) const;
    // The ways `word` (capitals) is pronounced; none when the file lacks it.
    std::vector<std::span<const std::uint8_t>> of(std::string_view word) const;

private:
    std::vector<unsigned char> m_bytes;
    std::vector<std::uint32_t> m_records; // where each record starts
};

// The same sounds, stress aside.
bool soundAlike(std::span<const std::uint8_t> a, std::span<const std::uint8_t> b);
// The sounds from the last stressed vowel on (the last vowel without stress;
// all of them without a vowel).
std::span<const std::uint8_t> rhymingPart(std::span<const std::uint8_t> sounds);

} // namespace lexorin32
