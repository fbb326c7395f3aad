#include "MainDicFormat.h"

#include "Checksum.h"
#include "LetterCounts.h"
#include "LittleEndian.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lexorin32 {

namespace {

constexpr unsigned char Magic[8] = {'L', 'X', 'R', 'N', 'D', 'I', 'C', '1'};
constexpr std::uint32_t FormatVersion = 2;
constexpr std::size_t CountsOffset = 40;
constexpr std::size_t HeaderSize = CountsOffset + 4 * MaxWordLength;
constexpr std::size_t ChecksumSize = 8;
// Far above any real word list; a bigger file is refused before anything is
// allocated for it.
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

std::optional<MainDicImage> MainDicImage::read(const std::string& fileName)
{
    const int fd = ::open(fileName.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    std::optional<MainDicImage> image;
    struct stat st
    {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size >= 0 &&
        static_cast<std::size_t>(st.st_size) <= MaxFileSize) {
        const auto size = static_cast<std::size_t>(st.st_size);
        ImageBuffer storage(size);
        unsigned char* out = storage.data();
        std::size_t done = 0;
        while (out && done < size) {
            const ssize_t n = ::read(fd, out + done, size - done);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            done += static_cast<std::size_t>(n);
        }
        // A file that shrank while being read is refused by the size checks.
        if (out)
            image = validate(std::move(storage), done);
    }
    ::close(fd);
    return image;
}

std::optional<MainDicImage> MainDicImage::validate(ImageBuffer storage, std::size_t size)
{
    const unsigned char* p = storage.data();
    if (size < HeaderSize + ChecksumSize || std::memcmp(p, Magic, sizeof Magic) != 0)
        return std::nullopt;
    const Header h = readHeader(p);
    if (h.version != FormatVersion || h.headerSize != HeaderSize || h.fileSize != size ||
        h.textOffset != HeaderSize)
        return std::nullopt;

    // Sizes in 64 bits, so that no hostile count can wrap around.
    std::uint64_t words = 0, text = 0;
    for (std::size_t len = 1; len <= MaxWordLength; ++len) {
        words += h.counts[len];
        text += std::uint64_t{h.counts[len]} * len;
    }
    if (words == 0 || words != h.wordCount || text != h.textSize)
        return std::nullopt;
    const std::uint64_t maskOffset = roundUp4(HeaderSize + text);
    if (h.maskOffset != maskOffset || h.maskSize != 4 * words ||
        maskOffset + 4 * words + ChecksumSize != size)
        return std::nullopt;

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
