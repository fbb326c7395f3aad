// The equations of `solve` solved as plainly as possible, the reference the
// solver is checked against (its tests and its fuzz target): the text is read
// on its own terms, every variable takes in turn every run of letters that
// stands anywhere in a dictionary word (or such a run reversed), and each
// pattern, once its variables all have runs, is written out as a regular
// expression and tried on every word. Slow, so for small dictionaries only.
#pragma once

#include <algorithm>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace naive {

// A dictionary entry. The expressions are built for capitals, so a word in small letters would not
// match.
struct ScoredWord
{
    std::string word; // capitals
    int score = 50;
};

// Solves in three steps: read() sorts the text into patterns and constraints, assign() gives the
// variables runs one after another and calls record() for each full assignment that holds, and
// ranked() turns the finds into lines. An object lives only within one call of answers(), which
// lets it keep a reference to the caller's words and pointers into them.
class EquationReference
{
public:
    // Every answer line of `equations` (ASCII only) over `words`: the entries
    // separated by blanks, then " A=.. B=.." when `variables`; best first,
    // each line once. Empty when the text is no valid set of equations.
    static std::vector<std::string> answers(const std::string& equations,
                                            const std::vector<ScoredWord>& words, bool variables)
    {
        EquationReference r(words);
        if (!r.read(equations))
            return {};
        // Without variables this goes straight to record(), with nothing to assign.
        r.assign(0);
        return r.ranked(variables);
    }

private:
    // Either `variable` is set or `regex` is. A regex of one character is a plain letter, which
    // literal() and spelled() rely on: any other kind of token must be written with more
    // characters, as "[A-Z]" is.
    struct Token
    {
        std::string regex; // for anything but a variable
        char variable = 0; // 'A'-'Z'
        bool reversed = false;
    };
    using Tokens = std::vector<Token>;

    explicit EquationReference(const std::vector<ScoredWord>& words) : m_words(words)
    {
        // For CAT these are C, CA, CAT, A, AT and T, and reversed also AC, TAC and TA. The
        // reversed ones are needed for '~': for ~A to spell CAT, A must be TAC.
        for (const ScoredWord& w : words)
            for (std::size_t i = 0; i < w.word.size(); ++i)
                for (std::size_t n = 1; i + n <= w.word.size(); ++n) {
                    std::string run = w.word.substr(i, n);
                    m_runs.insert(run);
                    std::reverse(run.begin(), run.end());
                    m_runs.insert(run);
                }
    }

    static std::string trimmed(const std::string& s)
    {
        const auto first = s.find_first_not_of(" \t");
        if (first == std::string::npos)
            return "";
        return s.substr(first, s.find_last_not_of(" \t") - first + 1);
    }

    // The distinct orders of `letters` ('.' a blank), as one alternation.
    static std::string arrangements(std::string letters)
    {
        // next_permutation() ends at the last order, so it must start from the first, the sorted
        // one. Equal letters are not swapped among themselves: AAB gives AAB, ABA and BAA. For
        // "A." the result is (?:[A-Z]A|A[A-Z]). The number of orders grows as a factorial.
        std::sort(letters.begin(), letters.end());
        std::string alternatives;
        do {
            alternatives += alternatives.empty() ? "(?:" : "|";
            for (char c : letters)
                alternatives += c == '.' ? std::string("[A-Z]") : std::string(1, c);
        } while (std::next_permutation(letters.begin(), letters.end()));
        return alternatives + ")";
    }

