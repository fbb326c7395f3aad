#include "format/MainDicFormat.h"

#include "files/RegularFile.h"
#include "format/Checksum.h"
#include "format/LittleEndian.h"
#include "matching/LetterCounts.h"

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
constexpr std::size_t SliceSumsOffset = InfoSumsOffset + 8 * MaxWordLength;
constexpr std::size_t HeaderSumOffset = SliceSumsOffset + 24 * MaxWordLength * AlphabetSize;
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

// Where the three checksums (text, masks, infos) of a slice lie in the header.
std::size_t sliceSumsAt(std::size_t length, std::size_t letter)
{
    return SliceSumsOffset + 24 * ((length - 1) * AlphabetSize + letter);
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

// Where the slice of `letter` (0 for A, ...) starts in a group of `count`
// words of `length` letters, its text at `text`: the first word whose first
// letter is that one or above, by binary search (letter 26: the group's end).
// Slice k runs from its start to that of k + 1; for words out of order the
// starts may decrease, and a load of such slices is refused. The bytes need
// not be valid yet: the search reads only inside the group, and a slice is
// validated before it is used.
std::uint32_t sliceStart(const unsigned char* text, std::size_t length, std::uint32_t count,
                         std::size_t letter)
{
    if (letter == 0 || letter >= AlphabetSize)
        return letter == 0 ? 0 : count;
    std::uint32_t lo = 0, hi = count;
    while (lo < hi) {
        const std::uint32_t mid = lo + (hi - lo) / 2;
        if (text[std::size_t{mid} * length] < 'A' + letter)
            lo = mid + 1;
        else
            hi = mid;
    }
    return lo;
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

// Whether the filter passes any of `count` masks; a scan like the two above.
[[gnu::noinline]] bool anyAccepted(const MaskFilter& filter, const unsigned char* masks,
                                   std::size_t count)
{
    const std::uint32_t select = filter.select, expected = filter.expected;
    const std::uint32_t anyOf = filter.anyOf == 0 ? AllLetters : filter.anyOf;
    // A mask passes when no selected bit differs and some bit of anyOf is
    // set; masks are never zero, so AllLetters stands for no condition.
    std::uint32_t passed = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t mask = loadLittleEndian32(masks + 4 * i);
        passed |= static_cast<std::uint32_t>(((mask & select) ^ expected) == 0) &
                  static_cast<std::uint32_t>((mask & anyOf) != 0);
    }
    return passed != 0;
}

} // namespace

