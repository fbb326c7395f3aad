#include "grid/Filler.h"

#include "grid/SplitMix.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

namespace lexorin32 {

namespace {

class Search
{
public:
    enum Result
    {
        Found,
        Exhausted,
        Stopped
    };

    Search(GridDomains& domains, std::size_t slots, const FillStop& stop)
        : m_domains(domains), m_chosen(slots, NoWord), m_weight(slots, 1.0), m_stop(stop)
    {}

    // One run from the root, until a fill, a proof that there is none, or
    // `budget` dead ends. With a score to beat, a fill is only the best so far
    // (best()) and the run goes on: the end of the tree is Exhausted.
    Result run(std::uint64_t seed, bool randomised, std::uint64_t budget,
               std::optional<int> toBeat = std::nullopt)
    {
        m_toBeat = toBeat;
        m_best.clear();
        m_random = SplitMix(seed);
        m_randomised = randomised;
        m_budget = budget;
        m_deadEnds = 0;
        const std::size_t root = m_domains.levels();
        std::fill(m_chosen.begin(), m_chosen.end(), NoWord);
        const Result r = descend(0);
        if (r == Stopped)
            while (m_domains.levels() > root)
                m_domains.pop();
        return r;
    }

    bool timedOut() const { return m_timedOut; }
    std::vector<double>& weights() { return m_weight; }
    // The best fill met by a run with a score to beat; empty when none.
    const std::vector<std::size_t>& best() const { return m_best; }
    const std::vector<std::size_t>& chosen() const { return m_chosen; }

private:
    static constexpr std::size_t NoWord = ~std::size_t{0};
    static constexpr std::size_t Considered = 256;
    // What a point of score is worth beside the room a word leaves (the log
    // of its crossings' words): enough to take the more common of two words
    // that leave about as much room, which raises the fill more than a later
    // raise can (twice as much doubles the searches on an open themeless
    // grid for little more); more, when looking for the best fill, where the
    // bound prunes what a greedy choice spoils.
    static constexpr double ScoreWeight = 0.025;
    static constexpr double BestScoreWeight = 0.1;

    Result descend(std::size_t depth)
    {
        m_stop.reachedDepth(depth);
        for (;;) {
            // A long way down without a dead end still looks at the time.
            if (++m_nodes % 16 == 0 && (m_timedOut || m_stop.reached())) {
                m_timedOut = true;
                return Stopped;
            }
            if (m_toBeat && bound() <= *m_toBeat)
                return Exhausted;
            const auto slot = mostConstrained();
            if (!slot) {
                if (!m_toBeat)
                    return Found;
                m_best = m_chosen;
                m_toBeat = bound();
                return Exhausted;
            }
            const std::size_t k = pick(*slot);
            m_domains.push();
            m_chosen[*slot] = k;
            if (m_domains.choose(*slot, k)) {
                const Result r = descend(depth + 1);
                if (r != Exhausted)
                    return r;
            } else {
                blame();
            }
            m_domains.pop();
            m_chosen[*slot] = NoWord;
            if (++m_deadEnds > m_budget || outOfTime())
                return Stopped;
            if (!m_domains.ruleOut(*slot, k)) {
                blame();
                return Exhausted;
            }
        }
    }

    std::optional<std::size_t> mostConstrained() const
    {
        std::optional<std::size_t> best;
        double bestRatio = 0;
        for (std::size_t i = 0; i < m_chosen.size(); ++i) {
            if (m_chosen[i] != NoWord || m_domains.isGiven(i))
                continue;
            const double ratio = static_cast<double>(m_domains.count(i)) / m_weight[i];
            if (!best || ratio < bestRatio || (m_domains.count(i) == 1 && ratio == bestRatio)) {
                best = i;
                bestRatio = m_domains.count(i) == 1 ? 0 : ratio;
            }
        }
        return best;
    }

    // Of the best 256 words the one that leaves the crossing slots the most
    // room, its score counted as well; on a randomised run now and then one
    // of the next few.
    std::size_t pick(std::size_t slot)
    {
        std::size_t skip = 0;
        if (m_randomised)
            for (std::uint64_t r = m_random.next(); skip < 4 && (r & 3) == 0; r >>= 2)
                ++skip;
        // Never past the last word: the slot may have fewer than skip.
        skip = std::min<std::size_t>(skip, m_domains.count(slot) - 1);
        std::size_t chosen = 0, seen = 0;
        double best = 0;
        const double weight = m_toBeat ? BestScoreWeight : ScoreWeight;
        m_domains.forEachWord(slot, [&](std::size_t k) {
            if (seen++ < skip)
                return true;
            const double room = m_domains.room(slot, k) + weight * m_domains.score(slot, k);
            if (seen == skip + 1 || room > best) {
                chosen = k;
                best = room;
            }
            return seen < skip + Considered;
        });
        return chosen;
    }

    // The most the slots could still add up to: each its best word.
    int bound() const
    {
        int total = 0;
        for (std::size_t i = 0; i < m_chosen.size(); ++i)
            if (const auto best = m_domains.bestScore(i))
                total += *best;
        return total;
    }

    void blame()
    {
        if (const auto slot = m_domains.emptied())
            m_weight[*slot] += 1;
    }

    bool outOfTime()
    {
        if (m_timedOut || (m_deadEnds % 16 == 0 && m_stop.reached()))
            m_timedOut = true;
        return m_timedOut;
    }

