#include "grid/DenseGridFiller.h"

#include "grid/BitCount.h"
#include "grid/OnThreads.h"
#include "grid/PrefixTrie.h"
#include "grid/SplitMix.h"
#include "matching/Word.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cmath>
#include <map>
#include <memory>

namespace lexorin32 {

namespace {

constexpr std::size_t NoWord = ~std::size_t{0};
// A slot is checked word by word through its trie while it has at most this
// many words left, or its squares at most this many bits of letters between
// them (the bits needed to count each square's letters); else only against
// the letters its words have ahead. The walk gives up after Walk nodes.
constexpr std::uint32_t FewWords = 64;
constexpr int FewLetterBits = 10;
constexpr std::uint64_t Walk = 2000;
// Runs of a round, squares a run of the first round may meet, how much more
// each round allows and how many rounds there are.
constexpr std::size_t RunsARound = 12;
constexpr double FirstBudget = 100000, Growth = 1.1;
constexpr int Rounds = 32;
// How far a seeded draw may raise a letter's standing, as a multiple of it.
constexpr double Noise = 3;

// What the runs share: the squares in reading order and the slots through
// each, the tries, and where each slot starts.
struct Shape
{
    struct Through
    {
        int slot = -1; // none, or given
        int position = 0;
    };
    std::vector<int> order;                         // the squares in reading order
    std::vector<std::array<Through, 2>> through;    // per square
    std::vector<std::vector<int>> squares;          // per slot
    std::vector<const PrefixTrie*> tries;           // per slot, none for a given one
    std::vector<std::uint32_t> letters;             // per square, at the start
    std::vector<std::pair<int, std::size_t>> taken; // given words: length, place
    std::map<int, std::unique_ptr<PrefixTrie>> byLength;
};

class Run
{
public:
    enum Result
    {
        Found,
        Exhausted,
        Stopped
    };

    Run(const Shape& shape, std::uint64_t seed, std::uint64_t budget,
        const std::atomic<std::size_t>& winner, std::size_t index, const FillStop& stop)
        : m_shape(shape), m_random(seed), m_budget(budget), m_winner(winner), m_index(index),
          m_stop(stop), m_node(shape.tries.size(), PrefixTrie::Root),
          m_depth(shape.tries.size(), 0), m_letters(shape.letters),
          m_saved(shape.order.size() * shape.letters.size()), m_queued(shape.tries.size(), 0)
    {
        for (const auto& [length, trie] : shape.byLength)
            m_used[static_cast<std::size_t>(length)].assign(trie->count(PrefixTrie::Root), 0);
        for (const auto& [length, k] : shape.taken)
            if (auto& used = m_used[static_cast<std::size_t>(length)]; !used.empty())
                used[k] = 1;
    }

    Result run() { return descend(0); }

    std::vector<std::size_t> words() const
    {
        std::vector<std::size_t> words(m_node.size(), NoWord);
        for (std::size_t s = 0; s < words.size(); ++s)
            if (m_shape.tries[s])
                words[s] = m_shape.tries[s]->word(m_node[s]);
        return words;
    }

private:
    Result descend(std::size_t i)
    {
        if (i == m_shape.order.size())
            return Found;
        if (++m_squares > m_budget || stopped())
            return Stopped;
        const int q = m_shape.order[i];
        const auto& through = m_shape.through[static_cast<std::size_t>(q)];
        std::uint32_t candidates = m_letters[static_cast<std::size_t>(q)];
        for (const auto& t : through)
            if (t.slot >= 0)
                candidates &= trie(t.slot).next(m_node[static_cast<std::size_t>(t.slot)]);

        // Best first: the letter that leaves its slots the most words, raised
        // by a seeded draw.
        std::array<std::pair<double, int>, AlphabetSize> ranked;
        std::size_t n = 0;
        for (std::uint32_t rest = candidates; rest != 0; rest &= rest - 1) {
            const int letter = std::countr_zero(rest);
            double room = 1;
            for (const auto& t : through)
                if (t.slot >= 0) {
                    const PrefixTrie& tr = trie(t.slot);
                    room *= tr.count(tr.child(m_node[static_cast<std::size_t>(t.slot)], letter));
                }
            ranked[n++] = {room * (1 + Noise * m_random.unit()), letter};
        }
        std::sort(ranked.begin(), ranked.begin() + static_cast<std::ptrdiff_t>(n),
                  [](const auto& a, const auto& b) { return a.first > b.first; });

        // The letters as they were, kept in a place of this depth's own.
        const std::size_t width = m_letters.size();
        std::copy(m_letters.begin(), m_letters.end(),
                  m_saved.begin() + static_cast<std::ptrdiff_t>(i * width));
        for (std::size_t r = 0; r < n; ++r) {
            const int letter = ranked[r].second;
            std::array<std::pair<std::size_t, PrefixTrie::Node>, 2> moved{};
            std::array<std::pair<int, std::size_t>, 2> marked{{{0, NoWord}, {0, NoWord}}};
            std::size_t sides = 0;
            bool fits = true;
            for (const auto& t : through) {
                if (t.slot < 0 || !fits)
                    continue;
                const auto s = static_cast<std::size_t>(t.slot);
                const PrefixTrie& tr = trie(t.slot);
                moved[sides++] = {s, m_node[s]};
                m_node[s] = tr.child(m_node[s], letter);
                if (++m_depth[s] == tr.length()) {
                    const std::size_t k = tr.word(m_node[s]);
                    char& used = m_used[static_cast<std::size_t>(tr.length())][k];
                    fits = !used;
                    if (fits) {
                        used = 1;
                        marked[sides - 1] = {tr.length(), k};
                    }
                }
            }
            m_letters[static_cast<std::size_t>(q)] = 1u << letter;
            if (fits && settle(through)) {
                const Result result = descend(i + 1);
                if (result != Exhausted)
                    return result;
            }
            for (std::size_t side = 0; side < sides; ++side) {
                m_node[moved[side].first] = moved[side].second;
                --m_depth[moved[side].first];
                if (marked[side].second != NoWord)
                    m_used[static_cast<std::size_t>(marked[side].first)][marked[side].second] = 0;
            }
            std::copy(m_saved.begin() + static_cast<std::ptrdiff_t>(i * width),
                      m_saved.begin() + static_cast<std::ptrdiff_t>((i + 1) * width),
                      m_letters.begin());
        }
        return Exhausted;
    }

