/*
 * Splits the text at ';' and reads each piece as a pattern or a constraint, judged by its first
 * one or two characters, into one Equations value. Each reading method returns false once it has
 * stored an error, and the callers pass that false straight up, so the first failure ends the
 * parse. Work is done in byte offsets, turned into character positions only for messages.
 * Constraints are remembered with their variables and start, because whether those variables stand
 * in a pattern can be told only after the last piece.
 */
#include "wordplay/EquationParser.h"

#include "matching/MaskFilter.h"

#include <bit>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace lexorin32 {

namespace {

// Bit 0 stands for A and bit 25 for Z, as in every letter set here. Y is not in this mask, so '#'
// accepts it.
constexpr std::uint32_t Vowels = 1u << ('A' - 'A') | 1u << ('E' - 'A') | 1u << ('I' - 'A') |
                                 1u << ('O' - 'A') | 1u << ('U' - 'A');
constexpr std::size_t MostValue = 999;
constexpr const char* PatternItems =
    "a small letter, '.', '*', '@', '#', '[', '/', '~' or a variable A-Z";

bool isVariableName(char c)
{
    return c >= 'A' && c <= 'Z';
}

bool isSmall(char c)
{
    return c >= 'a' && c <= 'z';
}

// Serves one parse: run() moves the finished equations out of the object, so a second call would
// not start afresh.
class Parser
{
public:
    Parser(std::string_view text, Folding folding) : m_text(text), m_folding(folding) {}

    std::variant<Equations, QueryError> run()
    {
        std::size_t begin = 0;
        for (;;) {
            // Without a further ';' find gives npos, which min cuts to the text's size. For "ab;"
            // the pieces are bytes 0 to 2 and then the empty piece at 3, which equation() accepts.
            const std::size_t end = std::min(m_text.find(';', begin), m_text.size());
            if (!equation(begin, end))
                return *m_error;
            if (end == m_text.size())
                break;
            begin = end + 1;
        }
        // V=(...) counts as a constraint here too, so "A=(b*)" alone gets the second message.
        if (m_equations.patterns.empty())
            return QueryError{1, m_constrained.empty()
                                     ? "expected an equation: a pattern or a constraint"
                                     : "expected a pattern: constraints alone spell no entry"};
        // Checked after the loop so that a constraint may come before the pattern that uses its
        // variables, as in "|A|=3;Ab".
        const std::uint32_t inPatterns = m_equations.variables();
        for (const auto& [variables, at] : m_constrained) {
            const std::uint32_t missing = variables & ~inPatterns;
            if (missing != 0) {
                // The lowest missing bit gives the alphabetically first name: with C and F
                // missing, bits 2 and 5, the message names C.
                const char name = static_cast<char>('A' + std::countr_zero(missing));
                return QueryError{position(at), std::string("expected variable ") + name +
                                                    " of this constraint in some pattern"};
            }
        }
        return std::move(m_equations);
    }

private:
    // The position of byte `at` as a message gives it: characters from 1.
    std::size_t position(std::size_t at) const
    {
        std::size_t characters = 1;
        // UTF-8 continuation bytes have the form 10xxxxxx and are not counted. In "é*" the star is
        // at byte 2, and only the first of the two bytes before it counts, which gives position 2.
        for (std::size_t i = 0; i < at && i < m_text.size(); ++i)
            characters += (static_cast<unsigned char>(m_text[i]) & 0xC0) != 0x80;
        return characters;
    }

    // Returns false in every case, so that a caller can store the error and give up in one return
    // statement.
    bool fail(std::size_t at, std::string expected)
    {
        m_error = QueryError{position(at), std::move(expected)};
        return false;
    }

