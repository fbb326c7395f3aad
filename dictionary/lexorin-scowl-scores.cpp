// Scores the entries of word lists by how common SCOWL rates them, for the
// main dictionary's build: writes "ENTRY;SCORE" for every entry the lists spell
// (folded to capitals A-Z), ascending. An entry scores 100 minus the smallest
// size (10 common ... 95 obscure) of any SCOWL list that spells it, lines with
// an apostrophe aside; one that no list spells scores 5, as rare as it gets.
// The two lists of hacker jargon and roman numerals say nothing of commonness
// and are left out.
//
//   lexorin-scowl-scores SCOWL_DIR OUTPUT WORDLIST...
#include "query/LetterFolding.h"

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <unordered_map>

namespace {

constexpr int UnknownScore = 5;

// The size a SCOWL file name ends in ("american-words.35"), or 0.
int sizeOf(const std::string& fileName)
{
    const std::size_t dot = fileName.rfind('.');
    if (dot == std::string::npos)
        return 0;
    int size = 0;
    const char* end = fileName.data() + fileName.size();
    const auto [at, error] = std::from_chars(fileName.data() + dot + 1, end, size);
    return error == std::errc() && at == end ? size : 0;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 4) {
        std::fputs("usage: lexorin-scowl-scores SCOWL_DIR OUTPUT WORDLIST...\n", stderr);
        return 2;
    }
    using lexorin32::Folding;
    std::unordered_map<std::string, int> smallestSize;
    std::size_t files = 0;
    for (const auto& file : std::filesystem::directory_iterator(argv[1])) {
        const std::string name = file.path().filename().string();
        const int size = sizeOf(name);
        if (size == 0 || name.rfind("special-", 0) == 0)
            continue;
        ++files;
        std::ifstream in(file.path());
        for (std::string line; std::getline(in, line);) {
            if (line.find('\'') != std::string::npos)
                continue;
            if (const auto entry = lexorin32::foldLetters(line, Folding::BaseLetters)) {
                const auto [it, added] = smallestSize.try_emplace(*entry, size);
                if (!added && size < it->second)
                    it->second = size;
            }
        }
    }
    if (files == 0) {
        std::fprintf(stderr, "lexorin-scowl-scores: no SCOWL list in %s\n", argv[1]);
        return 2;
    }

    std::map<std::string, int> scores;
    for (int i = 3; i < argc; ++i) {
        std::ifstream in(argv[i]);
        if (!in) {
            std::fprintf(stderr, "lexorin-scowl-scores: cannot read %s\n", argv[i]);
            return 2;
        }
        for (std::string line; std::getline(in, line);) {
            const auto entry = lexorin32::foldLetters(line, Folding::BaseLetters);
            if (!entry || entry->empty())
                continue;
            const auto it = smallestSize.find(*entry);
            scores[*entry] = it == smallestSize.end() ? UnknownScore : 100 - it->second;
        }
    }

    const std::string output = argv[2];
    std::ofstream out(output + ".new");
    for (const auto& [entry, score] : scores)
        out << entry << ';' << score << '\n';
    out.close();
    if (!out || std::rename((output + ".new").c_str(), output.c_str()) != 0) {
        std::fprintf(stderr, "lexorin-scowl-scores: cannot write %s\n", output.c_str());
        return 2;
    }
    return 0;
}
