// Phrase answers in order: ranked by the weakest word's score, then fewer
// words, then the higher sum, then the text; or by text alone; and a limit
// keeps the first N of that order, which the search finds without keeping
// every answer.
#include "NaiveReference.h"

#include "phrases/PhraseAnagrams.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// The two vectors run in parallel: scores[i] belongs to words[i], so they must have the same
// length. The words are views, and the strings behind them must outlive this object.
struct Scored
{
    std::vector<std::string_view> words; // ascending
    std::vector<std::uint8_t> scores;
};

// Counts the phrase's letters into the query, which must start with zero counts. Only capitals A
// to Z are in range of the index. The cap on answers keeps its default; the test that needs one
// sets it afterwards.
lexorin32::PhraseQuery queryFor(const std::string& phrase, std::size_t maxWords,
                                std::size_t minLength, lexorin32::PhraseOrder order,
                                std::size_t limit)
{
    lexorin32::PhraseQuery query;
    for (char c : phrase)
        ++query.letters[static_cast<std::size_t>(c - 'A')];
    query.maxWords = maxWords;
    query.minLength = minLength;
    query.order = order;
    query.limit = limit;
    return query;
}

// The answers as lines, "WORD WORD;WEAKEST", in the order found; the search's
// outcome into `outcome`, else expected to be complete.
Lines answerLines(const lexorin32::PhraseQuery& query, const Scored& dictionary,
                  lexorin32::PhraseSearch* outcome = nullptr)
{
    lexorin32::PhraseAnswers answers;
    const auto found = lexorin32::findPhrases(query, dictionary.words, dictionary.scores, answers);
    // A caller that passes a pointer judges the outcome itself, as the cap test must, where a
    // search that ends early is expected. The answers are read out either way.
    if (outcome)
        *outcome = found;
    else
        EXPECT_EQ(found, lexorin32::PhraseSearch::Complete);
    Lines lines;
    std::vector<std::uint32_t> indexes;
    for (std::size_t i = 0; i < answers.size(); ++i) {
        // An answer holds positions in dictionary.words rather than text. The same vector serves
        // each answer, so wordsOf has to replace its contents; words left from the answer before
        // would show up in the line.
        answers.wordsOf(i, indexes);
        std::string line;
        for (std::uint32_t w : indexes)
            line += (line.empty() ? "" : " ") + std::string(dictionary.words[w]);
        // naiveLines builds the same form, and the tests compare whole lines, so a change here
        // must be made there too.
        lines.push_back(line + ";" + std::to_string(answers.weakestScore(i)));
    }
    return lines;
}

struct RankingCase
{
    const char* name;
    const char* phrase;
    std::size_t maxWords;
    lexorin32::PhraseOrder order;
    std::size_t limit;
    Lines expected;
};

std::ostream& operator<<(std::ostream& os, const RankingCase& c)
{
    return os << c.name;
}

// DIRTY 90, ROOM 90, MOOR 65, ROMO 65, DORMITORY 65, OMRO 60, DIRT 80,
// ROOMY 60, DRY 95, RIM 95, TOO 90.
const std::vector<std::string_view> dormWords = {
    "DIRT", "DIRTY", "DORMITORY", "DRY", "MOOR", "OMRO", "RIM", "ROMO", "ROOM", "ROOMY", "TOO"};
// In the order of dormWords, position by position: the fifth value, 65, is MOOR's.
const std::vector<std::uint8_t> dormScores = {80, 90, 65, 95, 65, 60, 95, 65, 90, 60, 90};

constexpr auto Ranked = lexorin32::PhraseOrder::Ranked;
constexpr auto Text = lexorin32::PhraseOrder::Text;
// As a limit it exceeds any possible number of answers, so nothing is cut.
constexpr std::size_t All = std::numeric_limits<std::size_t>::max();

// DIRTY ROOM and DRY RIM TOO both have a weakest score of 90; two words beat three, although the
// sums are 180 and 280. MOOR and ROMO tie at 65 with sums of 155, so the text decides. OMRO and
// ROOMY tie at 60, and the sum 150 puts DIRTY OMRO before DIRT ROOMY with 140.
const Lines dormRanked = {"DIRTY ROOM;90", "DRY RIM TOO;90", "DORMITORY;65", "DIRTY MOOR;65",
                          "DIRTY ROMO;65", "DIRTY OMRO;60",  "DIRT ROOMY;60"};

