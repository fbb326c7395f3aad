// "Main.Dic": the compiled, read-only main dictionary.
//
// A little-endian binary file, fully validated before use. Only a regular file
// of at most 256 MiB is opened (far above any real word list); its header is
// read and checked against the file's size first, so that a file which is no
// dictionary costs no more than its header bytes. Version 4, written
// today:
//
//   offset  size      field
//   0       8         magic "LXRNDIC1"
//   8       4         format version, 4
//   12      4         header size H, 20928
//   16      4         number of entries N, 1 or more
//   20      4         offset of the word text, H
//   24      4         size of the word text T
//   28      4         offset of the letter masks, H + T rounded up to 4
//   32      4         size of the letter masks, 4 * N
//   36      4         size of the whole file, info offset + 2 * N
//   40      4 * 32    number of entries of each length 1 to 32; they add up to N
//   168     8 * 32    checksum64 of the text of each length's entries
//   424     8 * 32    checksum64 of the letter masks of each length's entries
//   680     4         offset of the entry infos, mask offset + 4 * N
//   684     4         size of the entry infos, 2 * N
//   688     4         dictionary flags: bit 0 set when it was built from at
//                     least one scored list (its scores say something); the
//                     other bits are zero
//   692     4         zero
//   696     8 * 32    checksum64 of the entry infos of each length's entries
//   952     24 * 832  the slices' checksums: for each length 1 to 32, for each
//                     letter A to Z, checksum64 of the text, of the letter masks
//                     and of the entry infos of the length's entries that start
//                     with that letter (a slice; empty ones included)
//   20920   8         checksum64 of the 20920 header bytes before it
//   H       T         word text: the entries of length 1, then of length 2, ...,
//                     each group in strictly ascending order, each entry its
//                     length's bytes A-Z, no separators (an entry's place follows
//                     from its length and its index in the group)
//   H+T     0..3      zero bytes up to the mask offset
//   ...     4 * N     letter masks, in the order of the entries: bit i set when
//                     letter 'A' + i occurs in the entry; bits 26 to 31 are zero
//   ...     2 * N     entry infos, in the order of the entries: the score, 0 to
//                     100 (higher is more common), then the flags, bit 0 a name,
//                     bit 1 several words written together, bit 2 offensive
//                     (obscene, vulgar or a slur), the others zero
//
// Version 3 is the same up to offset 680 and has no infos and no slices: its
// header is 688 bytes (the header's checksum at 680), its file ends after the
// masks, and its entries all score 50 as plain words. It is still read.
//
// Grouping by length with a fixed stride per group lets Crosswords and Anagrams
// look only at the entries of the query's length, and the masks reject most
// entries for Anagrams and In-Words without reading their text. A checksum per
// group and table lets a search that knows its lengths read and validate only
// their groups, and one per slice a search that knows how its words start
// (Q[^U]*) only those slices, and a search whose letters most words lack
// (*Q*Z*) the masks of every slice but the text and infos only of the slices
// where some mask passes: a short run of the command line need not read the
// whole file. A slice's words are found by a binary search on their first
// letters, before they are validated; only the slice found is then used.
//
// Loading checks everything that memory safety rests on (magic, version, every
// size and offset, the checksums, every entry A-Z, every score and flag in
// range) and refuses the file unless all of it holds for what is loaded. The
// order of the entries and the masks are vouched for by the checksums alone: a
// file crafted with fitting checksums can at worst make searches miss entries
// or list them out of order, never read out of bounds.
#pragma once

#include "files/FileMapping.h"
#include "files/ImageBuffer.h"
#include "files/RegularFile.h"
#include "format/EntryInfo.h"
#include "matching/MaskFilter.h"
#include "matching/Word.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lexorin32 {

struct LengthGroup
{
    std::uint32_t count = 0;    // words of this length held
    std::size_t textOffset = 0; // where the group's text starts in the image
    std::size_t maskOffset = 0; // where the group's letter masks start in the image
    std::size_t infoOffset = 0; // where the group's entry infos start; unused without infos
};

// The word lengths a load takes in, shortest to longest, and the first letters
// of the words it takes in of them; the groups of other lengths are neither
// read nor held, nor (in a file with slice checksums) the slices of other
// letters. The default is all of them. In a file with slice checksums, only
// the words whose letter masks pass `wordsHeld` are held: the slices that have
// none have only their masks read (*Q*Z* reads the text of a few slices).
struct LengthRange
{
    std::size_t shortest = 1;
    std::size_t longest = MaxWordLength;
    char firstLetter = 'A';
    char lastLetter = 'Z';
    MaskFilter wordsHeld{};
};

