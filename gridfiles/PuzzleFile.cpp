/*
 * Reads and writes puzzles whatever their format, handing the bytes to the reader or writer of one
 * format. A read goes from readPuzzleFile through readAll to parsePuzzle, which picks the format,
 * checks the grid and makes reasons and warnings fit to show. A write goes from writePuzzleFile
 * through puzzleBytes, which builds the whole file in memory before anything on disk is touched.
 * Both directions keep to MaxFileSize, and failures come back as a Failure value.
 */
#include "PuzzleFile.h"

#include "FileText.h"
#include "IpuzFile.h"
#include "PuzFile.h"
#include "TextFile.h"
#include "XdFile.h"

#include "files/AtomicFile.h"
#include "files/RegularFile.h"
#include "files/ShownText.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>

namespace gridfiles {

namespace {

// One table for both directions: formatName looks up the name, formatNamed the format.
constexpr std::pair<Format, std::string_view> Names[] = {
    {Format::Text, "text"}, {Format::Ipuz, "ipuz"}, {Format::Puz, "puz"}, {Format::Xd, "xd"}};

// Only `name` is lowered, so `ending` has to be given in lower case, as formatExtension gives it:
// "GRID.PUZ" matches ".puz".
bool endsWithCaseless(std::string_view name, std::string_view ending)
{
    if (name.size() < ending.size())
        return false;
    name = name.substr(name.size() - ending.size());
    for (std::size_t i = 0; i < ending.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(name[i])) != ending[i])
            return false;
    return true;
}

// Reasons and warnings as a message may show them: no byte a terminal acts on.
Failure shown(Failure failure)
{
    failure.reason = lexorin32::shownText(failure.reason);
    return failure;
}

// Takes the whole file, or standard input for "-", into memory. Standard input has no size to ask
// for beforehand, so its limit is checked while reading; a file's limit is handed to
// RegularFile::open.
std::variant<std::string, Failure> readAll(const std::string& fileName)
{
    std::string bytes;
    if (fileName == "-") {
        char buffer[65536];
        std::size_t n = 0;
        // The loop stops once the bytes held pass the limit, so endless input cannot fill the
        // memory. What was read is then over MaxFileSize and refused below, not cut short.
        while ((n = std::fread(buffer, 1, sizeof buffer, stdin)) > 0 && bytes.size() <= MaxFileSize)
            bytes.append(buffer, n);
        if (std::ferror(stdin))
            return Failure{Failure::Kind::Unreadable, std::strerror(errno)};
        if (bytes.size() > MaxFileSize)
            return Failure{Failure::Kind::TooLarge, "larger than any puzzle file (1 MiB)"};
        return bytes;
    }
    auto file = lexorin32::RegularFile::open(fileName, MaxFileSize);
    // Kept at once, since later calls may change errno before the message is made.
    const int error = errno;
    switch (file.status()) {
    case lexorin32::RegularFile::Status::Open:
        break;
    case lexorin32::RegularFile::Status::Missing:
        return Failure{Failure::Kind::Unreadable, std::strerror(ENOENT)};
    case lexorin32::RegularFile::Status::Unreadable:
        return Failure{Failure::Kind::Unreadable, std::strerror(error)};
    case lexorin32::RegularFile::Status::NotRegular: {
        struct stat st
        {};
        // The status does not tell a folder from a device or a pipe; a second look at the name
        // does, for a clearer reason.
        const bool directory = ::stat(fileName.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
        return Failure{Failure::Kind::Unreadable,
                       directory ? std::strerror(EISDIR) : "not a regular file"};
    }
    case lexorin32::RegularFile::Status::TooLarge:
        return Failure{Failure::Kind::TooLarge, "larger than any puzzle file (1 MiB)"};
    }
    bytes.resize(file.size());
    // The size was taken at opening. If fewer bytes arrive, the second resize drops the zeros the
    // first one filled in.
    bytes.resize(file.read(bytes.data(), bytes.size()));
    if (file.failed())
        return Failure{Failure::Kind::Unreadable, std::strerror(errno)};
    return bytes;
}

} // namespace

std::string_view formatName(Format format)
{
    for (const auto& [f, name] : Names)
        if (f == format)
            return name;
    return "text";
}

std::optional<Format> formatNamed(std::string_view name)
{
    for (const auto& [f, n] : Names)
        if (n == name)
            return f;
    return std::nullopt;
}

// Text shares the final return, so a value outside the enumeration also gets ".txt".
std::string_view formatExtension(Format format)
{
    switch (format) {
    case Format::Ipuz:
        return ".ipuz";
    case Format::Puz:
        return ".puz";
    case Format::Xd:
        return ".xd";
    case Format::Text:
        break;
    }
    return ".txt";
}

// "-" and names without one of the three endings fall through to Text; for a name such as
// "folder/" there is no file to judge.
std::optional<Format> formatForFileName(std::string_view fileName)
{
    if (fileName.empty() || fileName.back() == '/')
        return std::nullopt;
    for (const Format format : {Format::Ipuz, Format::Puz, Format::Xd})
        if (endsWithCaseless(fileName, formatExtension(format)))
            return format;
    return Format::Text;
}

std::optional<Format> formatOfBytes(std::string_view bytes)
{
    // The length 12 is given because the mark includes its NUL, at which a plain literal would
    // end. The mark may stand after other bytes, but is looked for only in the first 4096.
    if (bytes.substr(0, 4096).find(std::string_view("ACROSS&DOWN\0", 12)) != std::string_view::npos)
        return Format::Puz;
    // A UTF-8 byte order mark (three bytes) and white space may come before the brace.
    const std::size_t first =
        bytes.find_first_not_of(" \t\r\n", bytes.starts_with("\xEF\xBB\xBF") ? 3 : 0);
    if (first != std::string_view::npos && bytes[first] == '{')
        return Format::Ipuz;
    return std::nullopt;
}

// What the bytes say wins over the name: a JSON object in "a.txt" is read as ipuz. The name
// decides only when the bytes say nothing, and Text is the last resort.
std::variant<PuzzleRead, Failure> parsePuzzle(std::string_view bytes, std::optional<Format> named)
{
    const Format format = formatOfBytes(bytes).value_or(named.value_or(Format::Text));
    std::variant<PuzzleRead, Failure> read;
    switch (format) {
    case Format::Text:
        read = readTextPuzzle(bytes);
        break;
    case Format::Ipuz:
        read = readIpuz(bytes);
        break;
    case Format::Puz:
        read = readPuz(bytes);
        break;
    case Format::Xd:
        read = readXd(bytes);
        break;
    }
    if (auto* failure = std::get_if<Failure>(&read))
        return shown(std::move(*failure));
    // A reference into `read`, so what settle and the loop below change is what the caller gets.
    auto& done = std::get<PuzzleRead>(read);
    if (const auto bad = badGrid(done.puzzle.grid)) // the readers' own checks, once more
        return shown(malformed(*bad));
    settle(done);
    for (std::string& warning : done.warnings)
        warning = lexorin32::shownText(warning);
    return read;
}

std::variant<PuzzleRead, Failure> readPuzzleFile(const std::string& fileName)
{
    auto bytes = readAll(fileName);
    if (auto* failure = std::get_if<Failure>(&bytes))
        return std::move(*failure);
    // Standard input's "-" counts as a text name here, so another format is recognised there only
    // by its bytes.
    return parsePuzzle(std::get<std::string>(bytes), formatForFileName(fileName));
}

// The grid is checked before any writer runs, since a writer walks the squares by width and height
// and relies on the two fitting the squares held.
std::variant<std::string, Failure> puzzleBytes(const Puzzle& puzzle, Format format)
{
    if (const auto bad = badGrid(puzzle.grid))
        return cannotHold("no grid to write: " + *bad);
    std::variant<std::string, Failure> bytes;
    switch (format) {
    case Format::Text:
        bytes = textBytes(puzzle);
        break;
    case Format::Ipuz:
        bytes = ipuzBytes(puzzle);
        break;
    case Format::Puz:
        bytes = puzBytes(puzzle);
        break;
    case Format::Xd:
        bytes = xdBytes(puzzle);
        break;
    }
    if (auto* failure = std::get_if<Failure>(&bytes))
        return shown(std::move(*failure));
    // A file no reader would take back is not written.
    if (const std::size_t size = std::get<std::string>(bytes).size(); size > MaxFileSize)
        return cannotHold("the " + std::string(formatName(format)) + " file would take " +
                          std::to_string(size) + " bytes, more than the " +
                          std::to_string(MaxFileSize >> 20) + " MiB a puzzle file may have");
    return bytes;
}

// Text holds the grid alone, so it goes through both branches; .puz has clues and text fields and
// goes through the second only. Ipuz and Xd reach neither and give an empty list.
std::vector<std::string> lostInFormat(const Puzzle& puzzle, Format format)
{
    std::vector<std::string> lost;
    if (format == Format::Text) {
        if (!puzzle.clues.empty())
            lost.push_back("the clues");
        // Pointers to the fields, so that no text is copied just to see whether it is empty.
        for (const auto& [field, name] :
             {std::pair{&puzzle.title, "the title"}, std::pair{&puzzle.author, "the author"},
              std::pair{&puzzle.copyright, "the copyright"}, std::pair{&puzzle.notes, "the notes"}})
            if (!field->empty())
                lost.push_back(name);
    }
    if (format == Format::Text || format == Format::Puz) {
        if (puzzle.symmetry != Symmetry::Rotate180)
            lost.push_back("the symmetry");
        if (!puzzle.locked.empty())
            lost.push_back("the locked slots");
        if (!puzzle.otherMetadata.empty())
            lost.push_back("the other metadata");
    }
    return lost;
}

// Works on its own copy, so the caller's text stays as it was.
std::string cleanedField(std::string text)
{
    cleanField(text);
    return text;
}

// The bytes come first: a puzzle the format cannot hold is refused while the old file is still
// untouched.
std::optional<Failure> writePuzzleFile(const std::string& fileName, const Puzzle& puzzle,
                                       Format format)
{
    auto bytes = puzzleBytes(puzzle, format);
    if (auto* failure = std::get_if<Failure>(&bytes))
        return std::move(*failure);
    const std::string& data = std::get<std::string>(bytes);
    // The new file is renamed over the old one, which the old one's
    // permissions do not stop: a file its owner made read-only stays as it is.
    struct stat old
    {};
    // Refused only when no write bit is set at all: mode 0444 stops here, 0464 goes on. A name
    // that does not exist yet fails the stat and is written as a new file.
    if (::stat(fileName.c_str(), &old) == 0 && S_ISREG(old.st_mode) &&
        (old.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        return Failure{Failure::Kind::Unwritable, "the file is read-only"};
    int error = 0;
    if (lexorin32::writeFileAtomically(fileName, data.data(), data.size(), &error))
        return std::nullopt;
    // The common errors get words that fit a rename into a folder, as the system's own text would
    // seem to speak of the file; others keep the system's text.
    std::string why = error == ENOENT   ? "no such folder"
                      : error == EISDIR ? "a folder is in the way"
                      : error == EINVAL ? "not a regular file"
                      : error == EACCES ? "no permission to write in its folder"
                      : error == ENOSPC ? "no space left on the disk"
                                        : std::strerror(error);
    return Failure{Failure::Kind::Unwritable, std::move(why)};
}

} // namespace gridfiles