// DORMITORY has nine letters and the test asks for words of at least three, so no answer exceeds
// three words. Allowing 12 therefore changes how answers are sorted but not which ones are
// expected, and the wide cases can reuse the same lists.
const RankingCase rankingCases[] = {
    {"Ranked", "DORMITORY", 3, Ranked, All, dormRanked},
    {"RankedBestOne", "DORMITORY", 3, Ranked, 1, {"DIRTY ROOM;90"}},
    {"RankedBestFour", "DORMITORY", 3, Ranked, 4,
     Lines(dormRanked.begin(), dormRanked.begin() + 4)},
    // Twelve word slots do not fit one 64-bit key: sorted by comparing instead.
    {"RankedWide", "DORMITORY", 12, Ranked, All, dormRanked},
    {"RankedWideBestTwo", "DORMITORY", 12, Ranked, 2, {"DIRTY ROOM;90", "DRY RIM TOO;90"}},
    {"TwoWordsAtMost",
     "DORMITORY",
     2,
     Ranked,
     All,
     {"DIRTY ROOM;90", "DORMITORY;65", "DIRTY MOOR;65", "DIRTY ROMO;65", "DIRTY OMRO;60",
      "DIRT ROOMY;60"}},
    {"Text",
     "DORMITORY",
     3,
     Text,
     All,
     {"DIRT ROOMY;60", "DIRTY MOOR;65", "DIRTY OMRO;60", "DIRTY ROMO;65", "DIRTY ROOM;90",
      "DORMITORY;65", "DRY RIM TOO;90"}},
    {"TextFirstTwo", "DORMITORY", 3, Text, 2, {"DIRT ROOMY;60", "DIRTY MOOR;65"}},
    {"TextWide", "DORMITORY", 12, Text, 3, {"DIRT ROOMY;60", "DIRTY MOOR;65", "DIRTY OMRO;60"}},
    {"NoAnswer", "DORMITORYX", 3, Ranked, All, {}},
};

class PhraseRanking : public ::testing::TestWithParam<RankingCase>
{};

TEST_P(PhraseRanking, AnswersComeInOrder)
{
    const RankingCase& c = GetParam();
    const Scored dictionary{dormWords, dormScores};
    EXPECT_EQ(answerLines(queryFor(c.phrase, c.maxWords, 3, c.order, c.limit), dictionary),
              c.expected);
}

INSTANTIATE_TEST_SUITE_P(Phrases, PhraseRanking, ::testing::ValuesIn(rankingCases),
                         [](const auto& c) { return std::string(c.param.name); });

// The naive answers with their scores, in the order asked for.
Lines naiveLines(const std::vector<std::string>& words, const std::map<std::string, int>& score,
                 const std::string& phrase, std::size_t maxWords, std::size_t minLength,
                 lexorin32::PhraseOrder order)
{
    struct Answer
    {
        std::string text;
        // The weakest score starts at 100, the highest score these tests use, so the first word's
        // score replaces or equals it.
        int weakest = 100, count = 0, sum = 0;
    };
    std::vector<Answer> answers;
    for (const std::string& text : naive::phrases(words, phrase, maxWords, minLength)) {
        Answer a{text};
        std::istringstream in(text);
        // The answer's text is split at its spaces, and a repeated word counts each time in both
        // count and sum. score.at throws for a word the map lacks, so the map must cover the whole
        // word list.
        for (std::string w; in >> w; ++a.count) {
            a.weakest = std::min(a.weakest, score.at(w));
            a.sum += score.at(w);
        }
        answers.push_back(a);
    }
    // naive::phrases sorts the text; a stable sort by rank keeps that for ties.
    if (order == Ranked)
        std::stable_sort(answers.begin(), answers.end(), [](const Answer& a, const Answer& b) {
            if (a.weakest != b.weakest)
                return a.weakest > b.weakest;
            if (a.count != b.count)
                return a.count < b.count;
            // Equal sums make the answers equivalent here, which leaves them in text order through
            // the stable sort.
            return a.sum > b.sum;
        });
    Lines lines;
    for (const Answer& a : answers)
        lines.push_back(a.text + ";" + std::to_string(a.weakest));
    return lines;
}

