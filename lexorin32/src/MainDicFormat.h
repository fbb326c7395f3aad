// "Main.Dic": the compiled, read-only main dictionary.
//
// A little-endian binary file, fully validated before use. Only a regular file
// of at most 256 MiB is opened (far above any real word list); its header is
// read and checked against the file's size first, so that a file which is no
// dictionary costs no more than those 168 bytes:
//
//   offset  size      field
//   0       8         magic "LXRNDIC1"
//   8       4         format version, 2 (version 1 had a slower checksum)
//   12      4         header size, 168
//   16      4         number of words N, 1 or more
//   20      4         offset of the word text, 168
//   24      4         size of the word text T
//   28      4         offset of the letter masks, 168 + T rounded up to 4
//   32      4         size of the letter masks, 4 * N
//   36      4         size of the whole file, mask offset + 4 * N + 8
//   40      4 * 32    number of words of each length 1 to 32; they add up to N
//   168     T         word text: the words of length 1, then of length 2, ...,
//                     each group in strictly ascending order, each word its
//                     length's bytes A-Z, no separators (a word's place follows
//                     from its length and its index in the group)
//   168+T   0..3      zero bytes up to the mask offset
//   ...     4 * N     letter masks, in the order of the words: bit i set when
//                     letter 'A' + i occurs in the word; bits 26 to 31 are zero
//   end-8   8         checksum64 of every byte before it
//
// Grouping by length with a fixed stride per group lets Crosswords and Anagrams
// look only at the words of the query's length, and the masks reject most
// words for Anagrams and In-Words without reading their text.
//
// Loading checks everything that memory safety rests on (magic, version, every
// size and offset, the checksum, every word A-Z) and refuses the file unless
// all of it holds. The order of the words and the masks are vouched for by the
// checksum alone: a file crafted with a fitting checksum can at worst make
// searches miss words or list them out of order, never read out of bounds.
#pragma once

#include "ImageBuffer.h"
#include "RegularFile.h"
#include "Word.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lexorin32 {

struct LengthGroup
{
    std::uint32_t count = 0;     // words of this length
    std::uint32_t firstWord = 0; // index of the group's first word among all words
    std::size_t textOffset = 0;  // where the group's text starts in the file
};

// A validated "Main.Dic" held in memory.
class MainDicImage
{
public:
    const unsigned char* bytes() const { return m_storage.data(); }
    std::size_t size() const { return m_size; }
    std::uint32_t wordCount() const { return m_wordCount; }
    // The words of one length, 1 to 32.
    const LengthGroup& group(std::size_t length) const { return m_groups[length]; }

    std::string_view word(std::size_t length, std::uint32_t index) const
    {
        return {reinterpret_cast<const char*>(bytes()) + m_groups[length].textOffset +
                    std::size_t{index} * length,
                length};
    }

    // The letter masks of the words of one length, four bytes each.
    const unsigned char* masks(std::size_t length) const
    {
        return bytes() + m_maskOffset + 4 * std::size_t{m_groups[length].firstWord};
    }

    // Checks everything the format promises; nothing unless all of it holds.
    static std::optional<MainDicImage> parse(const unsigned char* data, std::size_t size);
    // Reads and validates a file; nothing when it is missing, no regular file,
    // unreadable or not valid. Never blocks, whatever the name points to.
    // `status`, when given, tells how opening the file went.
    static std::optional<MainDicImage> read(const std::string& fileName,
                                            RegularFile::Status* status = nullptr);

private:
    static std::optional<MainDicImage> validate(ImageBuffer storage, std::size_t size);

    ImageBuffer m_storage; // the whole file
    std::size_t m_size = 0;
    std::size_t m_maskOffset = 0;
    std::uint32_t m_wordCount = 0;
    std::array<LengthGroup, MaxWordLength + 1> m_groups{};
};

// The file contents for words that are valid, strictly ascending and unique.
std::vector<unsigned char> encodeMainDic(const std::vector<std::string>& words);

} // namespace lexorin32
