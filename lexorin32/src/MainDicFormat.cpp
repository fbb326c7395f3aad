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
constexpr std::uint32_t FormatVersion = 4;
constexpr std::uint32_t OldFormatVersion = 3; // no entry infos
constexpr std::size_t CountsOffset = 40;
constexpr std::size_t TextSumsOffset = CountsOffset + 4 * MaxWordLength;
constexpr std::size_t MaskSumsOffset = TextSumsOffset + 8 * MaxWordLength;
constexpr std::size_t InfoFieldsOffset = MaskSumsOffset + 8 * MaxWordLength;
constexpr std::size_t InfoSumsOffset = InfoFieldsOffset + 16;
constexpr std::uint32_t ScoredFlag = 1;
// Where version 3 keeps its header's checksum, and its header size.
constexpr std::size_t OldHeaderSumOffset = InfoFieldsOffset;
constexpr std::size_t OldHeaderSize = OldHeaderSumOffset + 8;
constexpr std::size_t HeaderSumOffset = InfoSumsOffset + 8 * MaxWordLength;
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
    std::uint32_t infoOffset = 0, infoSize = 0, flags = 0, reserved = 0; // version 4
    std::array<std::uint32_t, MaxWordLength + 1> counts{};

    bool hasInfos() const { return version == FormatVersion; }
    std::size_t size() const { return hasInfos() ? HeaderSize : OldHeaderSize; }
    std::size_t sumOffset() const { return hasInfos() ? HeaderSumOffset : OldHeaderSumOffset; }
};

// The header size that a file's version calls for; 0 for an unknown version.
// `p` holds at least the first twelve bytes.
std::size_t headerSizeOf(const unsigned char* p)
{
    if (std::memcmp(p, Magic, sizeof Magic) != 0)
        return 0;
    const std::uint32_t version = loadLittleEndian32(p + 8);
    return version == FormatVersion ? HeaderSize : version == OldFormatVersion ? OldHeaderSize : 0;
}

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
    if (h.hasInfos()) {
        h.infoOffset = loadLittleEndian32(p + InfoFieldsOffset);
        h.infoSize = loadLittleEndian32(p + InfoFieldsOffset + 4);
        h.flags = loadLittleEndian32(p + InfoFieldsOffset + 8);
        h.reserved = loadLittleEndian32(p + InfoFieldsOffset + 12);
    }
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

std::uint64_t infoSum(const unsigned char* header, std::size_t length)
{
    return loadLittleEndian64(header + InfoSumsOffset + 8 * (length - 1));
}

// Where each group lies in a file: its text from text[len] to text[len + 1],
// its masks from mask[len] to mask[len + 1], its infos from info[len] to
// info[len + 1] (empty without infos). In 64 bits, so that no hostile count
// can wrap around.
struct Layout
{
    std::array<std::uint64_t, MaxWordLength + 2> text{}, mask{}, info{};
};

Layout layoutOf(const Header& h)
{
    Layout l;
    const std::uint64_t infoSize = h.hasInfos() ? 2 : 0;
    l.text[1] = h.size();
    l.mask[1] = h.maskOffset;
    l.info[1] = h.infoOffset;
    for (std::size_t len = 1; len <= MaxWordLength; ++len) {
        l.text[len + 1] = l.text[len] + std::uint64_t{h.counts[len]} * len;
        l.mask[len + 1] = l.mask[len] + 4 * std::uint64_t{h.counts[len]};
        l.info[len + 1] = l.info[len] + infoSize * h.counts[len];
    }
    return l;
}

// The header's promises about the file of `size` bytes that it starts: the
// magic, the version, its checksum, and every size and offset consistent with
// the counts and with `size`. `p` holds at least the header its version calls
// for.
bool checkHeader(const unsigned char* p, std::size_t size)
{
    if (headerSizeOf(p) == 0)
        return false;
    const Header h = readHeader(p);
    if (h.headerSize != h.size() || h.fileSize != size || h.textOffset != h.size() ||
        checksum64(p, h.sumOffset()) != loadLittleEndian64(p + h.sumOffset()))
        return false;

    std::uint64_t words = 0;
    for (std::size_t len = 1; len <= MaxWordLength; ++len)
        words += h.counts[len];
    const Layout l = layoutOf(h);
    const std::uint64_t text = l.text[MaxWordLength + 1] - h.size();
    if (words == 0 || words != h.wordCount || text != h.textSize)
        return false;
    const std::uint64_t maskOffset = roundUp4(h.size() + text);
    if (h.maskOffset != maskOffset || h.maskSize != 4 * words)
        return false;
    const std::uint64_t masksEnd = maskOffset + 4 * words;
    if (!h.hasInfos())
        return masksEnd == size;
    return h.infoOffset == masksEnd && h.infoSize == 2 * words && (h.flags & ~ScoredFlag) == 0 &&
           h.reserved == 0 && masksEnd + 2 * words == size;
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

// Every info a score of at most 100 and only known flags.
[[gnu::noinline]] bool validInfos(const unsigned char* p, std::size_t count)
{
    unsigned char score = 0, flags = 0;
    for (std::size_t i = 0; i < count; ++i) {
        score = std::max(score, p[2 * i]);
        flags |= p[2 * i + 1];
    }
    return score <= MaxScore && (flags & ~KnownFlags) == 0;
}

} // namespace

