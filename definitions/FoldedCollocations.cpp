/*
 * Builds a second lookup order over index file lemmas, keyed by their letters alone. Each accepted
 * lemma is appended to one text and its start noted; finish() sorts the starts by folded form, and
 * lemmas() runs a binary search over them. The folded forms are not stored, so a lookup folds
 * again each lemma it compares. The search depends on the sorted order, so the index files are
 * added first, then finish() is called, then the lookups begin.
 */
#include "FoldedCollocations.h"

#include "SortedLines.h"

#include <algorithm>
#include <array>
#include <limits>

namespace definitions {

namespace {

constexpr std::size_t ChunkSize = 64 * 1024;

bool separator(char c)
{
    return c == ' ' || c == '_' || c == '-' || c == '\'' || c == '.';
}

} // namespace

std::string FoldedCollocations::fold(std::string_view text)
{
    std::string folded;
    // "At_Home" gives "athome", while one digit or other character, as in "catch-22", makes the
    // whole result empty.
    for (char c : text) {
        if (c >= 'a' && c <= 'z')
            folded += c;
        else if (c >= 'A' && c <= 'Z')
            folded += static_cast<char>(c - 'A' + 'a');
        else if (!separator(c))
            return {};
    }
    return folded;
}

void FoldedCollocations::addLemma(std::string_view lemma)
{
    // Only lemmas that folding changes: the others are found as they are.
    if (lemma.size() > MaxKeyLength || std::none_of(lemma.begin(), lemma.end(), separator))
        return;
    // The starts are 32-bit: a file that would overflow them is no WordNet.
    constexpr std::size_t mostText = std::numeric_limits<std::uint32_t>::max() - MaxKeyLength - 1;
    // The size is tested before appending, with room left for a longest lemma and its '\n', so
    // that every start fits in 32 bits.
    if (fold(lemma).empty() || m_text.size() > mostText)
        return;
    m_starts.push_back(static_cast<std::uint32_t>(m_text.size()));
    m_text.append(lemma);
    m_text += '\n';
}

// The view points into m_text, so it must not be held across a further addLemma() or finish(),
// which may move the text.
std::string_view FoldedCollocations::lemmaAt(std::uint32_t start) const
{
    const std::string_view rest = std::string_view(m_text).substr(start);
    return rest.substr(0, rest.find('\n'));
}

void FoldedCollocations::addIndex(ByteSource& index)
{
    std::array<char, ChunkSize> chunk;
    std::string line;
    const auto endLine = [&] {
        // The licence lines start with a blank: no lemma.
        if (!line.empty() && line[0] != ' ')
            addLemma(std::string_view(line).substr(0, line.find(' ')));
        line.clear();
    };
    for (std::uint64_t at = 0; at < index.size();) {
        const std::size_t n = index.read(at, chunk.data(), chunk.size());
        if (n == 0)
            break;
        // Lines run on across chunks, so `line` outlives each read. It holds at most MaxKeyLength
        // + 1 bytes: enough to find the blank after a longest lemma, and one too many when the
        // first field is longer, which makes addLemma() drop it.
        for (std::size_t i = 0; i < n; ++i) {
            if (chunk[i] == '\n')
                endLine();
            else if (line.size() <= MaxKeyLength)
                line += chunk[i];
        }
        at += n;
    }
    // A last line without '\n' is still pending here; after a proper ending this does nothing.
    endLine();
}

void FoldedCollocations::finish()
{
    // Sorted by (folded form, lemma), the folded forms made once for it.
    std::vector<std::pair<std::string, std::uint32_t>> keyed;
    keyed.reserve(m_starts.size());
    for (const std::uint32_t start : m_starts)
        keyed.emplace_back(fold(lemmaAt(start)), start);
    // The lemma breaks ties, which puts equal lemmas side by side for the loop below and gives
    // lemmas() its byte order.
    std::sort(keyed.begin(), keyed.end(), [this](const auto& a, const auto& b) {
        return a.first != b.first ? a.first < b.first : lemmaAt(a.second) < lemmaAt(b.second);
    });
    m_starts.clear();
    // A lemma listed in several index files was added once for each. One start is kept; the text
    // of the others stays in m_text unused.
    for (const auto& [folded, start] : keyed)
        if (m_starts.empty() || lemmaAt(m_starts.back()) != lemmaAt(start))
            m_starts.push_back(start);
    m_starts.shrink_to_fit();
    m_text.shrink_to_fit();
}

std::vector<std::string> FoldedCollocations::lemmas(std::string_view folded) const
{
    std::vector<std::string> found;
    // The starts are ordered by folded form first, so the matches form one run that begins at the
    // lower bound.
    auto it = std::lower_bound(
        m_starts.begin(), m_starts.end(), folded,
        [this](std::uint32_t start, std::string_view key) { return fold(lemmaAt(start)) < key; });
    for (; it != m_starts.end() && fold(lemmaAt(*it)) == folded; ++it)
        found.emplace_back(lemmaAt(*it));
    return found;
}

} // namespace definitions
