/*
 * Turns pronunciations into the bytes of a sounds file, checks such bytes and looks words up in
 * them. The checking is done in parse(), which keeps the buffer only once its records have passed,
 * so at() and of() index it without testing again. Word order ties the two ends together:
 * encodeSounds() sorts, parse() refuses a word below the one before it, and of() relies on that
 * for its binary search. Words and sounds are handed out as views into the SoundsFile's own buffer
 * and must not outlive it.
 */
#include "wordplay/SoundsFile.h"

#include "format/Checksum.h"
#include "format/LittleEndian.h"
#include "matching/Word.h"

#include <algorithm>

namespace lexorin32 {

namespace {

constexpr std::string_view Magic = "LXSOUND1";
constexpr std::size_t HeaderSize = 12, ChecksumSize = 8;

bool isVowel(std::uint8_t sound)
{
    // Relies on the vowels coming first in Phonemes: 0x87 without its stress bit is 7, below 16,
    // so a vowel.
    return (sound & ~Stressed) < VowelCount;
}

} // namespace

std::vector<unsigned char> encodeSounds(std::vector<Pronunciation> pronunciations)
{
    std::sort(pronunciations.begin(), pronunciations.end(),
              [](const Pronunciation& a, const Pronunciation& b) {
                  return a.word != b.word ? a.word < b.word : a.sounds < b.sounds;
              });
    // unique() drops only neighbours, so it needs the sort above.
    pronunciations.erase(std::unique(pronunciations.begin(), pronunciations.end(),
                                     [](const Pronunciation& a, const Pronunciation& b) {
                                         return a.word == b.word && a.sounds == b.sounds;
                                     }),
                         pronunciations.end());
    std::vector<unsigned char> bytes(Magic.begin(), Magic.end());
    bytes.resize(HeaderSize);
    storeLittleEndian32(bytes.data() + Magic.size(),
                        static_cast<std::uint32_t>(pronunciations.size()));
    for (const Pronunciation& p : pronunciations) {
        // Lengths get one byte each; parse() takes back only words of 1 to MaxWordLength letters
        // with 1 to MostSounds sounds.
        bytes.push_back(static_cast<unsigned char>(p.word.size()));
        bytes.insert(bytes.end(), p.word.begin(), p.word.end());
        bytes.push_back(static_cast<unsigned char>(p.sounds.size()));
        bytes.insert(bytes.end(), p.sounds.begin(), p.sounds.end());
    }
    // Taken before the buffer grows, as the checksum covers only what precedes it.
    const std::size_t body = bytes.size();
    bytes.resize(body + ChecksumSize);
    storeLittleEndian64(bytes.data() + body, checksum64(bytes.data(), body));
    return bytes;
}

std::optional<SoundsFile> SoundsFile::read(const std::string& fileName, RegularFile::Status* status)
{
    RegularFile file = RegularFile::open(fileName, MaxSoundsFileSize);
    // Set before the first return, so a file that opened but was refused gives nothing with the
    // status Open.
    if (status)
        *status = file.status();
    if (file.status() != RegularFile::Status::Open)
        return std::nullopt;
    std::vector<unsigned char> bytes(file.size());
    if (file.read(bytes.data(), bytes.size()) != bytes.size() || file.failed())
        return std::nullopt;
    return parse(std::move(bytes));
}

std::optional<SoundsFile> SoundsFile::parse(std::vector<unsigned char> bytes)
{
    // The size goes first: below 20 bytes the subtraction that gives `end` could wrap.
    if (bytes.size() < HeaderSize + ChecksumSize ||
        !std::equal(Magic.begin(), Magic.end(), bytes.begin()))
        return std::nullopt;
    const std::size_t end = bytes.size() - ChecksumSize;
    if (loadLittleEndian64(bytes.data() + end) != checksum64(bytes.data(), end))
        return std::nullopt;
    const std::uint32_t count = loadLittleEndian32(bytes.data() + Magic.size());
    // Every record takes at least four bytes: a bound before anything is kept.
    if (count > (end - HeaderSize) / 4)
        return std::nullopt;
    SoundsFile f;
    f.m_records.reserve(count);
    std::size_t at = HeaderSize;
    std::string_view previous;
    for (std::uint32_t i = 0; i < count; ++i) {
        if (at >= end)
            return std::nullopt;
        const std::size_t length = bytes[at];
        // The sound count must lie before the checksum too: for CAT at 12, the letters are at 13
        // to 15, the count at 16, the sounds from 17.
        if (length < 1 || length > MaxWordLength || at + 1 + length >= end)
            return std::nullopt;
        const std::string_view word(reinterpret_cast<const char*>(bytes.data()) + at + 1, length);
        const std::size_t sounds = bytes[at + 1 + length];
        const std::size_t first = at + 2 + length;
        // An equal word passes, being another pronunciation of the same word.
        if (!isWord(word) || word < previous || sounds < 1 || sounds > MostSounds ||
            first + sounds > end)
            return std::nullopt;
        for (std::size_t s = first; s < first + sounds; ++s)
            if ((bytes[s] & ~Stressed) >= Phonemes.size() ||
                ((bytes[s] & Stressed) && !isVowel(bytes[s])))
                return std::nullopt;
        // Offsets, unlike pointers, stay right when the SoundsFile is copied or moved.
        f.m_records.push_back(static_cast<std::uint32_t>(at));
        previous = word;
        at = first + sounds;
    }
    if (at != end)
        return std::nullopt;
    f.m_bytes = std::move(bytes);
    return f;
}

SoundsFile::Record SoundsFile::at(std::size_t i) const
{
    // `i` must be below size(); it is not checked.
    const unsigned char* p = m_bytes.data() + m_records[i];
    const std::size_t length = p[0];
    return {{reinterpret_cast<const char*>(p) + 1, length}, {p + 2 + length, p[1 + length]}};
}

std::vector<std::span<const std::uint8_t>> SoundsFile::of(std::string_view word) const
{
    // The records are ascending by word: the first of this word by binary search.
    std::size_t lo = 0, hi = size();
    // Records before lo are below `word`, those from hi on are not; lo ends at size() when all are
    // below.
    while (lo < hi) {
        const std::size_t mid = lo + (hi - lo) / 2;
        if (at(mid).word < word)
            lo = mid + 1;
        else
            hi = mid;
    }
    std::vector<std::span<const std::uint8_t>> ways;
    for (; lo < size() && at(lo).word == word; ++lo)
        ways.push_back(at(lo).sounds);
    return ways;
}

bool soundAlike(std::span<const std::uint8_t> a, std::span<const std::uint8_t> b)
{
    // Given both ends, equal() also compares the lengths, so a mere beginning is not alike.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](std::uint8_t x, std::uint8_t y) {
        return (x & ~Stressed) == (y & ~Stressed);
    });
}

std::span<const std::uint8_t> rhymingPart(std::span<const std::uint8_t> sounds)
{
    // size() stands for "none found". For {16, 5, 27, 0x81, 27, 5} the scan from the end stops at
    // index 3 and leaves {0x81, 27, 5}.
    std::size_t from = sounds.size();
    for (std::size_t i = sounds.size(); i-- > 0;)
        if (sounds[i] & Stressed) {
            from = i;
            break;
        }
    if (from == sounds.size())
        for (std::size_t i = sounds.size(); i-- > 0;)
            if (isVowel(sounds[i])) {
                from = i;
                break;
            }
    return from == sounds.size() ? sounds : sounds.subspan(from);
}

} // namespace lexorin32