    // Checks the slots through the square, and those whose letters that
    // narrows, until none changes. False when a slot can take no word.
    bool settle(const std::array<Shape::Through, 2>& through)
    {
        std::vector<char>& queued = m_queued;
        std::vector<std::size_t>& queue = m_queue;
        for (const std::size_t s : queue)
            queued[s] = 0;
        queue.clear();
        for (const auto& t : through)
            if (t.slot >= 0) {
                queue.push_back(static_cast<std::size_t>(t.slot));
                queued[static_cast<std::size_t>(t.slot)] = 1;
            }
        while (!queue.empty()) {
            const std::size_t s = queue.back();
            queue.pop_back();
            queued[s] = 0;
            if (!check(s, [&](std::size_t other) {
                    if (!queued[other]) {
                        queued[other] = 1;
                        queue.push_back(other);
                    }
                }))
                return false;
        }
        return true;
    }

    template <typename Narrowed> bool check(std::size_t s, Narrowed narrowed)
    {
        const PrefixTrie& tr = *m_shape.tries[s];
        const int depth = m_depth[s];
        const int length = tr.length();
        if (depth == length)
            return true;
        const auto& squares = m_shape.squares[s];
        int bits = 0;
        for (int p = depth; p < length; ++p) {
            m_wanted[p] = m_letters[static_cast<std::size_t>(squares[static_cast<std::size_t>(p)])];
            m_found[p] = 0;
            bits += std::bit_width(countBits(m_wanted[p]));
        }
        bool walked = false;
        if (tr.count(m_node[s]) <= FewWords || bits <= FewLetterBits) {
            m_walked = 0;
            m_walkTrie = &tr;
            const bool any = walk(m_node[s], depth);
            if (m_walked <= Walk) {
                if (!any)
                    return false;
                walked = true;
            }
        }
        if (!walked)
            for (int p = depth; p < length; ++p)
                m_found[p] = m_wanted[p] & tr.ahead(m_node[s], p);
        for (int p = depth; p < length; ++p) {
            if (m_found[p] == m_wanted[p])
                continue;
            if (m_found[p] == 0)
                return false;
            const int q = squares[static_cast<std::size_t>(p)];
            m_letters[static_cast<std::size_t>(q)] = m_found[p];
            for (const auto& t : m_shape.through[static_cast<std::size_t>(q)])
                if (t.slot >= 0 && static_cast<std::size_t>(t.slot) != s)
                    narrowed(static_cast<std::size_t>(t.slot));
        }
        return true;
    }

    // Whether a word not yet used lies under the node with the wanted letters
    // from `depth` on; gathers the letters such words have. Stops early once
    // every wanted letter below was found, or past Walk nodes.
    bool walk(PrefixTrie::Node node, int depth)
    {
        const int length = m_walkTrie->length();
        if (depth == length)
            return !m_used[static_cast<std::size_t>(length)][m_walkTrie->word(node)];
        if (++m_walked > Walk)
            return true;
        bool any = false;
        for (std::uint32_t rest = m_walkTrie->next(node) & m_wanted[depth]; rest != 0;
             rest &= rest - 1) {
            if (any && complete(depth))
                return true;
            const int letter = std::countr_zero(rest);
            if (walk(m_walkTrie->child(node, letter), depth + 1)) {
                any = true;
                m_found[depth] |= 1u << letter;
                if (m_walked > Walk)
                    return true;
            }
        }
        return any;
    }