    // What stands at byte `at`, for a message: the character, or the end.
    std::string found(std::size_t at) const
    {
        // Compared with the whole text, not the equation's end: where an equation stops short
        // before a ';', the message names that ';'.
        if (at >= m_text.size())
            return "the end";
        const unsigned char lead = static_cast<unsigned char>(m_text[at]);
        if (lead < 0x80)
            return describeCharacter(m_text[at]);
        const FoldedCharacter f = foldCharacter(m_text, at, m_folding);
        // Malformed bytes and the control characters U+0080 to U+009F are described by their first
        // byte rather than quoted. Other characters are quoted with all their bytes, so the
        // message does not cut one in half.
        if (!f.validUtf8 || f.codePoint < 0xA0)
            return describeCharacter(m_text[at]);
        return "'" + std::string(m_text.substr(at, f.bytes)) + "'";
    }

    bool failExpecting(std::size_t at, const std::string& expected)
    {
        return fail(at, "expected " + expected + ", not " + found(at));
    }

    // Blanks are dropped only around an equation. One inside it, as in "|A| = 3", reaches the
    // reading methods and is refused there.
    static bool isBlank(char c) { return c == ' ' || c == '\t'; }

    bool equation(std::size_t begin, std::size_t end)
    {
        while (begin < end && isBlank(m_text[begin]))
            ++begin;
        while (end > begin && isBlank(m_text[end - 1]))
            --end;
        if (begin == end)
            return true; // an empty equation, as after a last ';', says nothing
        const char first = m_text[begin];
        if (first == '|')
            return lengthConstraint(begin, end);
        if (first == '!' && begin + 1 < end && m_text[begin + 1] == '=')
            return distinctConstraint(begin, end);
        // A pattern may begin with a variable as well, so the '=' decides: "A=(b*)" constrains A,
        // while "Ab" is a pattern.
        if (isVariableName(first) && begin + 1 < end && m_text[begin + 1] == '=')
            return variablePattern(begin, end);
        Pattern p;
        if (!pattern(begin, end, true, p))
            return false;
        // Tested after the pattern is read, so a malformed pattern beyond the limit is reported
        // for its own mistake. The solver sizes its arrays by MostPatterns and keeps the open
        // patterns as bits of a 64-bit word.
        if (m_equations.patterns.size() == MostPatterns)
            return fail(begin, "expected at most " + std::to_string(MostPatterns) + " patterns");
        m_equations.patterns.push_back(std::move(p));
        return true;
    }

    // Variable names from `at` on, each once; at least `least` of them.
    bool variableNames(std::size_t& at, std::size_t end, std::size_t least, std::uint32_t& names)
    {
        std::size_t count = 0;
        for (; at < end && isVariableName(m_text[at]); ++at, ++count) {
            // The names are kept as a set, which could not show a repetition, so "AA" is refused
            // at the second A. The caller's mask is added to and has to start out empty.
            const std::uint32_t bit = 1u << (m_text[at] - 'A');
            if (names & bit)
                return fail(at, std::string("expected each variable once, not ") + m_text[at] +
                                    " again");
            names |= bit;
        }
        if (count < least)
            return failExpecting(at, least == 1 ? "a variable A-Z" : "two or more variables A-Z");
        return true;
    }

    bool endOfConstraint(std::size_t at, std::size_t end)
    {
        return at == end || failExpecting(at, "';' or the end after the constraint");
    }