    // Appends the tokens of `text` to `out`: small letters stand for themselves, capitals for
    // variables. False when the text is not valid, and `out` may then hold the tokens before the
    // fault.
    static bool tokens(const std::string& text, Tokens& out, bool variablesAllowed)
    {
        for (std::size_t i = 0; i < text.size(); ++i) {
            const char c = text[i];
            if (c >= 'a' && c <= 'z')
                out.push_back({std::string(1, static_cast<char>(c - 'a' + 'A'))});
            else if (c == '.')
                out.push_back({"[A-Z]"});
            else if (c == '@')
                out.push_back({"[AEIOU]"});
            else if (c == '#')
                out.push_back({"[B-DF-HJ-NP-TV-Z]"});
            else if (c == '*')
                out.push_back({"[A-Z]*"});
            else if (c == '[') {
                const auto close = text.find(']', i);
                if (close == std::string::npos)
                    return false;
                // Rewritten for capitals, with '!' as another sign for '^': "[!a-c]" becomes
                // "[^A-C]".
                std::string set = "[";
                for (std::size_t j = i + 1; j < close; ++j) {
                    const char s = text[j];
                    if (j == i + 1 && (s == '^' || s == '!'))
                        set += '^';
                    else
                        set += static_cast<char>(std::toupper(static_cast<unsigned char>(s)));
                }
                out.push_back({set + "]"});
                i = close;
            } else if (c == '/') {
                std::string letters;
                // Leaves i on the last letter taken, so that the outer loop steps to what follows.
                // toupper() leaves '.' as it is.
                while (i + 1 < text.size() &&
                       ((text[i + 1] >= 'a' && text[i + 1] <= 'z') || text[i + 1] == '.'))
                    letters +=
                        static_cast<char>(std::toupper(static_cast<unsigned char>(text[++i])));
                if (letters.empty())
                    return false;
                out.push_back({arrangements(letters)});
            } else if (variablesAllowed && c >= 'A' && c <= 'Z') {
                out.push_back({"", c});
            } else if (variablesAllowed && c == '~' && i + 1 < text.size() && text[i + 1] >= 'A' &&
                       text[i + 1] <= 'Z') {
                out.push_back({"", text[++i], true});
            } else {
                // A constraint with a slip in it ends here as well: "|A|<5" fits none of the
                // shapes in read(), is taken for a pattern and fails at '|'.
                return false;
            }
        }
        // No tokens is an error too, which refuses "A=()".
        return !out.empty();
    }

    bool read(const std::string& equations)
    {
        static const std::regex length(R"(\|([A-Z]+)\|(=|>=|<=)([0-9]+))");
        static const std::regex distinct(R"(!=([A-Z]+))");
        static const std::regex own(R"(([A-Z])=\((.*)\))");
        std::size_t from = 0;
        for (;;) {
            const auto semicolon = equations.find(';', from);
            // Without a further semicolon the length is huge and substr() cuts it to the rest of
            // the text.
            const std::string e = trimmed(equations.substr(from, semicolon - from));
            std::smatch m;
            // Empty parts are skipped, so a semicolon at the end does no harm.
            if (e.empty()) {
            } else if (std::regex_match(e, m, length)) {
                m_lengths.push_back({m[1], m[2], std::stoi(m[3])});
            } else if (std::regex_match(e, m, distinct)) {
                m_distinct.push_back(m[1]);
            } else if (std::regex_match(e, m, own)) {
                Tokens t;
                if (!tokens(m[2], t, false))
                    return false;
                // Compiled once, as it holds no variables; for the same reason the empty map is
                // never looked into.
                m_own.push_back({m.str(1)[0], std::regex(regexOf(t, {}))});
            } else {
                Tokens t;
                if (!tokens(e, t, true))
                    return false;
                m_patterns.push_back(t);
                // Only variables of patterns are given runs. A constraint naming some other
                // variable is never known() and so has no effect.
                for (const Token& token : t)
                    if (token.variable && m_names.find(token.variable) == std::string::npos)
                        m_names += token.variable;
            }
            if (semicolon == std::string::npos)
                break;
            from = semicolon + 1;
        }
        std::sort(m_names.begin(), m_names.end());
        // Constraints alone are not a valid set of equations.
        return !m_patterns.empty();
    }

