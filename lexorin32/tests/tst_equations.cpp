// The equations of `solve`: the solver against the plain reference
// (EquationReference.h) on a table that uses every item and constraint, all
// answers and the best few, with and without the variables; its limits of
// time and memory; and the parser's refusals, each naming where and what it
// expected.
#include "EquationReference.h"

#include "wordplay/EquationParser.h"
#include "wordplay/EquationSolver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace {

// Short words, so that the reference's every run of every word stays few.
const std::vector<naive::ScoredWord>& dictionary()
{
    static const std::vector<naive::ScoredWord> words = [] {
        std::vector<naive::ScoredWord> w = {
            {"A", 90},   {"AN", 80},   {"ANT", 70},  {"AT", 90},    {"ATE", 60},  {"EAT", 85},
            {"TEA", 80}, {"TAN", 70},  {"NAT", 40},  {"TA", 20},    {"ART", 70},  {"RAT", 65},
            {"TAR", 55}, {"STAR", 60}, {"RATS", 50}, {"TSAR", 30},  {"ON", 90},   {"NO", 95},
            {"TO", 95},  {"IN", 95},   {"IT", 90},   {"NOT", 85},   {"TON", 60},  {"TEN", 80},
            {"NET", 70}, {"NOON", 35}, {"TOOT", 30}, {"LEVEL", 50}, {"SAKE", 35}, {"SALE", 60},
            {"KIT", 40}, {"LIT", 60},  {"KIN", 30},  {"LIN", 20},   {"LAX", 25},  {"LOX", 15},
            {"SAT", 75}, {"ONTO", 65}, {"INTO", 70}, {"STOAT", 20}, {"SEAT", 60}, {"SLAT", 30},
        };
        std::sort(w.begin(), w.end(), [](const auto& a, const auto& b) { return a.word < b.word; });
        return w;
    }();
    return words;
}

// Some hundreds of words of two to six letters, so that many share a start
// or an end: enough for the solver's look-ups by the start and by the end,
// its passes over the better-scoring entries first, and its words that fit
// a pattern alone to come into play.
const std::vector<naive::ScoredWord>& crowdedDictionary()
{
    static const std::vector<naive::ScoredWord> words = [] {
        std::mt19937 random(29);
        std::set<std::string> texts;
        while (texts.size() < 700) {
            std::string w(2 + random() % 5, 'A');
            for (char& c : w)
                c = "AEINST"[random() % 6];
            texts.insert(w);
        }
        // Long words that share more letters than the look-ups' keys hold.
        for (const char* t : {"NATINSTAINSEAT", "SATINSTAINSEAT", "ATINSTAINSEATS",
                              "ATINSTAINSEATE", "ETINSTAINSEAT"})
            texts.insert(t);
        std::vector<naive::ScoredWord> w;
        for (const std::string& t : texts)
            w.push_back({t, random() % 10 == 0 ? 90 : random() % 3 == 0 ? 70 : 30});
        return w;
    }();
    return words;
}

// The same words, all scoring alike: the text alone ranks the answers.
const std::vector<naive::ScoredWord>& evenDictionary()
{
    static const std::vector<naive::ScoredWord> words = [] {
        auto w = crowdedDictionary();
        for (naive::ScoredWord& s : w)
            s.score = 50;
        return w;
    }();
    return words;
}

std::vector<lexorin32::ScoredEntry> entriesOf(const std::vector<naive::ScoredWord>& words)
{
    std::vector<lexorin32::ScoredEntry> e;
    for (const naive::ScoredWord& w : words)
        e.push_back({w.word, static_cast<std::uint8_t>(w.score)});
    return e;
}

lexorin32::Equations parsed(const std::string& text)
{
    auto p = lexorin32::parseEquations(text);
    if (const auto* e = std::get_if<lexorin32::QueryError>(&p)) {
        ADD_FAILURE() << text << " refused at " << e->position << ": " << e->reason;
        return {};
    }
    return std::get<lexorin32::Equations>(p);
}

struct Solved
{
    lexorin32::SolveOutcome outcome;
    std::vector<std::string> lines;
};

Solved
solve(const std::string& text, std::size_t limit, bool variables,
      const std::vector<naive::ScoredWord>& words = dictionary(),
      std::size_t memory = std::size_t{64} << 20,
      std::chrono::steady_clock::time_point deadline = std::chrono::steady_clock::time_point::max())
{
    const auto all = entriesOf(words);
    lexorin32::SolveLimits limits;
    limits.limit = limit;
    limits.variables = variables;
    limits.memory = memory;
    limits.deadline = deadline;
    lexorin32::RankedAnswers answers(limit);
    Solved s{lexorin32::solveEquations(parsed(text), all, limits, answers), {}};
    for (const auto& a : answers.take())
        s.lines.push_back(a.entries + (a.variables.empty() ? "" : " " + a.variables));
    return s;
}

