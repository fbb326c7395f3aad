// Lists the multi-word entries of WordNet that a crossword may hold, for the
// main dictionary's build: every collocation ("at_home") of the four index
// files whose tagged-sense count is above 0 in at least one of them, that is,
// one seen in real text. One a line, ascending, as WordNet spells it.
//
//   lexorin-wordnet-phrases WORDNET_DIR OUTPUT
//
// An index line is "lemma pos synset_cnt p_cnt [ptr_symbol...] sense_cnt
// tagsense_cnt synset_offset..."; lines that start with a blank are the licence.
#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fputs("usage: lexorin-wordnet-phrases WORDNET_DIR OUTPUT\n", stderr);
        return 2;
    }
    std::set<std::string> phrases;
    for (const char* part : {"noun", "verb", "adj", "adv"}) {
        const std::string name = std::string(argv[1]) + "/index." + part;
        std::ifstream in(name);
        if (!in) {
            std::fprintf(stderr, "lexorin-wordnet-phrases: cannot read %s\n", name.c_str());
            return 2;
        }
        for (std::string line; std::getline(in, line);) {
            if (line.empty() || line[0] == ' ')
                continue;
            std::istringstream fields(line);
            std::string lemma, pos, skip;
            std::size_t synsets = 0, pointers = 0, senses = 0, tagged = 0;
            fields >> lemma >> pos >> synsets >> pointers;
            for (std::size_t i = 0; i < pointers; ++i)
                fields >> skip;
            fields >> senses >> tagged;
            if (fields && tagged > 0 && lemma.find('_') != std::string::npos)
                phrases.insert(lemma);
        }
    }

    const std::string output = argv[2];
    std::ofstream out(output + ".new");
    for (const auto& phrase : phrases)
        out << phrase << '\n';
    out.close();
    if (!out || std::rename((output + ".new").c_str(), output.c_str()) != 0) {
        std::fprintf(stderr, "lexorin-wordnet-phrases: cannot write %s\n", output.c_str());
        return 2;
    }
    return 0;
}