    // |VARIABLES|=N, >=N or <=N
    bool lengthConstraint(std::size_t begin, std::size_t end)
    {
        LengthConstraint c;
        std::size_t at = begin + 1;
        if (!variableNames(at, end, 1, c.variables))
            return false;
        if (at >= end || m_text[at] != '|')
            return failExpecting(at, "'|' after the variables");
        ++at;
        // Cut at the equation's end, so that the comparisons cannot read into the next equation.
        // If nothing is left, none of them matches and the last branch reports it.
        const std::string_view rest = m_text.substr(at, end - at);
        if (rest.starts_with(">=")) {
            c.relation = LengthConstraint::Relation::AtLeast;
            at += 2;
        } else if (rest.starts_with("<=")) {
            c.relation = LengthConstraint::Relation::AtMost;
            at += 2;
        } else if (rest.starts_with("=")) {
            // No relation is set for '=': it relies on the one a new LengthConstraint starts with.
            at += 1;
        } else {
            return failExpecting(at, "'=', '>=' or '<='");
        }
        const std::size_t digits = at;
        for (; at < end && m_text[at] >= '0' && m_text[at] <= '9'; ++at) {
            c.value = 10 * c.value + static_cast<std::size_t>(m_text[at] - '0');
            // Tested after each digit, so the value is at most 999 before a step and 9999 after
            // it, and a long row of digits cannot overflow. Leading zeros are accepted: "007" is
            // 7.
            if (c.value > MostValue)
                return fail(digits, "expected a number from 0 to " + std::to_string(MostValue));
        }
        if (at == digits)
            return failExpecting(at, "a number");
        if (!endOfConstraint(at, end))
            return false;
        m_equations.lengths.push_back(c);
        m_constrained.emplace_back(c.variables, begin);
        return true;
    }

    // !=VARIABLES
    bool distinctConstraint(std::size_t begin, std::size_t end)
    {
        // equation() has already seen both characters of "!=". Two names are the least that can
        // differ from each other.
        std::size_t at = begin + 2;
        std::uint32_t names = 0;
        if (!variableNames(at, end, 2, names) || !endOfConstraint(at, end))
            return false;
        m_equations.distinct.push_back(names);
        m_constrained.emplace_back(names, begin);
        return true;
    }

    // V=(PATTERN)
    bool variablePattern(std::size_t begin, std::size_t end)
    {
        std::size_t at = begin + 2;
        if (at >= end || m_text[at] != '(')
            return failExpecting(at, std::string("'(' after '") + m_text[begin] + "='");
        const std::size_t open = at++;
        std::size_t close = at;
        // The first ')' closes, with no nesting, since no pattern item contains a parenthesis.
        while (close < end && m_text[close] != ')')
            ++close;
        if (close == end)
            return failExpecting(end, "')' to close the '(' at position " +
                                          std::to_string(position(open)));
        Equations::VariablePattern v;
        v.variable = static_cast<std::uint8_t>(m_text[begin] - 'A');
        // The pattern has to fill the parentheses exactly, and nothing may follow them: "A=(b)c"
        // fails at the c. Passing false keeps variables out, so a variable's own pattern does not
        // depend on another variable.
        if (!pattern(at, close, false, v.pattern) || !endOfConstraint(close + 1, end))
            return false;
        m_equations.variablePatterns.push_back(std::move(v));
        m_constrained.emplace_back(1u << (m_text[begin] - 'A'), begin);
        return true;
    }

    // One letter typed outside ASCII at `at`, folded: its letters (one or
    // two), or nothing with the failure said.
    std::optional<std::string> foldedLetters(std::size_t& at)
    {
        // `at` moves on only after success, so a failure is reported at the character itself.
        const FoldedCharacter f = foldCharacter(m_text, at, m_folding);
        if (!f.validUtf8 || !f.folds) {
            failExpecting(at, std::string("a pattern item: ") + PatternItems);
            return std::nullopt;
        }
        at += f.bytes;
        return std::string(f.letters, f.count);
    }

