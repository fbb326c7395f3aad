#include "MainDicFormat.h"

#include "Checksum.h"
#include "LetterCounts.h"
#include "LittleEndian.h"
#include "RegularFile.h"

#include <algorithm>
#include <cstring>

namespace lexorin32 {

namespace {

constexpr unsigned char Magic[8] = {'L', 'X', 'R', 'N', 'D', 'I', 'C', '1'};
constexpr std::uint32_t FormatVersion = 2;
constexpr std::size_t CountsOffset = 40;
constexpr std::size_t HeaderSize = CountsOffset + 4 * MaxWordLength;
constexpr std::size_t ChecksumSize = 8;
// Far above any real word list; a bigger file is refused by its size alone.
constexpr std::size_t MaxFileSize = std::size_t{256} << 20;

constexpr std::size_t roundUp4(std::size_t n)
{
    return (n + 3) & ~std::size_t{3};
}

struct Header
{
    std::uint32_t version, headerSize, wordCount, textOffset, textSize, maskOffset, maskSize,
        fileSize;
    std::array<std::uint32_t, MaxWordLength + 1> counts{};
};

Header readHeader(const unsigned char* p)
{
    Header h{};
    h.version = loadLittleEndian32(p + 8);
    h.headerSize = loadLittleEndian32(p + 12);
    h.wordCount = loadLittleEndian32(p + 16);
    h.textOffset = loadLittleEndian32(p + 20);
    h.textSize = loadLittleEndian32(p + 24);
    h.maskOffset = loadLittleEndian32(p + 28);
    h.maskSize = loadLittleEndian32(p + 32);
    h.fileSize = loadLittleEndian32(p + 36);
    for (std::size_t len = 1; len <= MaxWordLength; ++len)
        h.counts[len] = loadLittleEndian32(p + CountsOffset + 4 * (len - 1));
    return h;
}

// The header's promises about the file of `size` bytes that it starts: the
// magic, the version, and every size and offset consistent with the counts
// and with `size`. `p` holds at least the header.
bool checkHeader(const unsigned char* p, std::size_t size)
{
    if (std::memcmp(p, Magic, sizeof Magic) != 0)
        return false;
    const Header h = readHeader(p);
    if (h.version != FormatVersion || h.headerSize != HeaderSize || h.fileSize != size ||
        h.textOffset != HeaderSize)
        return false;

    // Sizes in 64 bits, so that no hostile count can wrap around.
    std::uint64_t words = 0, text = 0;
    for (std::size_t len = 1; len <= MaxWordLength; ++len) {
        words += h.counts[len];
        text += std::uint64_t{h.counts[len]} * len;
    }
    if (words == 0 || words != h.wordCount || text != h.textSize)
        return false;
    const std::uint64_t maskOffset = roundUp4(HeaderSize + text);
    return h.maskOffset == maskOffset && h.maskSize == 4 * words &&
           maskOffset + 4 * words + ChecksumSize == size;
}

// The two scans below are plain loops with no early exit, so that the compiler
// turns them into vector code (a byte maximum, a bitwise or, sixteen bytes a
// step). They are kept out of line: inlined into validate(), GCC 12 leaves
// them scalar, a byte a step.

// Every byte of the text a capital: bytes below 'A' wrap around to large
// distances, so the largest distance from 'A' tells.
[[gnu::noinline]] bool allCapitals(const unsigned char* p, std::size_t n)
{
    unsigned char worst = 0;
    for (std::size_t i = 0; i < n; ++i)
        worst = std::max(worst, static_cast<unsigned char>(p[i] - 'A'));
    return worst <= 'Z' - 'A';
}

// The bits of all letter masks together.
[[gnu::noinline]] std::uint32_t unionOfMasks(const unsigned char* p, std::size_t count)
{
    std::uint32_t bits = 0;
    for (std::size_t i = 0; i < count; ++i)
        bits |= loadLittleEndian32(p + 4 * i);
    return bits;
}

} // namespace

std::optional<MainDicImage> MainDicImage::parse(const unsigned char* data, std::size_t size)
{
    if (size > MaxFileSize)
        return std::nullopt;
    ImageBuffer storage(size);
    if (storage.empty())
        return std::nullopt;
    if (size > 0)
        std::memcpy(storage.data(), data, size);
    return validate(std::move(storage), size);
}

std::optional<MainDicImage> MainDicImage::read(const std::string& fileName,
                                               RegularFile::Status* status)
{
    RegularFile file = RegularFile::open(fileName, MaxFileSize);
    if (status)
        *status = file.status();
    if (file.status() != RegularFile::Status::Open)
        return std::nullopt;
    // The header first: a file that is no dictionary, or not the size its
    // header gives, is refused before memory is taken for all of it.
    const std::size_t size = file.size();
    unsigned char header[HeaderSize];
    if (size < HeaderSize + ChecksumSize || file.read(header, HeaderSize) != HeaderSize ||
        !checkHeader(header, size))
        return std::nullopt;
    ImageBuffer storage(size);
    if (storage.empty())
        return std::nullopt;
    std::memcpy(storage.data(), header, HeaderSize);
    // A file that shrank while being read is refused by the size checks.
    const std::size_t done = HeaderSize + file.read(storage.data() + HeaderSize, size - HeaderSize);
    return validate(std::move(storage), done);
}

std::optional<MainDicImage> MainDicImage::validate(ImageBuffer storage, std::size_t size)
{
    const unsigned char* p = storage.data();
    if (size < HeaderSize + ChecksumSize || !checkHeader(p, size))
        return std::nullopt;
    const Header h = readHeader(p);
    const std::uint64_t words = h.wordCount, text = h.textSize;
    const std::uint64_t maskOffset = h.maskOffset;

    if (checksum64(p, size - ChecksumSize) != loadLittleEndian64(p + size - ChecksumSize))
        return std::nullopt;

    if (!allCapitals(p + HeaderSize, text))
        return std::nullopt;
    for (std::size_t pad = HeaderSize + text; pad < maskOffset; ++pad)
        if (p[pad] != 0)
            return std::nullopt;
    if (unionOfMasks(p + maskOffset, static_cast<std::size_t>(words)) >> AlphabetSize)
        return std::nullopt;

    MainDicImage image;
    std::size_t offset = HeaderSize;
    std::uint32_t first = 0;
    for (std::size_t len = 1; len <= MaxWordLength; ++len) {
        const std::uint32_t count = h.counts[len];
        image.m_groups[len] = {count, first, offset};
        offset += std::size_t{count} * len;
        first += count;
    }
    image.m_storage = std::move(storage);
    image.m_size = size;
    image.m_maskOffset = static_cast<std::size_t>(maskOffset);
    image.m_wordCount = h.wordCount;
    return image;
}

std::vector<unsigned char> encodeMainDic(const std::vector<std::string>& words)
{
    std::array<std::uint32_t, MaxWordLength + 1> counts{};
    std::size_t text = 0;
    for (const auto& w : words) {
        ++counts[w.size()];
        text += w.size();
    }
    const std::size_t maskOffset = roundUp4(HeaderSize + text);
    const std::size_t size = maskOffset + 4 * words.size() + ChecksumSize;
    std::vector<unsigned char> out(size, 0);
    unsigned char* p = out.data();

    std::memcpy(p, Magic, sizeof Magic);
    const std::uint32_t fields[] = {FormatVersion,
                                    static_cast<std::uint32_t>(HeaderSize),
                                    static_cast<std::uint32_t>(words.size()),
                                    static_cast<std::uint32_t>(HeaderSize),
                                    static_cast<std::uint32_t>(text),
                                    static_cast<std::uint32_t>(maskOffset),
                                    static_cast<std::uint32_t>(4 * words.size()),
                                    static_cast<std::uint32_t>(size)};
    for (std::size_t i = 0; i < std::size(fields); ++i)
        storeLittleEndian32(p + 8 + 4 * i, fields[i]);
    for (std::size_t len = 1; len <= MaxWordLength; ++len)
        storeLittleEndian32(p + CountsOffset + 4 * (len - 1), counts[len]);

    // Lay the groups out one after the other; the words keep their ascending
    // order inside each group.
    std::array<std::size_t, MaxWordLength + 2> textAt{}, indexAt{};
    textAt[1] = HeaderSize;
    for (std::size_t len = 1; len <= MaxWordLength; ++len) {
        textAt[len + 1] = textAt[len] + counts[len] * len;
        indexAt[len + 1] = indexAt[len] + counts[len];
    }
    for (const auto& w : words) {
        const std::size_t len = w.size();
        std::memcpy(p + textAt[len], w.data(), len);
        textAt[len] += len;
        storeLittleEndian32(p + maskOffset + 4 * indexAt[len]++, letterMask(w));
    }
    storeLittleEndian64(p + size - ChecksumSize, checksum64(p, size - ChecksumSize));
    return out;
}

} // namespace lexorin32
