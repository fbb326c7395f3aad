#include "SortedLines.h"

#include <array>

namespace definitions {

namespace {

constexpr std::size_t ChunkSize = 512;

// Where the first line starting at or after `offset` begins: `offset` itself
// when it starts a line, else the byte after the next '\n'; size() if none.
std::uint64_t lineStartFrom(ByteSource& source, std::uint64_t offset)
{
    if (offset == 0)
        return 0;
    std::array<char, ChunkSize> chunk;
    std::uint64_t at = offset - 1;
    while (at < source.size()) {
        const std::size_t n = source.read(at, chunk.data(), chunk.size());
        if (n == 0)
            break;
        for (std::size_t i = 0; i < n; ++i)
            if (chunk[i] == '\n')
                return at + i + 1;
        at += n;
    }
    return source.size();
}

// The first field of the line at `offset`, cut after MaxKeyLength + 1 bytes,
// and where the next line starts if the line ends within the part read (else 0).
struct Key
{
    std::string text;
    std::uint64_t nextLine = 0;
};

Key keyAt(ByteSource& source, std::uint64_t offset)
{
    std::array<char, MaxKeyLength + 2> buffer;
    const std::size_t n = source.read(offset, buffer.data(), buffer.size());
    Key key;
    std::size_t end = 0;
    while (end < n && buffer[end] != ' ' && buffer[end] != '\n' && buffer[end] != '\r')
        ++end;
    key.text.assign(buffer.data(), std::min(end, MaxKeyLength + 1));
    for (std::size_t i = end; i < n; ++i)
        if (buffer[i] == '\n') {
            key.nextLine = offset + i + 1;
            break;
        }
    return key;
}

} // namespace

std::string readLine(ByteSource& source, std::uint64_t offset)
{
    std::string line;
    std::array<char, ChunkSize> chunk;
    while (line.size() < MaxLineLength) {
        const std::size_t n = source.read(offset, chunk.data(), chunk.size());
        if (n == 0)
            break;
        std::size_t end = 0;
        while (end < n && chunk[end] != '\n')
            ++end;
        line.append(chunk.data(), std::min(end, MaxLineLength - line.size()));
        if (end < n)
            break;
        offset += n;
    }
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return line;
}

std::vector<std::string> findSortedLines(ByteSource& source, std::string_view key, std::size_t most)
{
    std::vector<std::string> lines;
    if (key.empty() || key.size() > MaxKeyLength)
        return lines;
    // The first line whose first field is `key`: it starts at `first` or in
    // [low, high), and every line starting before low sorts before it.
    std::optional<std::uint64_t> first;
    std::uint64_t low = 0, high = source.size();
    while (low < high) {
        const std::uint64_t middle = low + (high - low) / 2;
        const std::uint64_t start = lineStartFrom(source, middle);
        if (start >= high) {
            high = middle;
            continue;
        }
        const Key probe = keyAt(source, start);
        const int order = std::string_view(probe.text).compare(key);
        if (order < 0) {
            // The next line; a line too long to end in the part read is passed
            // over by a fresh search for its end.
            low = probe.nextLine > start ? probe.nextLine : lineStartFrom(source, start + 1);
        } else {
            if (order == 0)
                first = start;
            high = middle;
        }
    }
    // Lines of one key stand together.
    for (std::uint64_t at = first.value_or(source.size());
         at < source.size() && lines.size() < most;) {
        const Key probe = keyAt(source, at);
        if (probe.text != key)
            break;
        lines.push_back(readLine(source, at));
        at = lineStartFrom(source, at + 1);
    }
    return lines;
}

std::optional<std::string> findSortedLine(ByteSource& source, std::string_view key)
{
    auto lines = findSortedLines(source, key, 1);
    if (lines.empty())
        return std::nullopt;
    return std::move(lines.front());
}

} // namespace definitions
