#include "wordplay/EquationSolver.h"

#include "wordplay/Assignment.h"
#include "wordplay/ConstraintModel.h"
#include "wordplay/HugePageAllocator.h"
#include "wordplay/PatternAlignment.h"

#include <algorithm>
#include <array>
#include <bit>
#include <limits>
#include <map>
#include <string>
#include <unordered_set>
#include <vector>

namespace lexorin32 {

namespace {

using Kind = PatternItem::Kind;

std::uint32_t maskOf(std::string_view letters)
{
    std::uint32_t mask = 0;
    for (const char c : letters)
        mask |= 1u << letterIndex(c);
    return mask;
}

template <typename Each> void forEachBit(std::uint64_t mask, Each each)
{
    for (; mask != 0; mask &= mask - 1)
        each(static_cast<std::size_t>(std::countr_zero(mask)));
}

// The scores the passes stop at, best first: the first pass reads a
// sixty-fourth of the entries or more, each one after it eight times the
// entries of the one before or more, and the last all of them. A pass costs
// about as much as its entries, so all passes before the last cost a
// seventh of it at most.
std::vector<std::uint8_t> passFloors(std::span<const ScoredEntry> entries, std::size_t limit)
{
    constexpr std::size_t Growth = 8;
    std::array<std::size_t, 256> count{};
    for (const ScoredEntry& e : entries)
        ++count[e.score];
    std::vector<std::pair<std::uint8_t, std::size_t>> atLeast; // score, entries scoring so much
    std::size_t sum = 0;
    for (std::size_t s = count.size(); s-- > 0;)
        if (count[s] != 0)
            atLeast.emplace_back(static_cast<std::uint8_t>(s), sum += count[s]);
    if (atLeast.empty())
        return {};
    std::vector<std::uint8_t> floors;
    if (limit != 0) {
        std::size_t wanted = std::max<std::size_t>(1, entries.size() / (Growth * Growth));
        for (const auto& [score, held] : atLeast)
            // A last few entries are not worth a pass of their own.
            if (held >= wanted && 4 * entries.size() > 5 * held) {
                floors.push_back(score);
                wanted = Growth * held;
            }
    }
    floors.push_back(atLeast.back().first);
    return floors;
}

// The entries of a pass that fit what a pattern fixes by itself (while none
// of its variables is bound): its letters at the start and the end, letters
// it holds, its lengths. Best score first (alphabetical within a score), so
// that good answers come early and, once the answers kept are good, the
// rest is left at once. Made when first needed; patterns alike share them.
class StaticCandidates
{
public:
    struct Fixed
    {
        std::string start, end;
        std::size_t least = 0, most = 0;
        std::uint32_t letters = 0; // besides those of start and end
        auto operator<=>(const Fixed&) const = default;
    };

    explicit StaticCandidates(const EntryIndex& index) : m_all(index) {}

    const LargeArray<std::uint32_t>& fitting(const Fixed& fixed)
    {
        auto at = m_lists.find(fixed);
        if (at == m_lists.end())
            at = m_lists.emplace(fixed, made(fixed)).first;
        return at->second;
    }

private:
    LargeArray<std::uint32_t> made(const Fixed& f) const
    {
        const EntryIndex::Range range = f.least == f.most ? m_all.withPrefix(f.start, f.least)
                                        : f.start.empty() ? m_all.all()
                                                          : m_all.withPrefix(f.start);
        // By score with the alphabetical order kept within a score: a
        // counting sort.
        std::array<std::uint32_t, 257> starts{};
        LargeArray<std::uint32_t> fit;
        for (std::uint32_t i = range.begin; i < range.end; ++i) {
            const std::uint32_t id = range.at(i);
            const std::string_view text = m_all.text(id);
            if (text.size() >= f.least && text.size() <= f.most && text.ends_with(f.end) &&
                (f.letters == 0 || (m_all.letterMask(id) & f.letters) == f.letters)) {
                fit.push_back(id);
                ++starts[255 - m_all.score(id) + 1];
            }
        }
        for (std::size_t k = 1; k < starts.size(); ++k)
            starts[k] += starts[k - 1];
        LargeArray<std::uint32_t> ids(fit.size());
        for (const std::uint32_t id : fit)
            ids[starts[255 - m_all.score(id)]++] = id;
        return ids;
    }