    // Appends the items between `at` and `end` to p. On failure p may be left half filled, and
    // both callers then drop it.
    bool pattern(std::size_t at, std::size_t end, bool variables, Pattern& p)
    {
        using Kind = PatternItem::Kind;
        std::size_t least = 0; // letters the pattern spells at least
        // Counts each variable as one letter and a star as none: "A~Abc*" needs at least 4. Adding
        // past MaxWordLength fails at the item's first byte. The item's fields are its kind,
        // variable, anagram index and letter set, in that order.
        const auto add = [&](PatternItem item, std::size_t letters, std::size_t from) {
            least += letters;
            if (least > MaxWordLength)
                return fail(from, "expected a pattern of at most 32 letters");
            p.items.push_back(item);
            return true;
        };
        const auto letter = [](char c) { return 1u << (toCapital(c) - 'A'); };
        // Reached for "A=()"; equation() has already let an empty equation pass.
        if (at == end)
            return failExpecting(at, std::string("a pattern item: ") + PatternItems);
        while (at < end) {
            const std::size_t from = at;
            const char c = m_text[at];
            if (isSmall(c) || c == '.' || c == '@' || c == '#') {
                const std::uint32_t set = c == '.'   ? AllLetters
                                          : c == '@' ? Vowels
                                          : c == '#' ? AllLetters & ~Vowels
                                                     : letter(c);
                ++at;
                if (!add({Kind::Letter, 0, 0, set}, 1, from))
                    return false;
            } else if (c == '*') {
                ++at;
                // Neighbouring stars merge, so "a**b" makes three items. As every other item
                // counts at least one letter, this also bounds the number of items, although stars
                // bypass add.
                if (p.items.empty() || p.items.back().kind != Kind::Star)
                    p.items.push_back({Kind::Star, 0, 0, 0});
            } else if (c == '[') {
                std::uint32_t set = 0;
                if (!letterSet(at, end, set) || !add({Kind::Letter, 0, 0, set}, 1, from))
                    return false;
            } else if (c == '/') {
                AnagramItem anagram;
                if (!anagramLetters(at, end, anagram))
                    return false;
                // Taken before the push, so it is the place the anagram is about to get in
                // p.anagrams.
                const auto index = static_cast<std::uint16_t>(p.anagrams.size());
                p.anagrams.push_back(anagram);
                if (!add({Kind::Anagram, 0, index, 0}, anagram.length, from))
                    return false;
            } else if (isVariableName(c) || c == '~') {
                if (!variables)
                    return fail(at, "expected no variable inside V=(...), but " +
                                        std::string(c == '~' ? "'~'" : "a variable"));
                const bool reversed = c == '~';
                // Steps over the '~' if there is one. Without it the next test cannot fail,
                // because c is itself the variable.
                at += reversed;
                if (at >= end || !isVariableName(m_text[at]))
                    return failExpecting(at, "a variable A-Z after '~'");
                const auto v = static_cast<std::uint8_t>(m_text[at++] - 'A');
                if (!add({reversed ? Kind::Reversed : Kind::Variable, v, 0, 0}, 1, from))
                    return false;
            } else if (static_cast<unsigned char>(c) >= 0x80) {
                // One typed character can become two letter items, each counted towards the
                // length, and an excess is reported at that one character.
                const auto letters = foldedLetters(at);
                if (!letters)
                    return false;
                for (const char l : *letters)
                    if (!add({Kind::Letter, 0, 0, letter(l)}, 1, from))
                        return false;
            } else {
                return failExpecting(at, std::string("a pattern item: ") + PatternItems);
            }
        }
        return true;
    }