    GridDomains& m_domains;
    std::vector<std::size_t> m_chosen;
    std::vector<double> m_weight;
    const FillStop& m_stop;
    SplitMix m_random{0};
    bool m_randomised = false;
    bool m_timedOut = false;
    std::uint64_t m_budget = 0, m_deadEnds = 0, m_nodes = 0;
    std::optional<int> m_toBeat;
    std::vector<std::size_t> m_best;
};

} // namespace

FillResult bestFill(GridDomains& domains, int toBeat, std::uint64_t seed, const FillStop& stop,
                    std::uint64_t maxDeadEnds)
{
    FillResult result;
    if (!domains.makeConsistent()) {
        result.emptied = domains.emptied();
        return result;
    }
    Search search(domains, domains.slotCount(), stop);
    const auto r = search.run(seed, seed != 0, maxDeadEnds, toBeat);
    if (!search.best().empty()) {
        result.outcome = FillResult::Filled;
        result.words = search.best();
    } else if (r == Search::Stopped) {
        result.outcome = FillResult::TimedOut;
    }
    return result;
}

namespace {

constexpr std::uint8_t Floors[] = {65, 60, 50, 45, 40, 30, 0};
constexpr std::size_t Last = std::size(Floors) - 1;

} // namespace

std::uint8_t floorScore(std::size_t level)
{
    return Floors[std::min(level, Last)];
}

std::vector<std::size_t> settleFloors(GridDomains& domains, std::vector<std::size_t> level,
                                      const FillStop& stop)
{
    const std::size_t slots = domains.slotCount();
    std::vector<std::uint8_t> least(slots);
    // A slot whose best word scores below its floor runs out at once: it
    // starts at the floor its best word reaches.
    for (std::size_t i = 0; i < slots; ++i)
        if (const auto best = domains.bestScore(i))
            while (level[i] < Last && Floors[level[i]] > *best)
                ++level[i];
    for (;;) {
        for (std::size_t i = 0; i < slots; ++i)
            least[i] = Floors[level[i]];
        domains.push();
        const bool kept = domains.keepScoring(least, stop);
        domains.pop();
        if (kept || stop.reached())
            return level;
        // The slot that ran out drops, or else the slots that cross it;
        // when they are all down already, every slot.
        const std::size_t emptied = *domains.emptied();
        bool dropped = level[emptied] < Last;
        if (dropped)
            ++level[emptied];
        else
            domains.forEachCrossing(emptied, [&](std::size_t other) {
                if (level[other] < Last && !domains.isGiven(other)) {
                    ++level[other];
                    dropped = true;
                }
            });
        if (!dropped)
            for (std::size_t& l : level)
                l = std::min(l + 1, Last);
    }
}

FillResult fillGrid(GridDomains& domains, std::uint64_t seed, const FillStop& stop,
                    std::uint64_t maxDeadEnds, const std::vector<std::size_t>* settled,
                    std::vector<std::size_t>* reached, std::vector<double>* weights)
{
    FillResult result;
    if (!domains.makeConsistent()) {
        result.emptied = domains.emptied();
        return result;
    }
    // The common words first, so that a fill takes them where it can and the
    // smaller domains are quicker to search. A slot that has no common word
    // left drops to the next floor on its own; a round that finds no fill in
    // its dead ends drops every slot. Only the last floor, which keeps every
    // word, may prove that there is no fill. The rounds are short: the fill
    // is raised afterwards (FillImprover.h), so a quick fill on a lower floor
    // costs less than a long search on a high one.
    constexpr std::uint64_t DeadEndsARound = 100;
    const std::size_t slots = domains.slotCount();
    std::vector<std::size_t> level =
        settled ? *settled : settleFloors(domains, std::vector<std::size_t>(slots, 0), stop);
    std::vector<std::uint8_t> least(slots);
    Search search(domains, slots, stop);
    if (weights && weights->size() == slots)
        search.weights() = *weights;
    std::uint64_t run = 0, spent = 0;
    for (;;) {
        for (std::size_t i = 0; i < slots; ++i)
            least[i] = Floors[level[i]];
        domains.push();
        if (!domains.keepScoring(least, stop)) {
            domains.pop();
            if (stop.reached()) {
                result.outcome = FillResult::TimedOut;
                return result;
            }
            level = settleFloors(domains, level, stop);
            continue;
        }
        const bool last =
            std::all_of(level.begin(), level.end(), [](std::size_t l) { return l == Last; });
        std::uint64_t deadEnds = 0;
        // Each run may meet half as many dead ends again as the one before, so
        // that a run that can search the whole tree comes in the end.
        for (double budget = 100; last || deadEnds < DeadEndsARound; ++run, budget *= 1.5) {
            const auto allowed = std::min(static_cast<std::uint64_t>(budget), maxDeadEnds - spent);
            const auto r = search.run(seed * 0x100000001B3u + run, seed != 0 || run > 0, allowed);
            deadEnds += allowed;
            spent += allowed;
            if (r == Search::Found) {
                result.outcome = FillResult::Filled;
                result.words = search.chosen();
                if (reached)
                    *reached = level;
                if (weights)
                    *weights = search.weights();
                return result;
            }
            if (search.timedOut() || (r == Search::Stopped && spent >= maxDeadEnds)) {
                result.outcome = FillResult::TimedOut;
                return result;
            }
            if (r == Search::Exhausted) {
                if (last)
                    return result;
                ++run;
                break;
            }
        }
        domains.pop();
        for (std::size_t& l : level)
            l = std::min(l + 1, Last);
    }
}

} // namespace lexorin32