    const EntryIndex& m_all;
    std::map<Fixed, LargeArray<std::uint32_t>> m_lists;
};

// One pass of the search, over the entries of one index.
class Search
{
public:
    Search(const Equations& equations, const ConstraintModel& model, const EntryIndex& index,
           std::uint8_t floor, const SolveLimits& limits, RankedAnswers& answers)
        : m_equations(equations), m_model(model), m_index(index), m_statics(index), m_floor(floor),
          m_limits(limits), m_answers(answers)
    {
        const std::size_t patterns = equations.patterns.size();
        m_unmatched = patterns == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << patterns) - 1;
        for (std::size_t p = 0; p < patterns; ++p) {
            const Pattern& pattern = equations.patterns[p];
            Info& info = m_info[p];
            info.variables = pattern.variables();
            for (const PatternItem& item : pattern.items) {
                info.star = info.star || item.kind == Kind::Star;
                if (item.kind == Kind::Letter && std::has_single_bit(item.letters))
                    info.letters |= item.letters;
                else if (item.kind == Kind::Letter)
                    info.choices += static_cast<std::size_t>(std::popcount(item.letters));
            }
            // A variable's own pattern fixes letters of every pattern it stands in.
            for (const Equations::VariablePattern& vp : equations.variablePatterns)
                if ((info.variables >> vp.variable) & 1u)
                    for (const PatternItem& item : vp.pattern.items)
                        if (item.kind == Kind::Letter && std::has_single_bit(item.letters))
                            info.letters |= item.letters;
            forEachBit(info.variables,
                       [&](std::size_t v) { m_patternsOf[v] |= std::uint64_t{1} << p; });
        }
    }

    // False when a limit stopped it.
    bool run() { return dfs() && m_outcome == SolveOutcome::Complete; }
    SolveOutcome outcome() const { return m_outcome; }

private:
    struct Info
    {
        std::uint32_t variables = 0;
        std::uint32_t letters = 0; // those a letter item fixes
        bool star = false;
        std::size_t choices = 0; // the letters its sets of several allow, together
        // The entries it fits alone (StaticCandidates), once asked for.
        const LargeArray<std::uint32_t>* fitting = nullptr;
    };

    // The entries that could still spell a pattern.
    struct Candidates
    {
        EntryIndex::Range range;
        // Or the few entries looked up one by one, when the pattern is
        // spelled out but for one letter of a set.
        bool listed = false;
        std::uint32_t count = 0;
        std::array<std::uint32_t, AlphabetSize> list{};
        std::size_t least = 0, most = 0; // its length
        std::uint32_t letters = 0;       // letters it must hold
        bool bestFirst = false;          // the range runs by score, best first
        std::uint32_t size() const { return listed ? count : range.size(); }
        bool empty() const { return size() == 0; }
        std::uint32_t at(std::uint32_t i) const
        {
            return listed ? list[i] : range.at(range.begin + i);
        }
    };

    // The entries that spell pattern p, all of whose items but one set of
    // letters are fixed, one for each letter of the set (at `open`).
    void lookUpEach(std::size_t p, std::size_t open, Candidates& c) const
    {
        std::array<char, MaxWordLength> text;
        std::size_t n = 0, at = 0;
        for (std::size_t k = 0; k < m_equations.patterns[p].items.size(); ++k) {
            const PatternItem& item = m_equations.patterns[p].items[k];
            if (k == open) {
                at = n++;
            } else if (item.kind == Kind::Letter) {
                text[n++] = static_cast<char>('A' + std::countr_zero(item.letters));
            } else {
                const std::string_view v = m_assignment.value(item.variable);
                for (std::size_t i = 0; i < v.size(); ++i)
                    text[n++] = item.kind == Kind::Reversed ? v[v.size() - 1 - i] : v[i];
            }
        }
        c.listed = true;
        c.count = 0;
        for (std::uint32_t set = m_equations.patterns[p].items[open].letters; set != 0;
             set &= set - 1) {
            text[at] = static_cast<char>('A' + std::countr_zero(set));
            if (const auto id = m_index.find({text.data(), n}))
                c.list[c.count++] = *id;
        }
    }