    // Every variable in `t` must have a value, or at() throws. Runs consist of letters from the
    // words, so they go in without escaping.
    std::string regexOf(const Tokens& t, const std::map<char, std::string>& values) const
    {
        std::string re;
        for (const Token& token : t) {
            if (!token.variable) {
                re += token.regex;
                continue;
            }
            std::string v = values.at(token.variable);
            if (token.reversed)
                std::reverse(v.begin(), v.end());
            re += v;
        }
        return re;
    }

    bool known(const std::string& names) const
    {
        return std::all_of(names.begin(), names.end(),
                           [&](char v) { return m_values.count(v) != 0; });
    }

    static std::string namesOf(const Tokens& t)
    {
        std::string names;
        for (const Token& token : t)
            if (token.variable)
                names += token.variable;
        return names;
    }

    // Whether every constraint and pattern with v in it whose variables all
    // have runs holds.
    bool consistent(char v) const
    {
        // Checking only what contains v is enough: the rest was checked when its own last variable
        // got a run, or still waits for one. With A and B assigned in that order, |AB|>=5 is
        // tested once B is set; A=IN and B=TO then give 4 and fail.
        const auto concerns = [&](const std::string& names) {
            return names.find(v) != std::string::npos && known(names);
        };
        for (const auto& [names, relation, value] : m_lengths) {
            if (!concerns(names))
                continue;
            int sum = 0;
            // A name written twice counts twice: |AA| is double the length of A.
            for (char name : names)
                sum += static_cast<int>(m_values.at(name).size());
            if ((relation == "=" && sum != value) || (relation == ">=" && sum < value) ||
                (relation == "<=" && sum > value))
                return false;
        }
        for (const std::string& names : m_distinct) {
            if (!concerns(names))
                continue;
            std::set<std::string> runs;
            for (char name : names)
                runs.insert(m_values.at(name));
            // Equal runs fall together in the set, so A=IN and B=IN leave one run for two names.
            if (runs.size() != names.size())
                return false;
        }
        for (const auto& [name, re] : m_own)
            if (name == v && !std::regex_match(m_values.at(v), re))
                return false;
        // A pattern that no word fits rules out the assignment early. Patterns without variables
        // are not tried here; if no word fits one, record() finds no choice for it.
        for (const Tokens& t : m_patterns)
            if (concerns(namesOf(t)) && spelled(t).empty())
                return false;
        return true;
    }

    // The letters the tokens spell for sure from the start (from the end).
    std::string literal(const Tokens& t, bool fromEnd) const
    {
        std::string letters;
        // Stops at the first token that is neither a variable nor a plain letter. For "A.~B" with
        // A=IN and B=TO, the start is IN and the end is OT.
        for (std::size_t k = 0; k < t.size(); ++k) {
            const Token& token = t[fromEnd ? t.size() - 1 - k : k];
            std::string part;
            if (token.variable) {
                part = m_values.at(token.variable);
                if (token.reversed)
                    std::reverse(part.begin(), part.end());
            } else if (token.regex.size() == 1) {
                part = token.regex;
            } else {
                break;
            }
            letters = fromEnd ? part + letters : letters + part;
        }
        return letters;
    }

    std::vector<const ScoredWord*> spelled(const Tokens& t) const
    {
        // Only words with the pattern's sure start and end can match: the
        // others are not tried, which spares building most expressions.
        const std::string start = literal(t, false), end = literal(t, true);
        // With variables and plain letters only, `start` is the whole word, and comparing replaces
        // the expression.
        const bool whole = std::all_of(t.begin(), t.end(), [](const Token& token) {
            return token.variable || token.regex.size() == 1;
        });
        std::vector<const ScoredWord*> candidates;
        // Start and end may overlap in a short word: for "A*A" with A=IN, the word IN passes here
        // and only the expression refuses it.
        for (const ScoredWord& w : m_words)
            if (whole ? w.word == start : w.word.starts_with(start) && w.word.ends_with(end))
                candidates.push_back(&w);
        if (whole)
            return candidates;
        if (candidates.empty())
            return {};
        const std::regex re(regexOf(t, m_values));
        std::vector<const ScoredWord*> found;
        for (const ScoredWord* w : candidates)
            if (std::regex_match(w->word, re))
                found.push_back(w);
        return found;
    }