struct Case
{
    const char* equations;
    bool answered = true; // the reference finds some answer
};

// Each item and constraint, alone and together.
const Case cases[] = {
    {"l*x"},                                 // letters, a star
    {"s.t"},                                 // any letter
    {"@#@"},                                 // vowels, consonants
    {"[st]*[^aeiou]"},                       // sets, negated
    {"[a-c]*"},                              // a range
    {"[!st]o*"},                             // negated with '!'
    {"/tea"},                                // an arrangement
    {"/t.."},                                // with blanks
    {"A/ta;|A|=1"},                          // a variable beside an arrangement
    {"AB;BA"},                               // runs swapped
    {"AB;BA;|A|=2;|B|=1;!=AB"},              // lengths, differing
    {"A~A"},                                 // a run and its reversal
    {"A.~A"},                                // around one letter
    {"ABA"},                                 // one run twice
    {"~AB;AB;|AB|=4"},                       // a sum of lengths
    {"AkB;AlB"},                             // two words one letter apart
    {"A@B;A#B;!=AB;B=(a*)"},                 // a run's own pattern
    {"A;A=(/tea)"},                          // an arrangement as its own pattern
    {"A*;*A;|A|>=2;|A|<=3"},                 // start and end alike
    {"A*B;B*A;!=AB"},                        // stars between runs
    {"AB;CD;AC;BD;|A|=1;|B|=1;|C|=1;|D|=1"}, // a square of two-letter words
    {"A*BC;CB*A;|ABC|<=5"},                  // runs read both ways round
    {"*ta*"},                                // a run of letters anywhere
    {"*A*;~A;|A|=3"},                        // a run anywhere, reversed a word
    {"*t*n*;A*;|A|=2"},                      // runs of letters one after another
    {"A*;~A*;|A|>=2"},                       // a bound reversed run starts a word
    {"~A*;A;|A|>=3"},                        // a reversed run first
    {"qzA", false},                          // no entry
    {"AB;|A|=3;|B|=3", false},               // no entry that long
    {"AB;BA;!=AB;|A|=1;|B|=1;A=(z)", false}, // no run the pattern allows
};

} // namespace

namespace {

void expectAgreement(std::span<const Case> table, const std::vector<naive::ScoredWord>& words)
{
    for (const Case& c : table) {
        for (const bool variables : {false, true}) {
            const auto expected = naive::EquationReference::answers(c.equations, words, variables);
            EXPECT_EQ(!expected.empty(), c.answered) << c.equations;
            const Solved all = solve(c.equations, 0, variables, words);
            EXPECT_EQ(all.outcome, lexorin32::SolveOutcome::Complete) << c.equations;
            EXPECT_EQ(all.lines, expected) << c.equations << (variables ? " with variables" : "");
            // The best few, found by a search that leaves out what cannot rank.
            for (const std::ptrdiff_t best : {1, 2, 3, 7}) {
                const Solved few =
                    solve(c.equations, static_cast<std::size_t>(best), variables, words);
                const std::vector<std::string> first(
                    expected.begin(), expected.begin() + std::min(best, std::ssize(expected)));
                EXPECT_EQ(few.lines, first) << c.equations << " --limit " << best;
            }
        }
    }
}

} // namespace

TEST(Equations, SolverFindsWhatEveryAssignmentOfTheVariablesFinds)
{
    expectAgreement(cases, dictionary());
}

TEST(Equations, SolverAgreesWhereItsLookUpsAndPassesComeIntoPlay)
{
    // Lengths fixed, so that the reference tries few runs.
    const Case crowded[] = {
        {"A*;*A;|A|=2"},         // a bound run looked up at the end
        {"AB;BA;|A|=2;|B|=2"},   // and at the start, of one length
        {"~A*;A*;|A|=3"},        // a reversed run at the start
        {"*~A;A*;|A|=2"},        // and at the end
        {"A*B;B*A;|A|=1;|B|=2"}, // both ends bound at once
        {"s*A;|A|=3"},           // the words a pattern fits alone
        {"*ne;Ae*;|A|=1"},       // likewise, with an end of its own
        {"A@B;A#B;|A|=2;|B|=2"}, // sets between bound runs
        {"sss*A;A;|A|=2"},       // a start few words have
        {"A*;*A;|A|=13"},        // runs longer than the look-ups' keys
    };
    expectAgreement(crowded, crowdedDictionary());
    expectAgreement(crowded, evenDictionary());
}

