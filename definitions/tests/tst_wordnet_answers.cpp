// The reader against the installed WordNet database, checked with WordNet's own
// answers (its wn tool, `wn WORD -over`): the parts of speech, the lemmas the
// morphology finds, in WordNet's order, and their numbers of senses.
#include "DefinitionText.h"
#include "WordNet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using definitions::Meaning;
using definitions::WordNet;

struct Answer
{
    const char* word;
    // "pos lemma senses" for each part of speech and lemma, in order.
    std::vector<std::string> overview;
};

std::vector<std::string> overviewOf(const std::vector<Meaning>& meanings)
{
    std::vector<std::string> overview;
    for (const Meaning& m : meanings)
        overview.push_back(std::string(displayName(m.pos)) + " " + m.lemma + " " +
                           std::to_string(m.senses.size()));
    return overview;
}

WordNet& installed()
{
    static WordNet wordNet;
    if (!wordNet.installed())
        throw std::runtime_error("WordNet is not installed: run scripts/setup.sh");
    return wordNet;
}

class WordNetAnswers : public ::testing::TestWithParam<Answer>
{};

} // namespace

TEST_P(WordNetAnswers, SameLemmasAndSensesAsWordNet)
{
    EXPECT_EQ(overviewOf(installed().meanings(GetParam().word)), GetParam().overview);
}

INSTANTIATE_TEST_SUITE_P(
    Words, WordNetAnswers,
    ::testing::Values(
        // Detachment rules, in capitals as the lists hold words.
        Answer{"LISTENED", {"verb listen 3"}}, Answer{"BOXES", {"noun box 10", "verb box 3"}},
        Answer{"FAIRIES", {"noun fairy 2"}}, Answer{"handsful", {"noun handful 2"}},
        // Exception lists: irregular forms, and a form with two bases.
        Answer{"GEESE", {"noun goose 3"}}, Answer{"RAN", {"verb run 41"}},
        Answer{"WOMEN", {"noun woman 4"}},
        Answer{"axes", {"noun ax 1", "noun axis 6", "verb axe 2"}},
        // On the exception list as its own first base: no rule applies (not gp,
        // not verb fee); a form on two lines has the bases of both.
        Answer{"GPS", {"noun gps 1"}}, Answer{"FEED", {"noun feed 1", "verb feed 11"}},
        Answer{"OFFER", {"noun offer 3", "verb offer 13", "adjective off 5"}},
        // wn finds only one of the lines "aurar eyir" and "aurar eyrir", and no
        // eyir; both lines are read here.
        Answer{"AURAR", {"noun eyrir 1"}},
        // The word itself before its base forms.
        Answer{"COLOURS", {"noun colours 2", "noun colour 8", "verb colour 6"}},
        Answer{"GLASSES", {"noun glasses 1", "noun glass 7", "verb glass 5"}},
        Answer{"SITTING", {"noun sitting 4", "verb sit 10", "adjective sitting 2"}},
        // All four parts of speech, two lemmas from one exception line.
        Answer{"BETTER",
               {"noun better 4", "verb better 3", "adjective better 4", "adjective good 21",
                "adjective well 3", "adverb better 2", "adverb well 13"}},
        Answer{"QUICKLY", {"adverb quickly 3"}},
        // A part of the lemma "ice_cream" is a word of its own, and the lemma is
        // found with its blank.
        Answer{"ICE", {"noun ice 8", "verb ice 3"}},
        Answer{"CREAM", {"noun cream 3", "verb cream 5"}},
        Answer{"ice cream", {"noun ice cream 1"}},
        // Collocations as the dictionary stores them, without blanks and
        // punctuation; what wn gives for "at home", "follow suit", "Star of David".
        Answer{"ATHOME", {"noun at home 1", "adverb at home 2"}},
        Answer{"FOLLOWSUIT", {"verb follow suit 1"}},
        Answer{"STAROFDAVID", {"noun star of david 1"}},
        // A lemma of its own is found as such, not as the collocation.
        Answer{"ICECREAM", {"noun icecream 1"}},
        // No entry at all, and words that cannot be lemmas.
        Answer{"AMONG", {}}, Answer{"XQZV", {}}, Answer{"", {}}, Answer{"ice\ncream", {}},
        Answer{"ZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZ", {}}));

TEST(WordNetText, SensesAsWordNetGivesThem)
{
    const std::string text = definitions::fullText("GEESE", installed().meanings("GEESE"));
    EXPECT_EQ(text, "GEESE\n"
                    "  noun goose\n"
                    "    1. goose: web-footed long-necked typically gregarious migratory aquatic "
                    "birds usually larger and less aquatic than ducks\n"
                    "    2. fathead, goof, goofball, bozo, jackass, goose, cuckoo, twat, zany: a "
                    "man who is a stupid incompetent fool\n"
                    "    3. goose: flesh of a goose (domestic or wild)\n");
}

TEST(WordNetText, WordsWithoutTheirSyntacticMarkers)
{
    // data.adj writes "galore(ip)".
    EXPECT_EQ(definitions::fullText("galore", installed().meanings("galore")),
              "galore\n"
              "  adjective galore\n"
              "    1. galore: in great numbers; \"daffodils galore\"\n"
              "    2. abounding, galore: existing in abundance; \"abounding confidence\"; "
              "\"whiskey galore\"\n");
}

TEST(WordNetText, ShortTextNamesTheBaseFormAndCutsAfterThreeSenses)
{
    EXPECT_EQ(definitions::shortText("COLOURS", installed().meanings("COLOURS")),
              "noun\n"
              "1. a distinguishing emblem\n"
              "2. a flag that shows its nationality\n"
              "noun (colour)\n"
              "1. any material used for its color\n"
              "2. a race with skin pigmentation different from the white race (especially "
              "Blacks)\n"
              "3. (physics) the characteristic of quarks that determines their role in the "
              "strong interaction\n"
              "(5 more)\n"
              "verb (colour)\n"
              "1. modify or bias\n"
              "2. decorate with colors\n"
              "3. give a deceptive explanation or excuse for\n"
              "(3 more)");
    EXPECT_EQ(definitions::shortText("AMONG", installed().meanings("AMONG")), "");
}
