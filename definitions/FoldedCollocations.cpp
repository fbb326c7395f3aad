#include "FoldedCollocations.h"

#include "SortedLines.h"

#include <algorithm>
#include <array>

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
    std::string folded = fold(lemma);
    if (!folded.empty())
        m_lemmas.emplace_back(std::move(folded), std::string(lemma));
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
        for (std::size_t i = 0; i < n; ++i) {
            if (chunk[i] == '\n')
                endLine();
            else if (line.size() <= MaxKeyLength)
                line += chunk[i];
        }
        at += n;
    }
    endLine();
}

void FoldedCollocations::finish()
{
    std::sort(m_lemmas.begin(), m_lemmas.end());
    m_lemmas.erase(std::unique(m_lemmas.begin(), m_lemmas.end()), m_lemmas.end());
    m_lemmas.shrink_to_fit();
}

std::vector<std::string> FoldedCollocations::lemmas(std::string_view folded) const
{
    std::vector<std::string> found;
    auto it = std::lower_bound(m_lemmas.begin(), m_lemmas.end(), folded,
                               [](const auto& entry, std::string_view key) {
                                   return std::string_view(entry.first) < key;
                               });
    for (; it != m_lemmas.end() && it->first == folded; ++it)
        found.push_back(it->second);
    return found;
}

} // namespace definitions