    // The letters a pattern's items spell from its start (backwards: from
    // its end, read backwards) until the first whose letters are open.
    std::size_t knownLetters(const Pattern& pattern, bool backwards, char* out) const
    {
        std::size_t n = 0;
        const std::size_t count = pattern.items.size();
        for (std::size_t k = 0; k < count; ++k) {
            const PatternItem& item = pattern.items[backwards ? count - 1 - k : k];
            if (item.kind == Kind::Letter && std::has_single_bit(item.letters)) {
                out[n++] = static_cast<char>('A' + std::countr_zero(item.letters));
            } else if ((item.kind == Kind::Variable || item.kind == Kind::Reversed) &&
                       m_assignment.isBound(item.variable)) {
                const std::string_view v = m_assignment.value(item.variable);
                // Read backwards, a run comes out reversed; a reversed run straight.
                const bool reverse = (item.kind == Kind::Reversed) != backwards;
                for (std::size_t i = 0; i < v.size() && n < MaxWordLength; ++i)
                    out[n++] = reverse ? v[v.size() - 1 - i] : v[i];
            } else {
                break;
            }
            if (n >= MaxWordLength)
                return MaxWordLength;
        }
        return n;
    }

    // The entries pattern p can still take.
    Candidates candidates(std::size_t p)
    {
        const Pattern& pattern = m_equations.patterns[p];
        Candidates c;
        c.letters = m_info[p].letters;
        bool open = false, spelled = true;
        std::size_t sets = 0, lastSet = 0; // items of several letters, and where the last is
        for (std::size_t k = 0; k < pattern.items.size(); ++k) {
            const PatternItem& item = pattern.items[k];
            switch (item.kind) {
            case Kind::Letter:
                ++c.least, ++c.most;
                if (!std::has_single_bit(item.letters))
                    ++sets, lastSet = k;
                break;
            case Kind::Anagram:
                c.least += pattern.anagrams[item.anagram].length;
                c.most += pattern.anagrams[item.anagram].length;
                spelled = false;
                break;
            case Kind::Star:
                open = true, spelled = false;
                break;
            default:
                if (m_assignment.isBound(item.variable)) {
                    // The letters of bound runs are left to the alignment,
                    // which compares the runs first.
                    const std::string_view v = m_assignment.value(item.variable);
                    c.least += v.size(), c.most += v.size();
                } else {
                    c.least += m_model.minLength(item.variable);
                    c.most += m_model.maxLength(item.variable);
                    spelled = false;
                }
            }
        }
        if (open || c.most > MaxWordLength)
            c.most = MaxWordLength;
        if (c.least > c.most)
            return c; // empty
        std::array<char, MaxWordLength> prefix, suffix;
        const std::size_t prefixLength = knownLetters(pattern, false, prefix.data());
        const std::string_view start(prefix.data(), prefixLength);
        // Spelled out whole, or but for one set: looked up.
        if (spelled && sets == 0) {
            c.listed = true;
            if (const auto id = m_index.find(start))
                c.list[c.count++] = *id;
            return c;
        }
        // Letters the range is sure to hold need no test.
        const std::uint32_t required = c.letters;
        c.letters = required & ~maskOf(start);
        c.range = c.least == c.most  ? m_index.withPrefix(start, c.least)
                  : prefixLength > 0 ? m_index.withPrefix(start)
                                     : m_index.all();
        if (c.range.size() <= FewCandidates)
            return c;
        if (spelled && sets == 1) {
            lookUpEach(p, lastSet, c);
            return c;
        }
        if ((m_info[p].variables & m_assignment.bound()) == 0) {
            if (!m_info[p].fitting) {
                const std::size_t endLength = knownLetters(pattern, true, suffix.data());
                std::reverse(suffix.begin(),
                             suffix.begin() + static_cast<std::ptrdiff_t>(endLength));
                const std::string_view end(suffix.data(), endLength);
                m_info[p].fitting =
                    &m_statics.fitting({std::string(start), std::string(end), c.least, c.most,
                                        required & ~maskOf(start) & ~maskOf(end)});
            }
            const auto& ids = *m_info[p].fitting;
            c.range = {ids.data(), nullptr, 0, static_cast<std::uint32_t>(ids.size())};
            c.bestFirst = true;
            c.letters = 0; // they fit the pattern's own letters
            return c;
        }
        // The known end is worth a look when the start leaves many: it is
        // looked up in the order read backwards, which costs about as much to
        // make as a scan of all entries, so it is made once the entries left
        // by the starts alone add up to that many.
        const std::size_t suffixLength = knownLetters(pattern, true, suffix.data());
        if (suffixLength > 0 && !m_index.hasBackwardsOrder())
            m_withoutEnds += c.range.size();
        if (suffixLength > 0 && (m_index.hasBackwardsOrder() || m_withoutEnds > m_index.size())) {
            std::reverse(suffix.begin(),
                         suffix.begin() + static_cast<std::ptrdiff_t>(suffixLength));
            const std::string_view end(suffix.data(), suffixLength);
            const EntryIndex::Range ending = m_index.withSuffix(end);
            if (ending.size() < c.range.size()) {
                c.range = ending;
                c.letters = required & ~maskOf(end);
            }
        }
        return c;
    }