    // [SET] from `at`, which ends after the ']'.
    bool letterSet(std::size_t& at, std::size_t end, std::uint32_t& set)
    {
        const std::size_t open = at++;
        // '^' or '!' negates only as the first character; later in the set it is refused like any
        // other non-letter.
        const bool negated = at < end && (m_text[at] == '^' || m_text[at] == '!');
        at += negated;
        // Reads one letter and steps past it, or leaves i where it was. Capitals are plain letters
        // here, not variables. A character that folds to two letters is refused, as a set stands
        // for a single letter.
        const auto member = [&](std::size_t& i) -> std::optional<char> {
            const char c = m_text[i];
            if (isSmall(c) || isVariableName(c)) {
                ++i;
                return toCapital(c);
            }
            if (static_cast<unsigned char>(c) < 0x80)
                return std::nullopt;
            const FoldedCharacter f = foldCharacter(m_text, i, m_folding);
            if (!f.validUtf8 || !f.folds || f.count != 1)
                return std::nullopt;
            i += f.bytes;
            return f.letters[0];
        };
        bool empty = true;
        while (at < end && m_text[at] != ']') {
            const std::size_t from = at;
            const auto first = member(at);
            if (!first)
                return failExpecting(from, "a letter or ']' in the set");
            char last = *first;
            // A '-' makes a range only with something other than ']' after it. In "[a-]" the a is
            // taken alone, and the next round refuses the '-'.
            if (at + 1 < end && m_text[at] == '-' && m_text[at + 1] != ']') {
                std::size_t to = ++at;
                const auto l = member(at);
                if (!l)
                    return failExpecting(to, "a letter to end the range");
                // Both ends are capitals by now, so "[a-C]" runs forwards. Equal ends make a range
                // of one letter.
                if (*l < *first)
                    return fail(to, "expected a range that runs forwards, not " +
                                        std::string(1, *first) + "-" + std::string(1, *l));
                last = *l;
            }
            // For "a-e" this sets bits 0 to 4. Letters given twice or in overlapping ranges change
            // nothing.
            for (char l = *first; l <= last; ++l)
                set |= 1u << (l - 'A');
            empty = false;
        }
        if (at >= end)
            return failExpecting(at, "']' to close the set at position " +
                                         std::to_string(position(open)));
        // Tested before the negation, so "[^]" is refused like "[]" instead of allowing every
        // letter.
        if (empty)
            return failExpecting(at, "a letter in the set");
        ++at;
        // Masking with AllLetters keeps the complement within the alphabet: "[^a-c]" leaves 23
        // letters. Only a negated set can end up empty, as "[^a-z]" does.
        if (negated)
            set = AllLetters & ~set;
        if (set == 0)
            return fail(open, "expected a set that allows some letter");
        return true;
    }

    // /LETTERS from `at`, which ends after the last letter or '.'.
    bool anagramLetters(std::size_t& at, std::size_t end, AnagramItem& anagram)
    {
        // Takes as many letters and dots as follow, so a '.' after them belongs to the anagram:
        // "/ab.*" has length 3 with one blank, then a star. A capital, '[' or another '/' begins
        // the next item.
        ++at;
        const std::size_t first = at;
        const auto count = [&](char capital) {
            if (anagram.length == MaxWordLength)
                return fail(at, "expected at most 32 letters to arrange");
            ++anagram.length;
            if (capital == '.')
                ++anagram.blanks;
            else
                ++anagram.counts[static_cast<std::size_t>(capital - 'A')];
            return true;
        };
        while (at < end) {
            const char c = m_text[at];
            if (isSmall(c) || c == '.') {
                // '.' goes through toCapital as well, and count recognises a blank only if it
                // comes back unchanged.
                if (!count(toCapital(c)))
                    return false;
                ++at;
            } else if (static_cast<unsigned char>(c) >= 0x80) {
                const FoldedCharacter f = foldCharacter(m_text, at, m_folding);
                // Ends the anagram without an error. If letters came before, pattern() meets the
                // same character next and refuses it there; if none did, the test below fails.
                if (!f.validUtf8 || !f.folds)
                    break;
                for (std::size_t i = 0; i < f.count; ++i)
                    if (!count(f.letters[i]))
                        return false;
                // Moved only after all its letters are counted, so that too long an anagram is
                // reported at the start of this character.
                at += f.bytes;
            } else {
                break;
            }
        }
        if (at == first)
            return failExpecting(at, "small letters or '.' to arrange after '/'");
        return true;
    }

    // A view only: the caller's text has to outlive the parser.
    std::string_view m_text;
    Folding m_folding;
    // Filled equation by equation, and handed out only once all of them and the final check of
    // variables have passed.
    Equations m_equations;
    // Each constraint's variables and where it starts: they must stand in some pattern.
    std::vector<std::pair<std::uint32_t, std::size_t>> m_constrained;
    // Set by fail() alone; run() reads it only after equation() has returned false.
    std::optional<QueryError> m_error;
};

} // namespace

// Each call makes its own Parser, so calls share no parsing state.
std::variant<Equations, QueryError> parseEquations(std::string_view text, Folding folding)
{
    return Parser(text, folding).run();
}

} // namespace lexorin32