// A validated "Main.Dic", or the groups of it that were asked for, read where
// the file lies in memory.
class MainDicImage
{
public:
    // The words held: all of the file's unless a load asked for fewer lengths.
    std::uint32_t wordCount() const { return m_wordCount; }
    // The words of one length, 1 to 32; none for a length that was not loaded.
    const LengthGroup& group(std::size_t length) const { return m_groups[length]; }

    std::string_view word(std::size_t length, std::uint32_t index) const
    {
        return {reinterpret_cast<const char*>(m_data) + m_groups[length].textOffset +
                    std::size_t{index} * length,
                length};
    }

    // The letter masks of the words of one length, four bytes each.
    const unsigned char* masks(std::size_t length) const
    {
        return m_data + m_groups[length].maskOffset;
    }

    // What the file holds of an entry; a file without infos rates every entry
    // as a plain word of the default score.
    EntryInfo info(std::size_t length, std::uint32_t index) const
    {
        if (!m_hasInfos)
            return {};
        const unsigned char* p = m_data + m_groups[length].infoOffset + 2 * std::size_t{index};
        return {p[0], p[1]};
    }
    // Built from a scored list: the scores tell common entries from rare ones.
    bool scored() const { return m_scored; }
    // The filter every word held passes: the text and infos of a word whose
    // mask it rejects may not have been validated, and are not to be read.
    MaskFilter wordsHeld() const { return m_held; }
    // The index range of the words of one length that start with `letter`,
    // found at the load; the whole group unless the load held some words only.
    std::pair<std::uint32_t, std::uint32_t> slice(std::size_t length, char letter) const
    {
        if (m_held == MaskFilter{})
            return {0, m_groups[length].count};
        const std::size_t k = static_cast<std::size_t>(letter - 'A');
        return {m_sliceStarts[length][k], m_sliceStarts[length][k + 1]};
    }

    // Checks the header and everything the format promises about the groups
    // of `lengths`; nothing unless all of it holds.
    static std::optional<MainDicImage> parse(const unsigned char* data, std::size_t size,
                                             LengthRange lengths = {});
    // Maps a file read-only and validates it, or of it the header and the
    // groups of `lengths` (the rest is never read), for a one-query process; nothing when it is
    // missing, no regular file, unreadable or not valid. Never blocks, whatever the name points to.
    // `status`, when given, tells how opening the file went.
    static std::optional<MainDicImage> read(const std::string& fileName,
                                            RegularFile::Status* status = nullptr,
                                            LengthRange lengths = {});
    // Reads a whole file into memory of its own and validates all of it. For
    // a process that keeps the dictionary for long: a mapping would let the
    // file, cut short or rewritten in place while it runs, crash it or feed
    // it bytes no check has seen.
    static std::optional<MainDicImage> readCopy(const std::string& fileName,
                                                RegularFile::Status* status = nullptr);

private:
    // Validates the file's `size` bytes at `p`, the header and the groups of
    // `lengths`; the image reads them where they lie.
    static std::optional<MainDicImage> load(const unsigned char* p, std::size_t size,
                                            LengthRange lengths);

    const unsigned char* m_data = nullptr; // the whole file, in m_copy or m_mapping
    ImageBuffer m_copy;
    FileMapping m_mapping;
    std::uint32_t m_wordCount = 0;
    bool m_hasInfos = false;
    bool m_scored = false;
    MaskFilter m_held;
    std::array<std::array<std::uint32_t, 27>, MaxWordLength + 1> m_sliceStarts{};
    std::array<LengthGroup, MaxWordLength + 1> m_groups{};
};

// The file contents for words that are valid, strictly ascending and unique,
// with their infos (in the same order; all plain words of the default score
// when empty). `scored` is the dictionary flag; `version` 3 writes the older
// format, which has neither.
std::vector<unsigned char> encodeMainDic(const std::vector<std::string>& words,
                                         const std::vector<EntryInfo>& infos = {},
                                         bool scored = false, std::uint32_t version = 4);

// Stores in `bytes`, a file's contents, the checksums its header calls for:
// those of the groups that lie inside it, then the header's own. Changes
// nothing when the bytes are too short for a header.
void sealMainDic(std::vector<unsigned char>& bytes);

} // namespace lexorin32