    // Whether giving pattern p entry `id` leaves no answer that could be
    // kept: even with the best score for every pattern still open, it would
    // rank below the worst answer kept. Where the scores could at most tie,
    // the text decides, which the entries chosen in the order written begin.
    bool hopeless(std::size_t p, std::uint32_t id)
    {
        const EquationAnswer* worst = m_answers.worst();
        if (!worst)
            return false;
        std::uint8_t weakest = m_index.score(id);
        std::uint32_t sum = weakest;
        std::uint32_t open = 0;
        const std::size_t patterns = m_equations.patterns.size();
        for (std::size_t q = 0; q < patterns; ++q) {
            if (q == p)
                continue;
            if ((m_unmatched >> q) & 1u) {
                ++open;
            } else {
                weakest = std::min(weakest, m_index.score(m_chosen[q]));
                sum += m_index.score(m_chosen[q]);
            }
        }
        if (open > 0)
            weakest = std::min(weakest, m_index.bestScore());
        sum += open * m_index.bestScore();
        if (weakest != worst->weakest)
            return weakest < worst->weakest;
        if (sum != worst->sum)
            return sum < worst->sum;
        if (m_worstChanges != m_answers.changes()) {
            m_worstChanges = m_answers.changes();
            m_worstEntries.clear();
            std::string_view rest = worst->entries;
            for (std::size_t blank; (blank = rest.find(' ')) != std::string_view::npos;
                 rest.remove_prefix(blank + 1))
                m_worstEntries.push_back(rest.substr(0, blank));
            m_worstEntries.push_back(rest);
        }
        for (std::size_t q = 0; q < patterns; ++q) {
            if (q != p && ((m_unmatched >> q) & 1u))
                return false;
            const int order = m_index.text(q == p ? id : m_chosen[q]).compare(m_worstEntries[q]);
            if (order != 0)
                return order > 0;
        }
        // The same entries: the same answer, unless the variables tell them apart.
        return !m_limits.variables;
    }

    // Entries few enough to try one by one rather than look for fewer.
    static constexpr std::uint32_t FewCandidates = 64;

    std::uint8_t threshold() const
    {
        return m_answers.full() ? std::max(m_floor, m_answers.weakestKept()) : m_floor;
    }