// Random dictionaries of short words over a few letters, random scores: many
// answers with many ties, so that the best N are found while answers are
// being dropped.
TEST(PhraseRankingCrossCheck, MatchTheNaiveOrderForEveryLimit)
{
    // The seed is fixed and the generator's sequence is set by the standard, so each run tests the
    // same dictionaries. Plain remainders keep that true across libraries, whose distributions may
    // differ; n must not be zero.
    std::mt19937 random(20261231);
    const auto below = [&](std::size_t n) {
        return static_cast<std::size_t>(random() % static_cast<unsigned>(n));
    };
    const std::string letters = "AEINRST";
    // 50 stands twice and so comes up about twice as often as the others, which adds ties.
    const std::uint8_t scoreValues[] = {5, 20, 50, 50, 65, 80, 95, 100};
    std::size_t mostAnswers = 0;
    for (int round = 0; round < 12; ++round) {
        std::map<std::string, int> score;
        // Words have 2 to 5 letters. A word drawn again leaves the map and its first score
        // unchanged, so the loop runs until there are 250 different words.
        while (score.size() < 250) {
            std::string w(2 + below(4), 'A');
            for (char& c : w)
                c = letters[below(letters.size())];
            score.emplace(w, scoreValues[below(std::size(scoreValues))]);
        }
        std::vector<std::string> words;
        Scored dictionary;
        // The map yields its keys in ascending order, which gives the sorted words the search
        // needs and keeps each score at its word's position.
        for (const auto& [w, s] : score) {
            words.push_back(w);
            dictionary.scores.push_back(static_cast<std::uint8_t>(s));
        }
        // Taken only once `words` is full: growing it moves the strings, and views made earlier
        // could dangle.
        dictionary.words.assign(words.begin(), words.end());
        std::string phrase;
        // Joining whole words makes answers likely. The phrase reaches 12 to 16 letters and is
        // then cut to 10 or 11, so its last word may be broken and an answer isn't certain.
        while (phrase.size() < 12)
            phrase += words[below(words.size())];
        phrase.resize(10 + below(2));

        // With at least two letters a word, 11 letters hold five words at most. A maximum of 3 can
        // therefore leave answers out, while 12 cannot and takes the wide sorting path instead.
        for (const std::size_t maxWords : {std::size_t{3}, std::size_t{12}})
            for (const auto order : {Ranked, Text}) {
                // One full naive list serves all the limits, since a limited search must return
                // exactly its beginning.
                const Lines expected = naiveLines(words, score, phrase, maxWords, 2, order);
                mostAnswers = std::max(mostAnswers, expected.size());
                for (const std::size_t limit :
                     {All, std::size_t{1}, std::size_t{3}, std::size_t{17}, std::size_t{100}}) {
                    const Lines found =
                        answerLines(queryFor(phrase, maxWords, 2, order, limit), dictionary);
                    // The smaller of limit and size keeps the end iterator inside the list: 40
                    // answers with a limit of 100 give all 40.
                    const Lines first(expected.begin(),
                                      expected.begin() + static_cast<std::ptrdiff_t>(
                                                             std::min(limit, expected.size())));
                    ASSERT_EQ(found, first)
                        << phrase << " up to " << maxWords << " words, "
                        << (order == Ranked ? "ranked" : "by text") << ", limit " << limit;
                }
            }
    }
    // Enough answers that keeping only the best did drop some.
    EXPECT_GT(mostAnswers, 1000u);
}

// A cap on the answers kept, below the limit: ranked, the best of them;
// by text, some of them in order; said either way. A limit below the cap
// is met as without one.
TEST(PhraseRankingCrossCheck, ACapKeepsTheBestAndSaysSo)
{
    const std::vector<std::string> words(dormWords.begin(), dormWords.end());
    std::map<std::string, int> score;
    for (std::size_t i = 0; i < words.size(); ++i)
        score[words[i]] = dormScores[i];
    const Scored dictionary{dormWords, dormScores};
    for (const std::size_t maxWords : {std::size_t{3}, std::size_t{12}})
        for (const auto order : {Ranked, Text}) {
            const Lines all = naiveLines(words, score, "DORMITORY", maxWords, 3, order);
            // The caps below are chosen around this number: 1 and 3 drop answers, 7 just holds
            // them all, and 8 is never reached.
            ASSERT_EQ(all.size(), 7u);
            for (const std::size_t cap :
                 {std::size_t{1}, std::size_t{3}, std::size_t{7}, std::size_t{8}}) {
                lexorin32::PhraseQuery query = queryFor("DORMITORY", maxWords, 3, order, All);
                query.maxAnswers = cap;
                lexorin32::PhraseSearch outcome{};
                const Lines found = answerLines(query, dictionary, &outcome);
                const std::string what = std::string(order == Ranked ? "ranked" : "by text") +
                                         ", cap " + std::to_string(cap) + ", " +
                                         std::to_string(maxWords) + " words";
                // A cap equal to the number of answers still counts as Complete, because nothing
                // had to be dropped: 7 answers with a cap of 7 pass, with a cap of 3 they are too
                // many.
                EXPECT_EQ(outcome, cap < all.size() ? lexorin32::PhraseSearch::TooManyAnswers
                                                    : lexorin32::PhraseSearch::Complete)
                    << what;
                ASSERT_EQ(found.size(), std::min(cap, all.size())) << what;
                // Only the ranked order promises which answers survive the cap. By text, the kept
                // ones must be in order and real, so each whole line, score included, is looked up
                // in the full list.
                if (order == Ranked) {
                    EXPECT_EQ(found, Lines(all.begin(),
                                           all.begin() + static_cast<std::ptrdiff_t>(found.size())))
                        << what;
                } else {
                    EXPECT_TRUE(std::is_sorted(found.begin(), found.end())) << what;
                    for (const std::string& line : found)
                        EXPECT_NE(std::find(all.begin(), all.end(), line), all.end()) << what;
                }
                // The cap stays set beside the new limit. With a cap of 3 and seven answers the
                // search must now end as Complete, which answerLines checks when it gets no
                // outcome pointer. A cap of 1 is left out, as it cannot hold two answers.
                query.limit = 2;
                if (cap >= 2) {
                    EXPECT_EQ(answerLines(query, dictionary), Lines(all.begin(), all.begin() + 2))
                        << what << ", limit 2";
                }
            }
        }
}

} // namespace
