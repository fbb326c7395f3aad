// "Main.Dic": the compiled, read-only main dictionary.
//
// A little-endian binary file, fully validated before use. Only a regular file
// of at most 256 MiB is opened (far above any real word list); its header is
// read and checked against the file's size first, so that a file which is no
// dictionary costs no more than those 688 bytes:
//
//   offset  size      field
//   0       8         magic "LXRNDIC1"
//   8       4         format version, 3 (version 2 had one checksum for the
//                     whole file, version 1 a slower one)
//   12      4         header size, 688
//   16      4         number of words N, 1 or more
//   20      4         offset of the word text, 688
//   24      4         size of the word text T
//   28      4         offset of the letter masks, 688 + T rounded up to 4
//   32      4         size of the letter masks, 4 * N
//   36      4         size of the whole file, mask offset + 4 * N
//   40      4 * 32    number of words of each length 1 to 32; they add up to N
//   168     8 * 32    checksum64 of the text of each length's words
//   424     8 * 32    checksum64 of the letter masks of each length's words
//   680     8         checksum64 of the 680 header bytes before it
//   688     T         word text: the words of length 1, then of length 2, ...,
//                     each group in strictly ascending order, each word its
//                     length's bytes A-Z, no separators (a word's place follows
//                     from its length and its index in the group)
//   688+T   0..3      zero bytes up to the mask offset
//   ...     4 * N     letter masks, in the order of the words: bit i set when
//                     letter 'A' + i occurs in the word; bits 26 to 31 are zero
//
// Grouping by length with a fixed stride per group lets Crosswords and Anagrams
// look only at the words of the query's length, and the masks reject most
// words for Anagrams and In-Words without reading their text. A checksum per
// group lets a search that knows its lengths read and validate only their
// groups: a short run of the command line need not read the whole file.
//
// Loading checks everything that memory safety rests on (magic, version, every
// size and offset, the checksums, every word A-Z) and refuses the file unless
// all of it holds for what is loaded. The order of the words and the masks are
// vouched for by the checksums alone: a file crafted with fitting checksums can
// at worst make searches miss words or list them out of order, never read out
// of bounds.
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
    std::uint32_t count = 0;    // words of this length held
    std::size_t textOffset = 0; // where the group's text starts in the image
    std::size_t maskOffset = 0; // where the group's letter masks start in the image
};

// The word lengths a load takes in, shortest to longest; the groups of other
// lengths are neither read nor held. The default is all of them.
struct LengthRange
{
    std::size_t shortest = 1;
    std::size_t longest = MaxWordLength;
};

// A validated "Main.Dic", or the groups of it that were asked for, in memory.
class MainDicImage
{
public:
    // The words held: all of the file's unless a load asked for fewer lengths.
    std::uint32_t wordCount() const { return m_wordCount; }
    // The words of one length, 1 to 32; none for a length that was not loaded.
    const LengthGroup& group(std::size_t length) const { return m_groups[length]; }

    std::string_view word(std::size_t length, std::uint32_t index) const
    {
        return {reinterpret_cast<const char*>(m_storage.data()) + m_groups[length].textOffset +
                    std::size_t{index} * length,
                length};
    }

    // The letter masks of the words of one length, four bytes each.
    const unsigned char* masks(std::size_t length) const
    {
        return m_storage.data() + m_groups[length].maskOffset;
    }

    // Checks the header and everything the format promises about the groups
    // of `lengths`; nothing unless all of it holds.
    static std::optional<MainDicImage> parse(const unsigned char* data, std::size_t size,
                                             LengthRange lengths = {});
    // Reads and validates a file, or of it the header and the groups of
    // `lengths` (the rest is never read); nothing when it is missing, no
    // regular file, unreadable or not valid. Never blocks, whatever the name
    // points to. `status`, when given, tells how opening the file went.
    static std::optional<MainDicImage> read(const std::string& fileName,
                                            RegularFile::Status* status = nullptr,
                                            LengthRange lengths = {});

private:
    // `header` holds the first bytes of a file of `size` bytes; readAt(offset,
    // out, n) delivers the file's bytes from `offset`, false when not all of
    // them; it is called on several threads at once for a big load.
    template <typename ReadAt>
    static std::optional<MainDicImage> load(const unsigned char* header, std::size_t size,
                                            LengthRange lengths, ReadAt readAt);

    ImageBuffer m_storage; // the whole file, or the loaded groups' text then their masks
    std::uint32_t m_wordCount = 0;
    std::array<LengthGroup, MaxWordLength + 1> m_groups{};
};

// The file contents for words that are valid, strictly ascending and unique.
std::vector<unsigned char> encodeMainDic(const std::vector<std::string>& words);

// Stores in `bytes`, a file's contents, the checksums its header calls for:
// those of the groups that lie inside it, then the header's own. Changes
// nothing when the bytes are too short for a header.
void sealMainDic(std::vector<unsigned char>& bytes);

} // namespace lexorin32