template <typename ReadAt>
std::optional<MainDicImage> MainDicImage::load(const unsigned char* header, std::size_t size,
                                               LengthRange lengths, ReadAt readAt)
{
    if (size > MaxFileSize || size < OldHeaderSize || size < headerSizeOf(header) ||
        !checkHeader(header, size))
        return std::nullopt;
    const Header h = readHeader(header);
    const Layout l = layoutOf(h);
    const std::size_t first = std::max<std::size_t>(lengths.shortest, 1);
    const std::size_t last = std::min(lengths.longest, MaxWordLength);
    const bool whole = first == 1 && last == MaxWordLength;

    // The groups' text, masks and infos as ranges of the file; none for no lengths.
    std::array<std::uint64_t, 2> text{h.size(), h.size()}, mask{h.maskOffset, h.maskOffset},
        info{h.infoOffset, h.infoOffset};
    if (first <= last) {
        text = {l.text[first], l.text[last + 1]};
        mask = {l.mask[first], l.mask[last + 1]};
        info = {l.info[first], l.info[last + 1]};
    }
    const auto span = [](const std::array<std::uint64_t, 2>& r) {
        return static_cast<std::size_t>(r[1] - r[0]);
    };

    // The whole file is kept where it lies; a part of it as its text, zeros
    // up to a multiple of four, its masks, then its infos.
    const std::size_t textAt = whole ? h.size() : 0;
    const std::size_t maskAt = whole ? h.maskOffset : roundUp4(span(text));
    const std::size_t infoAt = whole ? h.infoOffset : maskAt + span(mask);
    ImageBuffer storage(whole ? size : infoAt + span(info));
    if (storage.empty())
        return std::nullopt;
    unsigned char* p = storage.data();
    if (whole)
        std::memcpy(p, header, h.size());
    std::memset(p + textAt + span(text), 0, maskAt - textAt - span(text));
    const auto in = [](std::size_t at, const std::array<std::uint64_t, 2>& range,
                       std::uint64_t offset) {
        return at + static_cast<std::size_t>(offset - range[0]);
    };
    const auto textIn = [&](std::size_t len) { return in(textAt, text, l.text[len]); };
    const auto masksIn = [&](std::size_t len) { return in(maskAt, mask, l.mask[len]); };
    const auto infosIn = [&](std::size_t len) { return in(infoAt, info, l.info[len]); };

    // Reads the groups into place, then validates each before any is used.
    if (!readAt(static_cast<std::size_t>(text[0]), p + textAt, span(text)) ||
        !readAt(static_cast<std::size_t>(mask[0]), p + maskAt, span(mask)) ||
        !readAt(static_cast<std::size_t>(info[0]), p + infoAt, span(info)))
        return std::nullopt;
    for (std::size_t len = first; len <= last; ++len) {
        const auto sum = [&](std::size_t from, std::size_t to) {
            return checksum64(p + from, to - from);
        };
        if (sum(textIn(len), textIn(len + 1)) != textSum(header, len) ||
            sum(masksIn(len), masksIn(len + 1)) != maskSum(header, len) ||
            (h.hasInfos() && sum(infosIn(len), infosIn(len + 1)) != infoSum(header, len)))
            return std::nullopt;
    }
    if (!allCapitals(p + textAt, span(text)) ||
        (unionOfMasks(p + maskAt, span(mask) / 4) >> AlphabetSize) != 0 ||
        !validInfos(p + infoAt, span(info) / 2))
        return std::nullopt;
    if (whole) {
        // The bytes between the text and the masks: zeros.
        const std::size_t pad = h.maskOffset - (h.size() + h.textSize);
        unsigned char zeros[4] = {1, 1, 1, 1};
        if (pad > 0 &&
            (!readAt(h.size() + h.textSize, zeros, pad) || std::memcmp(zeros, "\0\0\0", pad) != 0))
            return std::nullopt;
    }

    MainDicImage image;
    for (std::size_t len = first; len <= last; ++len) {
        image.m_groups[len] = {h.counts[len], textIn(len), masksIn(len), infosIn(len)};
        image.m_wordCount += h.counts[len];
    }
    image.m_hasInfos = h.hasInfos();
    image.m_scored = (h.flags & ScoredFlag) != 0;
    image.m_storage = std::move(storage);
    return image;
}

