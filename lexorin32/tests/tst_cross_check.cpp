// Random queries of every mode: the engine's results must equal those of a
// deliberately naive scan over the same words, for a random fixture list (main
// and user dictionary) and for the real compiled main dictionary.
#include "NaiveReference.h"
#include "TempDirTest.h"

#include <lexorin32/Engine.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <random>
#include <sstream>

namespace {

using Words = std::vector<std::string>;

enum Mode
{
    Crosswords,
    Anagrams,
    Inwords
};

Words naiveSearch(const Words& words, Mode mode, const std::string& query)
{
    Words found;
    for (const auto& w : words) {
        const bool hit = mode == Crosswords ? naive::crosswords(query, w)
                         : mode == Anagrams ? naive::anagram(query, w)
                                            : naive::inword(query, w);
        if (hit)
            found.push_back(w);
    }
    return found;
}

Words engineSearch(lexorin32::Engine& engine, std::uint8_t dictionary, Mode mode,
                   const std::string& query)
{
    Words found;
    engine.start(dictionary);
    for (;;) {
        const std::string w = mode == Crosswords ? engine.searchCrosswords(query)
                              : mode == Anagrams ? engine.searchAnagrams(query)
                                                 : engine.searchInwords(query);
        if (w.empty() || found.size() > 1'000'000)
            return found;
        found.push_back(w);
    }
}

// Queries close to real ones: words with letters hidden or shuffled, plus
// random letters.
class QueryMaker
{
public:
    QueryMaker(const Words& words, unsigned seed) : m_words(words), m_random(seed) {}

    std::string make(Mode mode)
    {
        std::string q = pick();
        switch (mode) {
        case Crosswords:
            for (char& c : q)
                if (chance(0.6))
                    c = '?';
            if (chance(0.2))
                q[std::uniform_int_distribution<std::size_t>(0, q.size() - 1)(m_random)] =
                    randomLetter();
            break;
        case Anagrams:
            std::shuffle(q.begin(), q.end(), m_random);
            if (chance(0.3))
                q.back() = randomLetter();
            break;
        case Inwords:
            q.clear();
            for (int n = std::uniform_int_distribution<int>(1, 20)(m_random); n > 0; --n)
                q += randomLetter();
            break;
        }
        return q;
    }

private:
    std::string pick()
    {
        return m_words[std::uniform_int_distribution<std::size_t>(0, m_words.size() - 1)(m_random)];
    }
    bool chance(double p) { return std::bernoulli_distribution(p)(m_random); }
    char randomLetter()
    {
        // Common letters more often, as in real words.
        static const std::string letters = "EEEEAAAIIIOOONNRRSSTTLLCDGHMPUBFKVWYJQXZ";
        return letters[std::uniform_int_distribution<std::size_t>(0, letters.size() - 1)(m_random)];
    }

    const Words& m_words;
    std::mt19937 m_random;
};

Words randomWords(unsigned seed, std::size_t count, const std::string& alphabet)
{
    std::mt19937 random(seed);
    std::uniform_int_distribution<std::size_t> letter(0, alphabet.size() - 1), length(1, 12);
    Words words;
    for (std::size_t i = 0; i < count; ++i) {
        std::string w(length(random), 'A');
        for (char& c : w)
            c = alphabet[letter(random)];
        words.push_back(w);
    }
    words.push_back(std::string(32, 'E'));
    std::sort(words.begin(), words.end());
    words.erase(std::unique(words.begin(), words.end()), words.end());
    return words;
}

void crossCheck(lexorin32::Engine& engine, std::uint8_t dictionary, const Words& words,
                int queriesPerMode, unsigned seed)
{
    QueryMaker maker(words, seed);
    for (Mode mode : {Crosswords, Anagrams, Inwords})
        for (int i = 0; i < queriesPerMode; ++i) {
            const std::string q = maker.make(mode);
            ASSERT_EQ(engineSearch(engine, dictionary, mode, q), naiveSearch(words, mode, q))
                << "mode " << mode << " query " << q;
        }
}

// Sanitizer builds run many times slower: they check fewer queries.
#ifdef LEXORIN_SANITIZED
constexpr int QueryScale = 4, RealQueriesPerMode = 4;
#else
constexpr int QueryScale = 1, RealQueriesPerMode = 40;
#endif

} // namespace

class CrossCheck : public TempDirTest
{};

TEST_F(CrossCheck, FixtureDictionaries)
{
    // Few letters, so that every query has plenty of answers.
    const Words mainWords = randomWords(7, 4000, "AEINRST");
    const Words userWords = randomWords(8, 500, "AEILNOST");
    writeMainDic("Main.Dic", mainWords);
    std::ofstream("User.dic") << [&] {
        std::string text;
        for (const auto& w : userWords)
            text += w + "\n";
        return text;
    }();
    lexorin32::Engine engine;
    ASSERT_NE(engine.load(0, "Main.Dic"), 0);
    ASSERT_NE(engine.load(1, "User.dic"), 0);
    crossCheck(engine, 0, mainWords, 300 / QueryScale, 11);
    crossCheck(engine, 1, userWords, 100 / QueryScale, 12);
}

#ifdef LEXORIN_REAL_MAIN_DIC
TEST_F(CrossCheck, RealMainDictionary)
{
    lexorin32::Engine engine;
    ASSERT_NE(engine.load(0, LEXORIN_REAL_MAIN_DIC), 0);
    Words words;
    engine.start(0);
    for (std::string w = engine.nextWord(); !w.empty(); w = engine.nextWord())
        words.push_back(w);
    ASSERT_EQ(static_cast<std::int32_t>(words.size()), engine.countWords(0));

    // Every entry of the lists spelled in plain letters A-Z, of 1 to 32 letters, is
    // there, in capitals, of the single letters only A, I and O. (The folded
    // and multi-word entries, the scores and the flags are checked entry for
    // entry against the rules by the command line's tests.)
    Words expected;
    std::istringstream fileNames(LEXORIN_WORDLISTS);
    for (std::string fileName; std::getline(fileNames, fileName, ':');) {
        std::ifstream list(fileName);
        ASSERT_TRUE(list) << fileName;
        for (std::string line; std::getline(list, line);) {
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            if (line.empty() || line.size() > 32 ||
                !std::all_of(line.begin(), line.end(), [](char c) {
                    return std::isalpha(static_cast<unsigned char>(c)) && (c & 0x80) == 0;
                }))
                continue;
            for (char& c : line)
                c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            if (line.size() == 1 && line != "A" && line != "I" && line != "O")
                continue;
            expected.push_back(line);
        }
    }
    std::sort(expected.begin(), expected.end());
    expected.erase(std::unique(expected.begin(), expected.end()), expected.end());
    ASSERT_TRUE(std::includes(words.begin(), words.end(), expected.begin(), expected.end()));
    for (const char* single : {"B", "X", "Z"})
        EXPECT_FALSE(std::binary_search(words.begin(), words.end(), single)) << single;
    crossCheck(engine, 0, words, RealQueriesPerMode, 13);
}
#endif
