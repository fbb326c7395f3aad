#include "MainDicFormat.h"

#include "Checksum.h"
#include "LetterCounts.h"
#include "LittleEndian.h"
#include "RegularFile.h"

#include <algorithm>
#include <cstring>
#include <system_error>
#include <thread>

namespace lexorin32 {

namespace {

constexpr unsigned char Magic[8] = {'L', 'X', 'R', 'N', 'D', 'I', 'C', '1'};
constexpr std::uint32_t FormatVersion = 3;
constexpr std::size_t CountsOffset = 40;
constexpr std::size_t TextSumsOffset = CountsOffset + 4 * MaxWordLength;
constexpr std::size_t MaskSumsOffset = TextSumsOffset + 8 * MaxWordLength;
constexpr std::size_t HeaderSumOffset = MaskSumsOffset + 8 * MaxWordLength;
constexpr std::size_t HeaderSize = HeaderSumOffset + 8;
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

std::uint64_t textSum(const unsigned char* header, std::size_t length)
{
    return loadLittleEndian64(header + TextSumsOffset + 8 * (length - 1));
}

std::uint64_t maskSum(const unsigned char* header, std::size_t length)
{
    return loadLittleEndian64(header + MaskSumsOffset + 8 * (length - 1));
}

// Where each group lies in a file: its text from text[len] to text[len + 1],
// its masks from mask[len] to mask[len + 1]. In 64 bits, so that no hostile
// count can wrap around.
struct Layout
{
    std::array<std::uint64_t, MaxWordLength + 2> text{}, mask{};
};

Layout layoutOf(const Header& h)
{
    Layout l;
    l.text[1] = HeaderSize;
    l.mask[1] = h.maskOffset;
    for (std::size_t len = 1; len <= MaxWordLength; ++len) {
        l.text[len + 1] = l.text[len] + std::uint64_t{h.counts[len]} * len;
        l.mask[len + 1] = l.mask[len] + 4 * std::uint64_t{h.counts[len]};
    }
    return l;
}

// The header's promises about the file of `size` bytes that it starts: the
// magic, the version, its checksum, and every size and offset consistent with
// the counts and with `size`. `p` holds at least the header.
bool checkHeader(const unsigned char* p, std::size_t size)
{
    if (std::memcmp(p, Magic, sizeof Magic) != 0)
        return false;
    const Header h = readHeader(p);
    if (h.version != FormatVersion || h.headerSize != HeaderSize || h.fileSize != size ||
        h.textOffset != HeaderSize ||
        checksum64(p, HeaderSumOffset) != loadLittleEndian64(p + HeaderSumOffset))
        return false;

    std::uint64_t words = 0;
    for (std::size_t len = 1; len <= MaxWordLength; ++len)
        words += h.counts[len];
    const Layout l = layoutOf(h);
    const std::uint64_t text = l.text[MaxWordLength + 1] - HeaderSize;
    if (words == 0 || words != h.wordCount || text != h.textSize)
        return false;
    const std::uint64_t maskOffset = roundUp4(HeaderSize + text);
    return h.maskOffset == maskOffset && h.maskSize == 4 * words && maskOffset + 4 * words == size;
}

// The two scans below are plain loops with no early exit, so that the compiler
// turns them into vector code (a byte maximum, a bitwise or, sixteen bytes a
// step). They are kept out of line: inlined into the loader, GCC 12 leaves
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

template <typename ReadAt>
std::optional<MainDicImage> MainDicImage::load(const unsigned char* header, std::size_t size,
                                               LengthRange lengths, ReadAt readAt)
{
    if (size > MaxFileSize || size < HeaderSize || !checkHeader(header, size))
        return std::nullopt;
    const Header h = readHeader(header);
    const Layout l = layoutOf(h);
    const std::size_t first = std::max<std::size_t>(lengths.shortest, 1);
    const std::size_t last = std::min(lengths.longest, MaxWordLength);
    const bool whole = first == 1 && last == MaxWordLength;

    // The groups' text and masks as ranges of the file; none for no lengths.
    std::size_t textBegin = HeaderSize, textEnd = HeaderSize;
    std::size_t maskBegin = h.maskOffset, maskEnd = h.maskOffset;
    if (first <= last) {
        textBegin = static_cast<std::size_t>(l.text[first]);
        textEnd = static_cast<std::size_t>(l.text[last + 1]);
        maskBegin = static_cast<std::size_t>(l.mask[first]);
        maskEnd = static_cast<std::size_t>(l.mask[last + 1]);
    }

    // The whole file is kept where it lies; a part of it as its text, zeros
    // up to a multiple of four, then its masks.
    const std::size_t textAt = whole ? HeaderSize : 0;
    const std::size_t maskAt = whole ? h.maskOffset : roundUp4(textEnd - textBegin);
    ImageBuffer storage(whole ? size : maskAt + (maskEnd - maskBegin));
    if (storage.empty())
        return std::nullopt;
    unsigned char* p = storage.data();
    if (whole)
        std::memcpy(p, header, HeaderSize);
    std::memset(p + textAt + (textEnd - textBegin), 0, maskAt - textAt - (textEnd - textBegin));
    const auto textIn = [&](std::size_t len) {
        return textAt + static_cast<std::size_t>(l.text[len]) - textBegin;
    };
    const auto masksIn = [&](std::size_t len) {
        return maskAt + static_cast<std::size_t>(l.mask[len]) - maskBegin;
    };

    // Reads the groups from a to b into place and validates them.
    const auto takeIn = [&](std::size_t a, std::size_t b) {
        const std::size_t text = textIn(a), textSize = textIn(b + 1) - text;
        const std::size_t masks = masksIn(a), maskSize = masksIn(b + 1) - masks;
        if (!readAt(static_cast<std::size_t>(l.text[a]), p + text, textSize) ||
            !readAt(static_cast<std::size_t>(l.mask[a]), p + masks, maskSize))
            return false;
        for (std::size_t len = a; len <= b; ++len)
            if (checksum64(p + textIn(len), textIn(len + 1) - textIn(len)) !=
                    textSum(header, len) ||
                checksum64(p + masksIn(len), masksIn(len + 1) - masksIn(len)) !=
                    maskSum(header, len))
                return false;
        return allCapitals(p + text, textSize) &&
               (unionOfMasks(p + masks, maskSize / 4) >> AlphabetSize) == 0;
    };

    // Big loads go in batches of groups of about equal size, each read and
    // validated on a thread of its own: copying and checking megabytes in
    // parallel takes a fraction of the time of one thread doing all of it.
    constexpr std::size_t MaxBatches = 4, MinBatchBytes = std::size_t{512} << 10;
    const std::size_t bytes = (textEnd - textBegin) + (maskEnd - maskBegin);
    const std::size_t batches = std::clamp<std::size_t>(bytes / MinBatchBytes, 1, MaxBatches);
    std::array<std::size_t, MaxBatches + 1> from{};
    std::size_t n = 0;
    if (first <= last) {
        from[n++] = first;
        for (std::size_t len = first + 1; len <= last && n < batches; ++len)
            if (textIn(len) - textAt + masksIn(len) - maskAt >= n * bytes / batches)
                from[n++] = len;
        from[n] = last + 1;
    }
    std::array<bool, MaxBatches> ok{};
    std::array<std::thread, MaxBatches> helpers;
    for (std::size_t i = 1; i < n; ++i) {
        try {
            helpers[i] = std::thread([&, i] { ok[i] = takeIn(from[i], from[i + 1] - 1); });
        } catch (const std::system_error&) {
            ok[i] = takeIn(from[i], from[i + 1] - 1);
        }
    }
    bool valid = n == 0 || takeIn(from[0], from[1] - 1);
    for (std::size_t i = 1; i < n; ++i) {
        if (helpers[i].joinable())
            helpers[i].join();
        valid = valid && ok[i];
    }
    if (!valid)
        return std::nullopt;
    if (whole) {
        // The bytes between the text and the masks: zeros.
        const std::size_t pad = h.maskOffset - (HeaderSize + h.textSize);
        unsigned char zeros[4] = {1, 1, 1, 1};
        if (pad > 0 && (!readAt(HeaderSize + h.textSize, zeros, pad) ||
                        std::memcmp(zeros, "\0\0\0", pad) != 0))
            return std::nullopt;
    }

    MainDicImage image;
    for (std::size_t len = first; len <= last; ++len) {
        image.m_groups[len] = {h.counts[len], textIn(len), masksIn(len)};
        image.m_wordCount += h.counts[len];
    }
    image.m_storage = std::move(storage);
    return image;
}

std::optional<MainDicImage> MainDicImage::parse(const unsigned char* data, std::size_t size,
                                                LengthRange lengths)
{
    if (size < HeaderSize)
        return std::nullopt;
    return load(data, size, lengths, [&](std::size_t offset, unsigned char* out, std::size_t n) {
        if (n > 0)
            std::memcpy(out, data + offset, n);
        return true;
    });
}

std::optional<MainDicImage> MainDicImage::read(const std::string& fileName,
                                               RegularFile::Status* status, LengthRange lengths)
{
    RegularFile file = RegularFile::open(fileName, MaxFileSize);
    if (status)
        *status = file.status();
    if (file.status() != RegularFile::Status::Open)
        return std::nullopt;
    // The header first: a file that is no dictionary, or not the size its
    // header gives, is refused before memory is taken for the rest.
    unsigned char header[HeaderSize];
    if (file.size() < HeaderSize || file.read(header, HeaderSize) != HeaderSize)
        return std::nullopt;
    // A file that shrank while being read delivers too few bytes and is refused.
    return load(header, file.size(), lengths,
                [&](std::size_t offset, unsigned char* out, std::size_t n) {
                    return file.readAt(offset, out, n) == n;
                });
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
    const std::size_t size = maskOffset + 4 * words.size();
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

    // Each word goes to the next place of its group, as the header lays them
    // out; the words keep their ascending order inside each group.
    Layout next = layoutOf(readHeader(p));
    for (const auto& w : words) {
        const std::size_t len = w.size();
        std::memcpy(p + next.text[len], w.data(), len);
        next.text[len] += len;
        storeLittleEndian32(p + next.mask[len], letterMask(w));
        next.mask[len] += 4;
    }
    sealMainDic(out);
    return out;
}

void sealMainDic(std::vector<unsigned char>& bytes)
{
    if (bytes.size() < HeaderSize)
        return;
    unsigned char* p = bytes.data();
    const Layout l = layoutOf(readHeader(p));
    for (std::size_t len = 1; len <= MaxWordLength; ++len) {
        if (l.text[len + 1] <= bytes.size())
            storeLittleEndian64(p + TextSumsOffset + 8 * (len - 1),
                                checksum64(p + l.text[len], l.text[len + 1] - l.text[len]));
        if (l.mask[len + 1] <= bytes.size())
            storeLittleEndian64(p + MaskSumsOffset + 8 * (len - 1),
                                checksum64(p + l.mask[len], l.mask[len + 1] - l.mask[len]));
    }
    storeLittleEndian64(p + HeaderSumOffset, checksum64(p, HeaderSumOffset));
}

} // namespace lexorin32
