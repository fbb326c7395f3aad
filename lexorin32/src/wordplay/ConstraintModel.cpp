/*
 * Turns the constraints of a set of equations into per-variable tables once, in the constructor,
 * and then tests single bindings against them. The constructor starts from the widest bounds and
 * only tightens them, so limits that contradict each other show up as a least length above the
 * greatest. admits() reads those tables together with the caller's Assignment and changes neither.
 * It leaves the dearest test, running a variable's own patterns through spells(), for last.
 */
#include "wordplay/ConstraintModel.h"

#include "matching/MaskFilter.h"
#include "wordplay/PatternAlignment.h"

#include <algorithm>
#include <bit>
#include <limits>

namespace lexorin32 {

namespace {

// Far above any real length, so a limit left at this value neither narrows a bound nor rejects a
// sum.
constexpr std::size_t Unbounded = std::numeric_limits<std::size_t>::max() / 4;

// The letters a pattern spells at least, and at most (Unbounded with a star
// or a variable).
std::pair<std::size_t, std::size_t> lengthsOf(const Pattern& p)
{
    // A star may spell nothing and adds no letter here, while a variable stands for at least one.
    std::size_t least = 0;
    bool open = false;
    for (const PatternItem& item : p.items) {
        switch (item.kind) {
        case PatternItem::Kind::Letter:
            ++least;
            break;
        case PatternItem::Kind::Anagram:
            least += p.anagrams[item.anagram].length;
            break;
        case PatternItem::Kind::Star:
            open = true;
            break;
        default:
            ++least;
            open = true;
            break;
        }
    }
    return {least, open ? Unbounded : least};
}

// The letters a run can have where this item (of a pattern without
// variables) stands at its start or end.
std::uint32_t endLetters(const PatternItem& item, const Pattern& p)
{
    if (item.kind == PatternItem::Kind::Letter)
        return item.letters;
    if (item.kind == PatternItem::Kind::Anagram) {
        const AnagramItem& a = p.anagrams[item.anagram];
        // A blank can be any letter and can stand at either end, so the counted letters no longer
        // limit the ends.
        if (a.blanks > 0)
            return AllLetters;
        std::uint32_t letters = 0;
        for (std::size_t i = 0; i < a.counts.size(); ++i)
            if (a.counts[i] > 0)
                letters |= 1u << i;
        return letters;
    }
    return AllLetters;
}

template <typename Each> void forEachVariable(std::uint32_t mask, Each each)
{
    // Clearing the lowest set bit each time visits the variables in ascending order: mask 1010 in
    // binary gives 1, then 3.
    for (; mask != 0; mask &= mask - 1)
        each(static_cast<std::size_t>(std::countr_zero(mask)));
}

struct NoBindings
{
    bool found = false;
    bool admits(std::size_t, bool) { return true; }
    bool matched()
    {
        found = true;
        return false;
    }
};

} // namespace

// The pattern must hold no variables: the hooks record only that a match was found, and the
// assignment passed along stays empty.
bool spells(const Pattern& pattern, std::string_view word)
{
    // The model is asked for lengths of variables only, and there are none.
    static const ConstraintModel none{Equations{}};
    Assignment unused;
    NoBindings hooks;
    PatternAlignment<NoBindings>(pattern, none, word, unused, hooks).run();
    return hooks.found;
}

ConstraintModel::ConstraintModel(const Equations& equations)
{
    m_min.fill(1);
    m_max.fill(MaxWordLength);
    // Intersects with the bounds so far, so constraints can be applied in any order and none can
    // widen what another narrowed.
    const auto narrow = [&](std::size_t v, std::size_t least, std::size_t most) {
        m_min[v] = std::max(m_min[v], least);
        m_max[v] = std::min(m_max[v], most);
    };
    for (const LengthConstraint& c : equations.lengths) {
        Sum sum{c.variables, 0, Unbounded};
        if (c.relation != LengthConstraint::Relation::AtMost)
            sum.least = c.value;
        if (c.relation != LengthConstraint::Relation::AtLeast)
            sum.most = c.value;
        // A limit on one variable goes straight into its bounds, which admits() checks first, so
        // m_sums needs no entry for it.
        if (std::has_single_bit(c.variables))
            narrow(static_cast<std::size_t>(std::countr_zero(c.variables)), sum.least, sum.most);
        else
            m_sums.push_back(sum);
    }
    m_firstLetters.fill(AllLetters);
    m_lastLetters.fill(AllLetters);
    for (const Equations::VariablePattern& vp : equations.variablePatterns) {
        const auto [least, most] = lengthsOf(vp.pattern);
        narrow(vp.variable, least, most);
        m_patterns[vp.variable].push_back(vp.pattern);
        // Several patterns of one variable leave only the end letters they all allow. Each pattern
        // needs at least one item, as front() and back() are read.
        m_firstLetters[vp.variable] &= endLetters(vp.pattern.items.front(), vp.pattern);
        m_lastLetters[vp.variable] &= endLetters(vp.pattern.items.back(), vp.pattern);
    }
    // A variable's own bit is taken out, or admits() would compare its run with itself and refuse
    // every one.
    for (const std::uint32_t group : equations.distinct)
        forEachVariable(group, [&](std::size_t v) { m_differ[v] |= group & ~(1u << v); });

    // Each variable's bounds narrow the others' through the sums and the
    // patterns they share; a few rounds settle them.
    for (int round = 0; round < 4; ++round) {
        // With |AB|=7 and both at 1 to 32, A gets at most 7 - 1 = 6; were A fixed at 3, B would
        // get exactly 4. Stopping before the bounds settle loses no answer, since they are then
        // merely wider and admits() still checks the sums.
        for (const Sum& s : m_sums)
            forEachVariable(s.variables, [&](std::size_t v) {
                std::size_t othersLeast = 0, othersMost = 0;
                forEachVariable(s.variables & ~(1u << v), [&](std::size_t u) {
                    othersLeast += m_min[u];
                    othersMost += m_max[u];
                });
                // The lengths are unsigned, so a plain subtraction could wrap to a huge bound. A
                // greatest length of 0 lies below the least of 1 and marks the variable as
                // impossible.
                const std::size_t most =
                    s.most >= othersLeast ? s.most - othersLeast : std::size_t{0};
                const std::size_t least = s.least > othersMost ? s.least - othersMost : 0;
                narrow(v, least, most);
            });
        for (const Pattern& p : equations.patterns) {
            // Letters the pattern needs besides each variable's occurrences.
            std::array<std::size_t, VariableCount> occurrences{};
            std::size_t least = 0;
            for (const PatternItem& item : p.items) {
                if (item.kind == PatternItem::Kind::Variable ||
                    item.kind == PatternItem::Kind::Reversed) {
                    ++occurrences[item.variable];
                    least += m_min[item.variable];
                } else if (item.kind == PatternItem::Kind::Letter) {
                    ++least;
                } else if (item.kind == PatternItem::Kind::Anagram) {
                    least += p.anagrams[item.anagram].length;
                }
            }
            for (std::size_t v = 0; v < VariableCount; ++v) {
                if (occurrences[v] == 0)
                    continue;
                // For the items A, A, B and one letter, all minimums being 1, least is 4 and the
                // others need 2, so A gets at most (32 - 2) / 2 = 15. Only maximums change in this
                // loop, so `least` holds for each v.
                const std::size_t others = least - occurrences[v] * m_min[v];
                narrow(v, 0,
                       others > MaxWordLength ? 0 : (MaxWordLength - others) / occurrences[v]);
            }
        }
    }
    forEachVariable(equations.variables(),
                    [&](std::size_t v) { m_satisfiable = m_satisfiable && m_min[v] <= m_max[v]; });
}

bool ConstraintModel::admits(std::size_t v, const Assignment& assignment) const
{
    const std::size_t length = assignment.length(v);
    if (length < m_min[v] || length > m_max[v])
        return false;
    const std::string_view value = assignment.value(v);
    bool differs = true;
    // Variables not yet bound are passed over; the comparison happens when they are bound in turn,
    // as m_differ is filled in both directions.
    forEachVariable(m_differ[v] & assignment.bound(),
                    [&](std::size_t u) { differs = differs && assignment.value(u) != value; });
    if (!differs)
        return false;
    for (const Sum& s : m_sums) {
        if (((s.variables >> v) & 1u) == 0)
            continue;
        std::size_t least = 0, most = 0;
        // Bound variables count with their real length, others with their bounds. For |AB|=7 with
        // A bound to 3 letters and B at 1 to 6, the reach is 4 to 9 and A may stay; once both are
        // bound, the two totals are equal and the test is exact.
        forEachVariable(s.variables, [&](std::size_t u) {
            least += assignment.isBound(u) ? assignment.length(u) : m_min[u];
            most += assignment.isBound(u) ? assignment.length(u) : m_max[u];
        });
        if (least > s.most || most < s.least)
            return false;
    }
    if (m_patterns[v].empty())
        return true;
    // The run has a first and a last letter here, because the least length starts at 1 and never
    // drops.
    if (!mayBound(v, value.front(), value.back()))
        return false;
    for (const Pattern& p : m_patterns[v])
        if (!spells(p, value))
            return false;
    return true;
}

} // namespace lexorin32
