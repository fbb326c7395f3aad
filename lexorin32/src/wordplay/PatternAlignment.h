// Every way one pattern lines up with one entry under the variables bound so
// far. Items whose length is known (letters, arrangements, bound variables)
// are taken off either end first, which costs no choice. Where both ends
// hold items of open length, an unbound variable at the start, else one at
// the end, is tried at each length its bounds and the letters left allow; a
// star at the start then takes each number of letters in turn. (A variable
// with a pattern of its own goes before one without.) Working in
// from both ends binds the variables next to a fixed part first, where the
// other patterns are most likely to rule them out.
//
// Each variable bound on the way goes to hooks.admits(v, choices) at once
// (false drops that run before the rest of the pattern is tried), `choices`
// telling whether the rest of the pattern still leaves more than one way to
// go on; each complete alignment goes to hooks.matched(), whose false stops
// the whole enumeration.
#pragma once

#include "wordplay/Assignment.h"
#include "wordplay/ConstraintModel.h"
#include "wordplay/Equations.h"

#include <cstddef>
#include <string_view>

namespace lexorin32 {

template <typename Hooks> class PatternAlignment
{
public:
    PatternAlignment(const Pattern& pattern, const ConstraintModel& model, std::string_view word,
                     Assignment& assignment, Hooks& hooks)
        : m_items(pattern.items), m_anagrams(pattern.anagrams), m_model(model), m_word(word),
          m_assignment(assignment), m_hooks(hooks)
    {}

    // False when hooks.matched() stopped it.
    bool run() { return align(0, m_items.size(), 0, m_word.size()); }

private:
    using Kind = PatternItem::Kind;

    bool isOpen(const PatternItem& item) const
    {
        return item.kind == Kind::Star ||
               (isVariable(item) && !m_assignment.isBound(item.variable));
    }
    static bool isVariable(const PatternItem& item)
    {
        return item.kind == Kind::Variable || item.kind == Kind::Reversed;
    }
    // The length of an item that is not open.
    std::size_t lengthOf(const PatternItem& item) const
    {
        switch (item.kind) {
        case Kind::Letter:
            return 1;
        case Kind::Anagram:
            return m_anagrams[item.anagram].length;
        default:
            return m_assignment.length(item.variable);
        }
    }

    // The letters items [first, last) need at least, leaving out the
    // occurrences of variable `skip`, which are counted; and whether any
    // other item there is open.
    struct Room
    {
        std::size_t least = 0, skipped = 0;
        std::size_t open = 0; // the other open items
    };
    Room roomOf(std::size_t first, std::size_t last, std::size_t skip) const
    {
        Room r;
        for (std::size_t i = first; i < last; ++i) {
            const PatternItem& item = m_items[i];
            if (isVariable(item) && item.variable == skip) {
                ++r.skipped;
            } else if (item.kind == Kind::Star) {
                ++r.open;
            } else if (isOpen(item)) {
                ++r.open;
                r.least += m_model.minLength(item.variable);
            } else {
                r.least += lengthOf(item);
            }
        }
        return r;
    }

    // Whether the item, not open, fits the word's letters from `at`.
    bool fits(const PatternItem& item, std::size_t at) const
    {
        switch (item.kind) {
        case Kind::Letter:
            return (item.letters >> letterIndex(m_word[at])) & 1u;
        case Kind::Variable:
            return m_word.substr(at, m_assignment.length(item.variable)) ==
                   m_assignment.value(item.variable);
        case Kind::Reversed: {
            const std::string_view v = m_assignment.value(item.variable);
            for (std::size_t i = 0; i < v.size(); ++i)
                if (m_word[at + i] != v[v.size() - 1 - i])
                    return false;
            return true;
        }
        case Kind::Anagram: {
            AnagramItem left = m_anagrams[item.anagram];
            for (std::size_t i = 0; i < left.length; ++i) {
                auto& count = left.counts[static_cast<std::size_t>(letterIndex(m_word[at + i]))];
                if (count > 0)
                    --count;
                else if (left.blanks > 0)
                    --left.blanks;
                else
                    return false;
            }
            return true;
        }
        case Kind::Star:
            break;
        }
        return true;
    }

    bool align(std::size_t first, std::size_t last, std::size_t lo, std::size_t hi)
    {
        if (first == last)
            return lo != hi || m_hooks.matched();
        const PatternItem& left = m_items[first];
        if (!isOpen(left)) {
            const std::size_t n = lengthOf(left);
            if (lo + n > hi || !fits(left, lo))
                return true;
            return align(first + 1, last, lo + n, hi);
        }
        const PatternItem& right = m_items[last - 1];
        if (!isOpen(right)) {
            const std::size_t n = lengthOf(right);
            if (lo + n > hi || !fits(right, hi - n))
                return true;
            return align(first, last - 1, lo, hi - n);
        }
        // Between two variables, one with a pattern of its own goes first:
        // that rules out most of its runs at once.
        if (left.kind != Kind::Star &&
            (right.kind == Kind::Star || m_model.hasPattern(left.variable) ||
             !m_model.hasPattern(right.variable)))
            return bindAt(first, last, lo, hi, true);
        if (right.kind != Kind::Star)
            return bindAt(first, last, lo, hi, false);
        // Stars at both ends: the first takes each number of letters the rest leaves.
        if (first + 1 == last)
            return m_hooks.matched();
        const Room rest = roomOf(first + 1, last, VariableCount);
        if (rest.least > hi - lo)
            return true;
        const std::size_t most = hi - lo - rest.least;
        for (std::size_t k = rest.open > 0 ? 0 : most; k <= most; ++k)
            if (!align(first + 1, last, lo + k, hi))
                return false;
        return true;
    }

    // Binds the unbound variable at the start (else the end) of items
    // [first, last) to each run it can take there.
    bool bindAt(std::size_t first, std::size_t last, std::size_t lo, std::size_t hi, bool atStart)
    {
        const PatternItem& item = m_items[atStart ? first : last - 1];
        const std::size_t v = item.variable;
        const Room rest = roomOf(first, last, v);
        if (rest.least > hi - lo)
            return true;
        // The variable's every occurrence here takes its length.
        std::size_t least = m_model.minLength(v);
        std::size_t most = std::min(m_model.maxLength(v), (hi - lo - rest.least) / rest.skipped);
        if (rest.open == 0) {
            const std::size_t left = hi - lo - rest.least;
            if (left % rest.skipped != 0)
                return true;
            least = std::max(least, left / rest.skipped);
            most = std::min(most, left / rest.skipped);
        }
        const bool reversed = item.kind == Kind::Reversed;
        // A letter item next to the run on the inner side is tested before
        // the run is bound and its constraints asked.
        const std::size_t inner = atStart ? first + 1 : last - 2;
        const bool besideLetter =
            (atStart ? first + 1 < last : last >= first + 2) && m_items[inner].kind == Kind::Letter;
        for (std::size_t n = least; n <= most; ++n) {
            const std::size_t at = atStart ? lo : hi - n;
            // The run's ends first: most runs fail there, before they are copied.
            const char starts = m_word[reversed ? at + n - 1 : at];
            const char ends = m_word[reversed ? at : at + n - 1];
            if (!m_model.mayBound(v, starts, ends))
                continue;
            if (besideLetter) {
                const std::size_t next = atStart ? lo + n : hi - n - 1;
                if ((atStart ? next >= hi : hi - lo < n + 1) ||
                    ((m_items[inner].letters >> letterIndex(m_word[next])) & 1u) == 0)
                    continue;
            }
            m_assignment.bind(v, m_word.substr(at, n), reversed);
            // With one open item left, its length follows: one way to go on.
            const bool go =
                !m_hooks.admits(v, rest.open > 1) ||
                (atStart ? align(first + 1, last, lo + n, hi) : align(first, last - 1, lo, hi - n));
            m_assignment.unbind(v);
            if (!go)
                return false;
        }
        return true;
    }

    const std::vector<PatternItem>& m_items;
    const std::vector<AnagramItem>& m_anagrams;
    const ConstraintModel& m_model;
    std::string_view m_word;
    Assignment& m_assignment;
    Hooks& m_hooks;
};

} // namespace lexorin32