    // Counts a step; true once a limit has stopped the search.
    bool stopped()
    {
        if (m_outcome != SolveOutcome::Complete)
            return true;
        if ((m_steps++ & 1023) == 0 && std::chrono::steady_clock::now() >= m_limits.deadline)
            m_outcome = SolveOutcome::OutOfTime;
        return m_outcome != SolveOutcome::Complete;
    }

    // Whether every open pattern with v in it keeps some entry.
    bool stillPossible(std::size_t v)
    {
        bool possible = true;
        forEachBit(m_patternsOf[v] & m_unmatched,
                   [&](std::size_t q) { possible = possible && !candidates(q).empty(); });
        return possible;
    }

    struct Hooks
    {
        Search& search;
        std::uint32_t fresh; // the variables the pattern binds
        bool star;
        bool found = false;
        std::unordered_set<std::string> seen; // the runs of `fresh` taken, with a star

        // The patterns still open are asked only while the pattern leaves
        // several ways to go on: otherwise the next step asks them anyway.
        bool admits(std::size_t v, bool choices)
        {
            return !search.stopped() && search.m_model.admits(v, search.m_assignment) &&
                   (!choices || search.stillPossible(v));
        }
        bool matched()
        {
            if (fresh == 0) {
                found = true;
                return false; // one way to line up is as good as any
            }
            if (star) {
                // Stars can line the same runs up in several ways.
                std::string key;
                forEachBit(fresh, [&](std::size_t v) {
                    key += search.m_assignment.value(v);
                    key += '.';
                });
                if (!seen.insert(std::move(key)).second)
                    return true;
                if (++search.m_seenRuns > SeenRunsBound) {
                    search.m_outcome = SolveOutcome::OutOfMemory;
                    return false;
                }
            }
            return search.dfs();
        }
    };
    // Runs remembered at once to tell the alignments of starred patterns apart.
    static constexpr std::size_t SeenRunsBound = std::size_t{1} << 20;

    bool dfs()
    {
        if (m_unmatched == 0)
            return emit();
        // The open pattern with the fewest entries left; none at all ends this branch.
        std::size_t best = 0;
        Candidates chosen;
        bool any = false;
        bool dead = false;
        forEachBit(m_unmatched, [&](std::size_t p) {
            if (dead)
                return;
            Candidates c = candidates(p);
            if (c.empty())
                dead = true;
            // Between two alike, the one whose sets allow more goes first:
            // the other, looked up later letter by letter, then takes fewer.
            else if (!any || c.size() < chosen.size() ||
                     (c.size() == chosen.size() && m_info[p].choices > m_info[best].choices))
                best = p, chosen = c, any = true;
        });
        if (dead)
            return true;
        const Pattern& pattern = m_equations.patterns[best];
        const std::uint64_t bit = std::uint64_t{1} << best;
        m_unmatched &= ~bit;
        const std::uint32_t fresh = m_info[best].variables & ~m_assignment.bound();
        bool go = true;
        for (std::uint32_t i = 0; i < chosen.size() && go; ++i) {
            if (stopped()) {
                go = false;
                break;
            }
            const std::uint32_t id = chosen.at(i);
            const std::string_view text = m_index.text(id);
            if (chosen.bestFirst && m_index.score(id) < threshold())
                break; // nor can any after it
            if (m_index.score(id) < threshold() || text.size() < chosen.least ||
                text.size() > chosen.most ||
                (chosen.letters != 0 &&
                 (m_index.letterMask(id) & chosen.letters) != chosen.letters) ||
                hopeless(best, id))
                continue;
            m_chosen[best] = id;
            Hooks hooks{*this, fresh, m_info[best].star, false, {}};
            PatternAlignment<Hooks> alignment(pattern, m_model, text, m_assignment, hooks);
            // With nothing to bind, the alignment only tells whether the entry fits.
            const bool finished = alignment.run();
            m_seenRuns -= hooks.seen.size();
            go = fresh != 0 ? finished : !hooks.found || dfs();
            go = go && m_outcome == SolveOutcome::Complete;
        }
        m_unmatched |= bit;
        return go;
    }