std::optional<MainDicImage> MainDicImage::load(const unsigned char* p, std::size_t size,
                                               LengthRange lengths)
{
    if (size > MaxFileSize || size < OldHeaderSize || size < headerSizeOf(p) ||
        !checkHeader(p, size))
        return std::nullopt;
    const Header h = readHeader(p);
    const Layout l = layoutOf(h);
    const std::size_t first = std::max<std::size_t>(lengths.shortest, 1);
    const std::size_t last = std::min(lengths.longest, MaxWordLength);
    const std::size_t firstLetter = static_cast<std::size_t>(lengths.firstLetter - 'A');
    const std::size_t lastLetter = static_cast<std::size_t>(lengths.lastLetter - 'A');
    if (firstLetter > lastLetter || lastLetter >= AlphabetSize)
        return std::nullopt;
    const bool allLetters = firstLetter == 0 && lastLetter == AlphabetSize - 1;
    const bool whole =
        first == 1 && last == MaxWordLength && allLetters && lengths.wordsHeld == MaskFilter{};
    const std::size_t infoSize = h.hasInfos() ? 2 : 0;

    // Only the groups asked for are validated, each before any is used; the
    // others are never touched. With some first letters only, a file with
    // slice checksums has only those slices validated; an older one has its
    // groups validated whole, then narrowed to the letters. Asked only for
    // words whose masks pass a filter, such a file has the text and infos
    // validated of only the slices that hold one: every slice's masks are
    // validated, so a slice whose masks pass none holds no word asked for,
    // whatever its text.
    const MaskFilter held = lengths.wordsHeld;
    const bool byMasks = held != MaskFilter{} && h.hasInfos();
    const bool bySlices = (!allLetters || byMasks) && h.hasInfos();
    std::array<std::uint32_t, MaxWordLength + 2> from{}, to{};
    std::array<std::array<std::uint32_t, AlphabetSize + 1>, MaxWordLength + 1> sliceStarts{};
    for (std::size_t len = first; len <= last; ++len) {
        const unsigned char* text = p + l.text[len];
        const unsigned char* masks = p + l.mask[len];
        const unsigned char* infos = p + l.info[len];
        const std::uint32_t count = h.counts[len];
        from[len] = 0;
        to[len] = count;
        // The starts of the slices of the letters asked for, and of the next.
        auto& starts = sliceStarts[len];
        if (!allLetters || bySlices)
            for (std::size_t letter = firstLetter; letter <= lastLetter + 1; ++letter)
                starts[letter] = sliceStart(text, len, count, letter);
        if (bySlices) {
            from[len] = starts[firstLetter];
            to[len] = starts[lastLetter + 1];
            for (std::size_t letter = firstLetter; letter <= lastLetter; ++letter) {
                if (starts[letter + 1] < starts[letter])
                    return std::nullopt;
                const std::size_t a = starts[letter], n = starts[letter + 1] - a;
                const std::size_t at = sliceSumsAt(len, letter);
                if (checksum64(masks + 4 * a, 4 * n) != loadLittleEndian64(p + at + 8) ||
                    (unionOfMasks(masks + 4 * a, n) >> AlphabetSize) != 0)
                    return std::nullopt;
                if (byMasks && !anyAccepted(held, masks + 4 * a, n))
                    continue;
                if (checksum64(text + a * len, n * len) != loadLittleEndian64(p + at) ||
                    checksum64(infos + 2 * a, 2 * n) != loadLittleEndian64(p + at + 16) ||
                    !allCapitals(text + a * len, n * len) || !validInfos(infos + 2 * a, n))
                    return std::nullopt;
            }
            continue;
        }
        const auto sum = [&](const auto& bounds) {
            return checksum64(p + bounds[len],
                              static_cast<std::size_t>(bounds[len + 1] - bounds[len]));
        };
        if (sum(l.text) != textSum(p, len) || sum(l.mask) != maskSum(p, len) ||
            (h.hasInfos() && sum(l.info) != infoSum(p, len)) ||
            !allCapitals(text, std::size_t{count} * len) ||
            (unionOfMasks(masks, count) >> AlphabetSize) != 0 ||
            !validInfos(infos, infoSize == 0 ? 0 : count))
            return std::nullopt;
        if (!allLetters) {
            // Validated whole, then narrowed to the letters' slices.
            from[len] = starts[firstLetter];
            to[len] = std::max(from[len], starts[lastLetter + 1]);
        }
    }
    if (whole) {
        // The bytes between the text and the masks: zeros.
        for (std::size_t at = h.size() + h.textSize; at < h.maskOffset; ++at)
            if (p[at] != 0)
                return std::nullopt;
    }

    MainDicImage image;
    if (byMasks)
        for (std::size_t len = first; len <= last; ++len)
            for (std::size_t letter = 0; letter <= AlphabetSize; ++letter)
                image.m_sliceStarts[len][letter] =
                    (letter < firstLetter  ? from[len]
                     : letter > lastLetter ? to[len]
                                           : sliceStarts[len][letter]) -
                    from[len];
    for (std::size_t len = first; len <= last; ++len) {
        image.m_groups[len] = {to[len] - from[len],
                               static_cast<std::size_t>(l.text[len]) + std::size_t{from[len]} * len,
                               static_cast<std::size_t>(l.mask[len]) + 4 * std::size_t{from[len]},
                               static_cast<std::size_t>(l.info[len]) + infoSize * from[len]};
        image.m_wordCount += to[len] - from[len];
    }
    image.m_hasInfos = h.hasInfos();
    image.m_held = byMasks ? held : MaskFilter{};
    image.m_scored = (h.flags & ScoredFlag) != 0;
    image.m_data = p;
    return image;
}

std::optional<MainDicImage> MainDicImage::parse(const unsigned char* data, std::size_t size,
                                                LengthRange lengths)
{
    if (size < OldHeaderSize || size < headerSizeOf(data) || size > MaxFileSize)
        return std::nullopt;
    ImageBuffer copy(size);
    if (copy.empty())
        return std::nullopt;
    std::memcpy(copy.data(), data, size);
    auto image = load(copy.data(), size, lengths);
    if (image)
        image->m_copy = std::move(copy);
    return image;
}