std::optional<MainDicImage> MainDicImage::parse(const unsigned char* data, std::size_t size,
                                                LengthRange lengths)
{
    if (size < OldHeaderSize || size < headerSizeOf(data))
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
    if (file.size() < OldHeaderSize || file.read(header, OldHeaderSize) != OldHeaderSize)
        return std::nullopt;
    const std::size_t headerSize = headerSizeOf(header);
    if (headerSize == 0 || file.size() < headerSize ||
        file.read(header + OldHeaderSize, headerSize - OldHeaderSize) != headerSize - OldHeaderSize)
        return std::nullopt;
    // A file that shrank while being read delivers too few bytes and is refused.
    return load(header, file.size(), lengths,
                [&](std::size_t offset, unsigned char* out, std::size_t n) {
                    return file.readAt(offset, out, n) == n;
                });
}

std::vector<unsigned char> encodeMainDic(const std::vector<std::string>& words,
                                         const std::vector<EntryInfo>& infos, bool scored,
                                         std::uint32_t version)
{
    const bool withInfos = version != OldFormatVersion;
    const std::size_t headerSize = withInfos ? HeaderSize : OldHeaderSize;
    std::array<std::uint32_t, MaxWordLength + 1> counts{};
    std::size_t text = 0;
    for (const auto& w : words) {
        ++counts[w.size()];
        text += w.size();
    }
    const std::size_t maskOffset = roundUp4(headerSize + text);
    const std::size_t infoOffset = maskOffset + 4 * words.size();
    const std::size_t size = infoOffset + (withInfos ? 2 * words.size() : 0);
    std::vector<unsigned char> out(size, 0);
    unsigned char* p = out.data();

    std::memcpy(p, Magic, sizeof Magic);
    const std::uint32_t fields[] = {withInfos ? FormatVersion : OldFormatVersion,
                                    static_cast<std::uint32_t>(headerSize),
                                    static_cast<std::uint32_t>(words.size()),
                                    static_cast<std::uint32_t>(headerSize),
                                    static_cast<std::uint32_t>(text),
                                    static_cast<std::uint32_t>(maskOffset),
                                    static_cast<std::uint32_t>(4 * words.size()),
                                    static_cast<std::uint32_t>(size)};
    for (std::size_t i = 0; i < std::size(fields); ++i)
        storeLittleEndian32(p + 8 + 4 * i, fields[i]);
    for (std::size_t len = 1; len <= MaxWordLength; ++len)
        storeLittleEndian32(p + CountsOffset + 4 * (len - 1), counts[len]);
    if (withInfos) {
        storeLittleEndian32(p + InfoFieldsOffset, static_cast<std::uint32_t>(infoOffset));
        storeLittleEndian32(p + InfoFieldsOffset + 4, static_cast<std::uint32_t>(2 * words.size()));
        storeLittleEndian32(p + InfoFieldsOffset + 8, scored ? ScoredFlag : 0);
    }

    // Each word goes to the next place of its group, as the header lays them
    // out; the words keep their ascending order inside each group.
    Layout next = layoutOf(readHeader(p));
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& w = words[i];
        const std::size_t len = w.size();
        std::memcpy(p + next.text[len], w.data(), len);
        next.text[len] += len;
        storeLittleEndian32(p + next.mask[len], letterMask(w));
        next.mask[len] += 4;
        if (withInfos) {
            const EntryInfo info = i < infos.size() ? infos[i] : EntryInfo{};
            p[next.info[len]] = info.score;
            p[next.info[len] + 1] = info.flags;
            next.info[len] += 2;
        }
    }
    sealMainDic(out);
    return out;
}

void sealMainDic(std::vector<unsigned char>& bytes)
{
    if (bytes.size() < OldHeaderSize || bytes.size() < headerSizeOf(bytes.data()))
        return;
    unsigned char* p = bytes.data();
    const Header h = readHeader(p);
    const Layout l = layoutOf(h);
    const auto seal = [&](std::size_t at, std::uint64_t from, std::uint64_t to) {
        if (from <= to && to <= bytes.size())
            storeLittleEndian64(p + at, checksum64(p + from, static_cast<std::size_t>(to - from)));
    };
    for (std::size_t len = 1; len <= MaxWordLength; ++len) {
        seal(TextSumsOffset + 8 * (len - 1), l.text[len], l.text[len + 1]);
        seal(MaskSumsOffset + 8 * (len - 1), l.mask[len], l.mask[len + 1]);
        if (h.hasInfos())
            seal(InfoSumsOffset + 8 * (len - 1), l.info[len], l.info[len + 1]);
    }
    storeLittleEndian64(p + h.sumOffset(), checksum64(p, h.sumOffset()));
}

} // namespace lexorin32