TEST(Equations, LimitsEndTheSearchWithTheAnswersFoundSoFar)
{
    // A deadline already passed: nothing is proved, and what was found stays.
    const Solved late = solve("AB", 0, false, dictionary(), std::size_t{64} << 20,
                              std::chrono::steady_clock::now() - std::chrono::seconds(1));
    EXPECT_EQ(late.outcome, lexorin32::SolveOutcome::OutOfTime);
    const auto expected = naive::EquationReference::answers("AB", dictionary(), false);
    for (const std::string& line : late.lines)
        EXPECT_NE(std::find(expected.begin(), expected.end(), line), expected.end()) << line;

    // Room for a few answers only: the search stops once they fill it.
    const Solved cramped = solve("AB", 0, true, dictionary(), 1024);
    EXPECT_EQ(cramped.outcome, lexorin32::SolveOutcome::OutOfMemory);
    EXPECT_FALSE(cramped.lines.empty());
    EXPECT_LT(cramped.lines.size(),
              naive::EquationReference::answers("AB", dictionary(), true).size());
}

TEST(Equations, MalformedEquationsSayWhereAndWhatWasExpected)
{
    struct Refusal
    {
        const char* equations;
        std::size_t position;
        const char* expected;
    };
    const Refusal refusals[] = {
        {"", 1, "expected an equation: a pattern or a constraint"},
        {"  ; ", 1, "expected an equation: a pattern or a constraint"},
        {"|A|=3", 1, "expected a pattern: constraints alone spell no entry"},
        {"AB;c1", 5,
         "expected a pattern item: a small letter, '.', '*', '@', '#', '[', '/', "
         "'~' or a variable A-Z, not '1'"},
        {"AB;~", 5, "expected a variable A-Z after '~', not the end"},
        {"A~b", 3, "expected a variable A-Z after '~', not 'b'"},
        {"a/;b", 3, "expected small letters or '.' to arrange after '/', not ';'"},
        {"a[bc", 5, "expected ']' to close the set at position 2, not the end"},
        {"a[]", 3, "expected a letter in the set, not ']'"},
        {"[c-a]", 4, "expected a range that runs forwards, not C-A"},
        {"[^a-z]", 1, "expected a set that allows some letter"},
        {"[a1]", 3, "expected a letter or ']' in the set, not '1'"},
        {"AB;|A|", 7, "expected '=', '>=' or '<=', not the end"},
        {"AB;|A|=", 8, "expected a number, not the end"},
        {"AB;|A|=1000", 8, "expected a number from 0 to 999"},
        {"AB;|A=2", 6, "expected '|' after the variables, not '='"},
        {"AB;||=2", 5, "expected a variable A-Z, not '|'"},
        {"AB;|AA|=2", 6, "expected each variable once, not A again"},
        {"AB;|A|=2x", 9, "expected ';' or the end after the constraint, not 'x'"},
        {"AB;!=A", 7, "expected two or more variables A-Z, not the end"},
        {"AB;A=b", 6, "expected '(' after 'A=', not 'b'"},
        {"AB;A=(b", 8, "expected ')' to close the '(' at position 6, not the end"},
        {"AB;A=(bC)", 8, "expected no variable inside V=(...), but a variable"},
        {"AB;A=()", 7,
         "expected a pattern item: a small letter, '.', '*', '@', '#', '[', '/', "
         "'~' or a variable A-Z, not ')'"},
        {"AB;|C|=2", 4, "expected variable C of this constraint in some pattern"},
        {"AB;!=AC", 4, "expected variable C of this constraint in some pattern"},
        {"a b", 2,
         "expected a pattern item: a small letter, '.', '*', '@', '#', '[', '/', "
         "'~' or a variable A-Z, not a space"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefg", 33, "expected a pattern of at most 32 letters"},
        // Positions count characters as typed, not bytes.
        {"éA;\xC3\xB0", 4,
         "expected a pattern item: a small letter, '.', '*', '@', '#', '[', "
         "'/', '~' or a variable A-Z, not '\xC3\xB0'"},
    };
    for (const Refusal& r : refusals) {
        const auto p = lexorin32::parseEquations(r.equations);
        const auto* e = std::get_if<lexorin32::QueryError>(&p);
        ASSERT_NE(e, nullptr) << r.equations;
        EXPECT_EQ(e->position, r.position) << r.equations;
        EXPECT_EQ(e->reason, r.expected) << r.equations;
    }
}

TEST(Equations, AccentedLettersCountAsTheLettersTheyFoldTo)
{
    const auto p = parsed("éA;[éa]B;/ßa");
    ASSERT_EQ(p.patterns.size(), 3u);
    EXPECT_EQ(p.patterns[0].items[0].letters, 1u << ('E' - 'A'));
    EXPECT_EQ(p.patterns[1].items[0].letters, 1u << ('E' - 'A') | 1u << 0);
    EXPECT_EQ(p.patterns[2].anagrams[0].counts['S' - 'A'], 2);
    EXPECT_EQ(p.patterns[2].anagrams[0].length, 3);
    const auto german = lexorin32::parseEquations("äA", lexorin32::Folding::German);
    ASSERT_TRUE(std::holds_alternative<lexorin32::Equations>(german));
    EXPECT_EQ(std::get<lexorin32::Equations>(german).patterns[0].items.size(), 3u); // A, E, A
}