namespace {

// A dictionary's file opened, its header read into `header` and checked
// against the file's size; headerSize is 0 when the file is no dictionary (or
// none could be opened).
struct OpenedFile
{
    RegularFile file;
    std::size_t headerSize = 0;
};

OpenedFile openDictionary(const std::string& fileName, RegularFile::Status* status,
                          unsigned char (&header)[HeaderSize])
{
    OpenedFile opened{RegularFile::open(fileName, MaxFileSize)};
    RegularFile& file = opened.file;
    if (status)
        *status = file.status();
    if (file.status() != RegularFile::Status::Open || file.size() < OldHeaderSize ||
        file.read(header, OldHeaderSize) != OldHeaderSize)
        return opened;
    const std::size_t headerSize = headerSizeOf(header);
    if (headerSize == 0 || file.size() < headerSize ||
        file.read(header + OldHeaderSize, headerSize - OldHeaderSize) !=
            headerSize - OldHeaderSize ||
        !checkHeader(header, file.size()))
        return opened;
    opened.headerSize = headerSize;
    return opened;
}

} // namespace

std::optional<MainDicImage> MainDicImage::read(const std::string& fileName,
                                               RegularFile::Status* status, LengthRange lengths)
{
    // The header first: a file that is no dictionary, or not the size its
    // header gives, is refused before the rest is mapped.
    unsigned char header[HeaderSize];
    auto [file, headerSize] = openDictionary(fileName, status, header);
    if (headerSize == 0)
        return std::nullopt;
    FileMapping mapping(file, file.size());
    if (mapping.empty())
        return std::nullopt;
    // The header as mapped must be the one just checked, which the file's
    // size agrees with.
    if (std::memcmp(mapping.data(), header, headerSize) != 0)
        return std::nullopt;
    auto image = load(mapping.data(), file.size(), lengths);
    if (image)
        image->m_mapping = std::move(mapping);
    return image;
}

std::optional<MainDicImage> MainDicImage::readCopy(const std::string& fileName,
                                                   RegularFile::Status* status)
{
    // The header first, as for a mapping: a file that is no dictionary takes no
    // memory for the rest.
    unsigned char header[HeaderSize];
    auto [file, headerSize] = openDictionary(fileName, status, header);
    if (headerSize == 0)
        return std::nullopt;
    ImageBuffer copy(file.size());
    if (copy.empty())
        return std::nullopt;
    std::memcpy(copy.data(), header, headerSize);
    const std::size_t rest = file.size() - headerSize;
    if (file.read(copy.data() + headerSize, rest) != rest)
        return std::nullopt;
    auto image = load(copy.data(), file.size(), {});
    if (image)
        image->m_copy = std::move(copy);
    return image;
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
    if (bytes.size() < OldHeaderSize)
        return;
    unsigned char* p = bytes.data();
    // The header its version field calls for, whatever the magic.
    if (loadLittleEndian32(p + 8) == FormatVersion && bytes.size() < HeaderSize)
        return;
    const Header h = readHeader(p);
    const Layout l = layoutOf(h);
    const auto seal = [&](std::size_t at, std::uint64_t from, std::uint64_t to) {
        if (from <= to && to <= bytes.size())
            storeLittleEndian64(p + at, checksum64(p + from, static_cast<std::size_t>(to - from)));
    };
    for (std::size_t len = 1; len <= MaxWordLength; ++len) {
        seal(TextSumsOffset + 8 * (len - 1), l.text[len], l.text[len + 1]);
        seal(MaskSumsOffset + 8 * (len - 1), l.mask[len], l.mask[len + 1]);
        if (!h.hasInfos())
            continue;
        seal(InfoSumsOffset + 8 * (len - 1), l.info[len], l.info[len + 1]);
        // The slices as a load finds them, so that a sealed file always fits.
        if (l.text[len + 1] > bytes.size() || l.mask[len + 1] > bytes.size() ||
            l.info[len + 1] > bytes.size())
            continue;
        for (std::size_t letter = 0; letter < AlphabetSize; ++letter) {
            const std::uint64_t a = sliceStart(p + l.text[len], len, h.counts[len], letter);
            const std::uint64_t b = std::max(
                a, std::uint64_t{sliceStart(p + l.text[len], len, h.counts[len], letter + 1)});
            const std::size_t at = sliceSumsAt(len, letter);
            seal(at, l.text[len] + a * len, l.text[len] + b * len);
            seal(at + 8, l.mask[len] + 4 * a, l.mask[len] + 4 * b);
            seal(at + 16, l.info[len] + 2 * a, l.info[len] + 2 * b);
        }
    }
    storeLittleEndian64(p + h.sumOffset(), checksum64(p, h.sumOffset()));
}

} // namespace lexorin32