    bool complete(int depth) const
    {
        for (int p = depth; p < m_walkTrie->length(); ++p)
            if (m_found[p] != m_wanted[p])
                return false;
        return true;
    }

    const PrefixTrie& trie(int slot) const
    {
        return *m_shape.tries[static_cast<std::size_t>(slot)];
    }

    bool stopped()
    {
        if (m_squares % 64 == 0)
            m_stopped = m_winner.load(std::memory_order_relaxed) < m_index || m_stop.reached();
        return m_stopped;
    }

    const Shape& m_shape;
    SplitMix m_random;
    std::uint64_t m_budget, m_squares = 0;
    const std::atomic<std::size_t>& m_winner;
    std::size_t m_index;
    const FillStop& m_stop;
    bool m_stopped = false;
    std::vector<PrefixTrie::Node> m_node; // per slot
    std::vector<int> m_depth;             // per slot: how many of its squares have a letter
    std::vector<std::uint32_t> m_letters; // per square
    std::vector<std::uint32_t> m_saved;   // the letters, per depth of the search
    std::vector<char> m_queued;           // per slot
    std::vector<std::size_t> m_queue;
    std::array<std::vector<char>, MaxWordLength + 1> m_used;
    std::array<std::uint32_t, MaxWordLength> m_wanted{}, m_found{};
    const PrefixTrie* m_walkTrie = nullptr;
    std::uint64_t m_walked = 0;
};

} // namespace

bool suitsDenseFill(const Grid& grid)
{
    return std::find(grid.squares.begin(), grid.squares.end(), Block) == grid.squares.end();
}

FillResult fillDenseGrid(const Grid& grid, const std::vector<Slot>& slots, const WordIndex& words,
                         const GridDomains& domains, std::uint64_t seed, const FillStop& stop,
                         std::size_t threads)
{
    Shape shape;
    shape.through.resize(grid.squares.size());
    shape.tries.resize(slots.size(), nullptr);
    for (std::size_t s = 0; s < slots.size(); ++s) {
        const int length = slots[s].length();
        shape.squares.push_back(slots[s].squares);
        if (domains.isGiven(s)) {
            std::string word;
            for (const int q : slots[s].squares)
                word.push_back(grid.squares[static_cast<std::size_t>(q)]);
            if (const auto k = words.find(word))
                shape.taken.push_back({length, *k});
            continue;
        }
        auto& trie = shape.byLength[length];
        if (!trie)
            trie = std::make_unique<PrefixTrie>(words, length);
        shape.tries[s] = trie.get();
        for (int p = 0; p < length; ++p)
            shape.through[static_cast<std::size_t>(slots[s].squares[static_cast<std::size_t>(p)])]
                         [slots[s].across ? 0 : 1] = {static_cast<int>(s), p};
    }
    for (std::size_t q = 0; q < grid.squares.size(); ++q) {
        shape.letters.push_back(domains.letters(static_cast<int>(q)));
        if (grid.squares[q] != Block)
            shape.order.push_back(static_cast<int>(q));
    }

    // The runs in one order, each round's budget a little larger than the
    // last one's; threads take them one after another, without waiting for
    // a round to end. A run that succeeds stops the runs after it in the
    // order; those before it go on, as one of them may yet succeed.
    constexpr std::size_t AllRuns = RunsARound * Rounds;
    std::atomic<std::size_t> next{0}, winner{AllRuns};
    std::vector<Run::Result> results(AllRuns, Run::Stopped);
    std::vector<std::vector<std::size_t>> fills(AllRuns);
    const auto work = [&] {
        for (std::size_t i; (i = next.fetch_add(1)) < AllRuns && i < winner.load();) {
            const double budget =
                FirstBudget * std::pow(Growth, static_cast<double>(i / RunsARound));
            Run run(shape, seed * 0x100000001B3u + i, static_cast<std::uint64_t>(budget), winner, i,
                    stop);
            results[i] = run.run();
            if (results[i] == Run::Stopped)
                continue;
            if (results[i] == Run::Found)
                fills[i] = run.words();
            for (std::size_t w = winner.load(); i < w && !winner.compare_exchange_weak(w, i);)
                ;
        }
    };
    runOnThreads(std::min(threads, AllRuns), work);
    FillResult result;
    result.outcome = FillResult::TimedOut;
    const std::size_t w = winner.load();
    if (w == AllRuns ||
        (stop.reached() &&
         std::any_of(results.begin(), results.begin() + static_cast<std::ptrdiff_t>(w),
                     [](Run::Result r) { return r == Run::Stopped; })))
        return result; // none succeeded, or a run before the winner was cut short
    result.outcome = results[w] == Run::Found ? FillResult::Filled : FillResult::NoFill;
    result.words = std::move(fills[w]);
    return result;
}

} // namespace lexorin32