    // Tries every run for the variable at `next` and goes deeper only while the constraints hold.
    // It is called with all earlier variables set and all later ones absent from m_values.
    void assign(std::size_t next)
    {
        if (next == m_names.size()) {
            record();
            return;
        }
        for (const std::string& run : m_runs) {
            m_values[m_names[next]] = run;
            if (consistent(m_names[next]))
                assign(next + 1);
        }
        // known() goes by what is in the map. If B kept its last run after its loop, the next run
        // of A would be tested against that stale one and could be wrongly refused.
        m_values.erase(m_names[next]);
    }

    // Every way to give each pattern one of the words it spells.
    void record()
    {
        std::vector<std::vector<const ScoredWord*>> choices;
        for (const Tokens& t : m_patterns)
            choices.push_back(spelled(t));
        std::vector<const ScoredWord*> chosen;
        // The lambda receives itself as `self` because it cannot name itself. It runs through all
        // combinations: two words for one pattern and three for the next give six finds, and a
        // pattern without words gives none.
        const auto each = [&](auto& self, std::size_t p) -> void {
            if (p == choices.size()) {
                m_found.push_back({chosen, m_values});
                return;
            }
            for (const ScoredWord* w : choices[p]) {
                chosen.push_back(w);
                self(self, p + 1);
                chosen.pop_back();
            }
        };
        each(each, 0);
    }

    std::vector<std::string> ranked(bool variables) const
    {
        struct Line
        {
            int weakest, sum;
            std::string text;
        };
        std::vector<Line> lines;
        for (const auto& [words, values] : m_found) {
            // The weakest score starts above the expected ones; a score over 1000 would be
            // reported as 1000. There is at least one word, as read() demands a pattern.
            Line line{1000, 0, ""};
            for (const ScoredWord* w : words) {
                line.weakest = std::min(line.weakest, w->score);
                line.sum += w->score;
                line.text += (line.text.empty() ? "" : " ") + w->word;
            }
            if (variables)
                for (const auto& [v, run] : values)
                    line.text += std::string(" ") + v + "=" + run;
            lines.push_back(line);
        }
        std::sort(lines.begin(), lines.end(), [](const Line& a, const Line& b) {
            if (a.weakest != b.weakest)
                return a.weakest > b.weakest;
            if (a.sum != b.sum)
                return a.sum > b.sum;
            return a.text < b.text;
        });
        std::vector<std::string> texts;
        // Comparing with the last line is enough if each word is listed once: equal texts then
        // have equal scores and stand together. Without variables, "AB" finds INTO as I+NTO, IN+TO
        // and INT+O, all giving the one line INTO.
        for (const Line& l : lines)
            if (texts.empty() || texts.back() != l.text)
                texts.push_back(l.text);
        return texts;
    }

    // One |names| constraint: the lengths of the runs of `names`, added up, stand in `relation` to
    // `value`.
    struct Length
    {
        std::string names, relation;
        int value;
    };
    // One "A=(...)" constraint, which the variable's whole run must match.
    struct Own
    {
        char variable;
        std::regex re;
    };

    // Must outlive this object, as m_found points into it.
    const std::vector<ScoredWord>& m_words;
    std::set<std::string> m_runs;
    std::vector<Tokens> m_patterns;
    std::vector<Length> m_lengths;
    std::vector<std::string> m_distinct;
    std::vector<Own> m_own;
    // Each variable of the patterns once, sorted; assign() uses it as its order.
    std::string m_names;
    // The runs of the assignment being tried; a variable is absent until its turn.
    std::map<char, std::string> m_values;
    // Each find pairs the words chosen, in pattern order, with a copy of m_values, which changes
    // as the search goes on.
    std::vector<std::pair<std::vector<const ScoredWord*>, std::map<char, std::string>>> m_found;
};

} // namespace naive
