// Compiles the CMU pronouncing dictionary, as Debian's festlex-cmu ships it
// for Festival, into "Sounds.Dic" (lexorin32/src/wordplay/SoundsFile.h).
//
//   lexorin-cmu-sounds CMUDICT OUTPUT
//
// Each line of the source after its first is one entry:
//   ("word" pos (((k ae t) 1) ((s ax) 0)))
// syllables of phonemes, each syllable with its stress (1) or none (0). The
// stress goes onto the syllable's vowel; the word is folded to capitals. An
// entry given for several parts of speech alike is kept once.
#include "wordplay/SoundsFile.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

// The phoneme's number, or -1.
int phonemeOf(std::string_view name)
{
    const auto at = std::find(lexorin32::Phonemes.begin(), lexorin32::Phonemes.end(), name);
    return at == lexorin32::Phonemes.end() ? -1
                                           : static_cast<int>(at - lexorin32::Phonemes.begin());
}

// One line read into a pronunciation; false when it is not an entry.
bool entry(const std::string& line, lexorin32::Pronunciation& p)
{
    const auto open = line.find('"'), close = line.find('"', open + 1);
    if (open != 1 || line[0] != '(' || close == std::string::npos || close == open + 1)
        return false;
    p.word.clear();
    p.sounds.clear();
    for (std::size_t i = open + 1; i < close; ++i) {
        const char c = line[i];
        if (c >= 'a' && c <= 'z')
            p.word += static_cast<char>(c - 'a' + 'A');
        else if (c >= 'A' && c <= 'Z')
            p.word += c;
        else
            return false;
    }
    // Past the part of speech: the syllables, at depth 3 a syllable and at
    // depth 4 its phonemes, then its stress.
    const auto syllables = line.find("(((", close);
    if (syllables == std::string::npos)
        return false;
    int depth = 1;
    std::size_t syllableStart = 0;
    std::string token;
    for (std::size_t i = syllables; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '(' || c == ')' || c == ' ') {
            if (!token.empty()) {
                if (depth == 4) {
                    const int phoneme = phonemeOf(token);
                    if (phoneme < 0)
                        return false;
                    p.sounds.push_back(static_cast<std::uint8_t>(phoneme));
                } else if (depth == 3 && token == "1") {
                    for (std::size_t s = syllableStart; s < p.sounds.size(); ++s)
                        if (p.sounds[s] < lexorin32::VowelCount)
                            p.sounds[s] |= lexorin32::Stressed;
                } else if (depth != 3 || token != "0") {
                    return false;
                }
                token.clear();
            }
            if (c == '(' && ++depth == 3)
                syllableStart = p.sounds.size();
            if (c == ')' && --depth == 0)
                break;
        } else {
            token += c;
        }
    }
    return depth == 0 && !p.word.empty() && p.word.size() <= 32 && !p.sounds.empty() &&
           p.sounds.size() <= lexorin32::MostSounds;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fputs("usage: lexorin-cmu-sounds CMUDICT OUTPUT\n", stderr);
        return 2;
    }
    std::ifstream in(argv[1]);
    if (!in) {
        std::fprintf(stderr, "lexorin-cmu-sounds: cannot read %s\n", argv[1]);
        return 1;
    }
    std::vector<lexorin32::Pronunciation> all;
    std::string line;
    std::getline(in, line); // the lexicon's name
    for (std::size_t number = 2; std::getline(in, line); ++number) {
        if (line.empty())
            continue;
        lexorin32::Pronunciation p;
        if (!entry(line, p)) {
            std::fprintf(stderr, "lexorin-cmu-sounds: %s:%zu: not an entry: %s\n", argv[1], number,
                         line.c_str());
            return 1;
        }
        all.push_back(std::move(p));
    }
    const std::vector<unsigned char> bytes = lexorin32::encodeSounds(std::move(all));
    const std::string output = argv[2], partial = output + ".new";
    std::ofstream out(partial, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out || std::rename(partial.c_str(), output.c_str()) != 0) {
        std::fprintf(stderr, "lexorin-cmu-sounds: cannot write %s\n", output.c_str());
        return 1;
    }
    return 0;
}