    bool emit()
    {
        std::uint8_t weakest = std::numeric_limits<std::uint8_t>::max();
        std::uint32_t sum = 0;
        for (std::size_t p = 0; p < m_equations.patterns.size(); ++p) {
            weakest = std::min(weakest, m_index.score(m_chosen[p]));
            sum += m_index.score(m_chosen[p]);
        }
        if (!m_answers.mightKeep(weakest, sum))
            return true;
        EquationAnswer answer;
        answer.weakest = weakest;
        answer.sum = sum;
        for (std::size_t p = 0; p < m_equations.patterns.size(); ++p) {
            if (p > 0)
                answer.entries += ' ';
            answer.entries += m_index.text(m_chosen[p]);
        }
        if (m_limits.variables)
            forEachBit(m_equations.variables(), [&](std::size_t v) {
                if (!answer.variables.empty())
                    answer.variables += ' ';
                answer.variables += static_cast<char>('A' + v);
                answer.variables += '=';
                answer.variables += m_assignment.value(v);
            });
        m_answers.add(std::move(answer));
        if (m_answers.bytes() > m_limits.memory) {
            m_outcome = SolveOutcome::OutOfMemory;
            return false;
        }
        return true;
    }

    const Equations& m_equations;
    const ConstraintModel& m_model;
    const EntryIndex& m_index;
    StaticCandidates m_statics;
    const std::uint8_t m_floor;
    const SolveLimits& m_limits;
    RankedAnswers& m_answers;

    Assignment m_assignment;
    std::uint64_t m_unmatched = 0;
    std::array<std::uint32_t, MostPatterns> m_chosen{};
    std::array<Info, MostPatterns> m_info{};
    std::array<std::uint64_t, VariableCount> m_patternsOf{};
    std::size_t m_steps = 0, m_seenRuns = 0;
    std::size_t m_withoutEnds = 0; // see candidates()
    // The worst answer's entries, as of that many changes of the answers.
    std::uint64_t m_worstChanges = ~std::uint64_t{0};
    std::vector<std::string_view> m_worstEntries;
    SolveOutcome m_outcome = SolveOutcome::Complete;
};

} // namespace

std::pair<std::size_t, std::size_t> entryLengths(const Equations& equations)
{
    const ConstraintModel model(equations);
    std::size_t shortest = MaxWordLength, longest = 0;
    if (!model.satisfiable())
        return {1, 0};
    for (const Pattern& p : equations.patterns) {
        std::size_t least = 0, most = 0;
        for (const PatternItem& item : p.items) {
            switch (item.kind) {
            case Kind::Letter:
                ++least, ++most;
                break;
            case Kind::Anagram:
                least += p.anagrams[item.anagram].length;
                most += p.anagrams[item.anagram].length;
                break;
            case Kind::Star:
                most += MaxWordLength;
                break;
            default:
                least += model.minLength(item.variable);
                most += model.maxLength(item.variable);
            }
        }
        shortest = std::min(shortest, least);
        longest = std::max(longest, std::min(most, MaxWordLength));
    }
    return {std::max<std::size_t>(shortest, 1), longest};
}

SolveOutcome solveEquations(const Equations& equations, std::span<const ScoredEntry> entries,
                            const SolveLimits& limits, RankedAnswers& answers)
{
    const ConstraintModel model(equations);
    if (!model.satisfiable())
        return SolveOutcome::Complete;
    const EntryIndex all(entries);
    const std::vector<std::uint8_t> floors = passFloors(entries, limits.limit);
    for (const std::uint8_t floor : floors) {
        // The last pass reads every entry.
        const std::optional<EntryIndex> some =
            floor == floors.back() ? std::nullopt
                                   : std::optional<EntryIndex>(std::in_place, all, floor);
        Search search(equations, model, some ? *some : all, floor, limits, answers);
        if (!search.run())
            return search.outcome();
        if (answers.full())
            break;
    }
    return SolveOutcome::Complete;
}

} // namespace lexorin32
