#include "phrases/PhraseAnagrams.h"

#include "format/EntryInfo.h"
#include "matching/Word.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

namespace lexorin32 {

namespace {

struct Packed
{
    std::uint64_t lane[2] = {0, 0};
    bool operator==(const Packed&) const = default;
};

// Where each letter's count lives: a field just wide enough for the phrase's
// count of it, topped by a spare bit. Fields never straddle two machine words.
class LetterPacking
{
public:
    bool layOut(const std::array<std::size_t, AlphabetSize>& phrase)
    {
        std::size_t lane = 0, used = 0;
        for (std::size_t i = 0; i < AlphabetSize; ++i) {
            if (phrase[i] == 0)
                continue;
            const std::size_t width = std::bit_width(phrase[i]) + 1;
            if (used + width > 64) {
                if (++lane == 2)
                    return false;
                used = 0;
            }
            m_lane[i] = static_cast<std::uint8_t>(lane);
            m_shift[i] = static_cast<std::uint8_t>(used);
            m_spares.lane[lane] |= std::uint64_t{1} << (used + width - 1);
            used += width;
        }
        return true;
    }

    // The counts as fields (letters the phrase lacks must not occur, and no count
    // may exceed the phrase's).
    template <typename Counts> Packed pack(const Counts& counts) const
    {
        Packed p;
        for (std::size_t i = 0; i < AlphabetSize; ++i)
            if (counts[i] != 0)
                p.lane[m_lane[i]] += std::uint64_t{counts[i]} << m_shift[i];
        return p;
    }

    const Packed& spares() const { return m_spares; }

    // Whether letter i is left in counts that carry the spare bits.
    bool has(const Packed& left, std::size_t i, std::size_t phraseCount) const
    {
        const std::uint64_t field = left.lane[m_lane[i]] >> m_shift[i];
        return (field & ((std::uint64_t{1} << std::bit_width(phraseCount)) - 1)) != 0;
    }

private:
    std::array<std::uint8_t, AlphabetSize> m_lane{}, m_shift{};
    Packed m_spares;
};

// Candidates grouped by their letter counts, for the last word of an answer.
class CountsIndex
{
public:
    void build(const std::vector<Packed>& counts)
    {
        std::size_t capacity = 16;
        while (capacity < 2 * counts.size())
            capacity *= 2;
        m_mask = capacity - 1;
        m_slots.assign(capacity, Slot{});
        std::vector<std::uint32_t> sizes;
        // First pass: one slot per distinct counts, and how many words each has.
        std::vector<std::uint32_t> slotOf(counts.size());
        for (std::size_t w = 0; w < counts.size(); ++w) {
            const std::size_t s = find(counts[w]);
            if (!m_slots[s].used) {
                m_slots[s] = {counts[w], 0, 0, true};
            }
            ++m_slots[s].end;
            slotOf[w] = static_cast<std::uint32_t>(s);
        }
        std::uint32_t next = 0;
        for (Slot& slot : m_slots)
            if (slot.used) {
                slot.begin = next;
                next += slot.end;
                slot.end = slot.begin;
            }
        m_words.resize(counts.size());
        for (std::size_t w = 0; w < counts.size(); ++w)
            m_words[m_slots[slotOf[w]].end++] = static_cast<std::uint32_t>(w);
    }

    // The candidates with exactly these counts.
    std::span<const std::uint32_t> words(const Packed& counts) const
    {
        const Slot& slot = m_slots[find(counts)];
        if (!slot.used)
            return {};
        return {m_words.data() + slot.begin, slot.end - slot.begin};
    }

private:
    struct Slot
    {
        Packed key;
        std::uint32_t begin = 0, end = 0;
        bool used = false;
    };

    std::size_t find(const Packed& key) const
    {
        std::uint64_t h = key.lane[0] * 0x9E3779B97F4A7C15ull ^ key.lane[1] * 0xC2B2AE3D27D4EB4Full;
        h ^= h >> 29;
        for (std::size_t s = h & m_mask;; s = (s + 1) & m_mask)
            if (!m_slots[s].used || m_slots[s].key == key)
                return s;
    }

    std::vector<Slot> m_slots;
    std::vector<std::uint32_t> m_words;
    std::size_t m_mask = 0;
};

class Search
{
public:
    Search(const PhraseQuery& query, const LetterPacking& packing, PhraseAnswers& answers)
        : m_query(query), m_packing(packing), m_answers(answers)
    {}

    void addCandidate(std::uint32_t original, std::size_t length, std::uint8_t score,
                      const Packed& counts, std::uint32_t mask)
    {
        m_original.push_back(original);
        m_length.push_back(static_cast<std::uint8_t>(length));
        m_score.push_back(score);
        m_counts.push_back(counts);
        m_masks.push_back(mask);
        for (std::uint32_t m = mask; m != 0; m &= m - 1)
            ++m_holders[static_cast<std::size_t>(std::countr_zero(m))];
        m_longest = std::max(m_longest, length);
    }

    // The candidate that is the `original`-th word, if it is one.
    std::optional<std::uint32_t> candidate(std::uint32_t original) const
    {
        const auto at = std::lower_bound(m_original.begin(), m_original.end(), original);
        if (at == m_original.end() || *at != original)
            return std::nullopt;
        return static_cast<std::uint32_t>(at - m_original.begin());
    }

    // Runs from `left` (counts with spare bits) with `start` already taken,
    // then puts the answers in order, their words as the caller's indexes;
    // once only.
    void run(const Packed& left, std::size_t letters, std::optional<std::uint32_t> start)
    {
        m_index.build(m_counts);
        m_excluded.assign(m_original.size(), 0);
        for (std::size_t i = 0; i < AlphabetSize; ++i)
            if (m_query.letters[i] != 0)
                m_rarest.push_back(i);
        std::stable_sort(m_rarest.begin(), m_rarest.end(),
                         [&](std::size_t a, std::size_t b) { return m_holders[a] < m_holders[b]; });
        // A word that fits the letters left and holds the rarest of them holds
        // no rarer letter: it is among the words whose rarest letter that is.
        for (std::uint32_t w = 0; w < m_masks.size(); ++w)
            for (std::size_t i : m_rarest)
                if (m_masks[w] & (1u << i)) {
                    m_byRarest[i].push_back({m_counts[w], w});
                    break;
                }
        // For the best N, best score first: the best answers come early, and
        // the search can stop at the first holder scoring too low.
        m_kept = std::max<std::size_t>(1, std::min(m_query.limit, m_query.maxAnswers));
        const bool bounded = m_kept < std::numeric_limits<std::size_t>::max() / 4;
        const bool pruning = m_query.order == PhraseOrder::Ranked && bounded;
        if (pruning)
            for (auto& holders : m_byRarest)
                std::stable_sort(holders.begin(), holders.end(),
                                 [&](const Holder& a, const Holder& b) {
                                     return m_score[a.word] > m_score[b.word];
                                 });
        // Now and then only the best so far are kept, so that the answers
        // take room for about twice as many as are wanted. By text, past the
        // cap (and no limit below it) the search stops instead: every answer
        // found later could still be among the first.
        m_stopAtCap = m_query.order != PhraseOrder::Ranked && m_query.maxAnswers < m_query.limit;
        m_compactAt = m_stopAtCap ? m_kept + 1
                      : bounded   ? 2 * m_kept + 64
                                  : std::numeric_limits<std::size_t>::max();
        m_answers.reset(m_query.maxWords, m_query.order, m_original.size());
        m_taken.clear();
        m_taken.reserve(m_query.maxWords);
        m_sorted.assign(m_query.maxWords, 0);
        if (start)
            m_taken.push_back(*start);
        if (letters == 0)
            emit();
        else {
            // Most phrases' counts fit one machine word: the second is then left alone.
            const bool twoLanes = m_packing.spares().lane[1] != 0;
            const std::size_t wordsLeft = m_query.maxWords - m_taken.size();
            if (pruning)
                twoLanes ? step<true, true>(left, letters, wordsLeft)
                         : step<true, false>(left, letters, wordsLeft);
            else
                twoLanes ? step<false, true>(left, letters, wordsLeft)
                         : step<false, false>(left, letters, wordsLeft);
        }
        noteDropped();
        m_answers.arrange(m_kept);
        m_answers.renumber(std::move(m_original));
    }

    // Whether answers the limit would have let through were left out for the cap.
    bool overflowed() const { return m_overflowed; }

private:
    // Pruning: whether words scoring below the floor are passed over;
    // TwoLanes: whether the counts use the second machine word.
    template <bool Pruning, bool TwoLanes>
    void step(const Packed& left, std::size_t letters, std::size_t wordsLeft)
    {
        if (m_full || wordsLeft == 0 || letters < m_query.minLength ||
            letters > wordsLeft * m_longest)
            return;
        if (wordsLeft == 1) {
            Packed exact = left;
            for (int l = 0; l < 2; ++l)
                exact.lane[l] -= m_packing.spares().lane[l];
            for (std::uint32_t w : m_index.words(exact))
                if (!m_full && !m_excluded[w] && (!Pruning || m_score[w] >= m_floor)) {
                    m_taken.push_back(w);
                    emit();
                    m_taken.pop_back();
                }
            return;
        }
        std::size_t rarest = 0;
        for (std::size_t i : m_rarest)
            if (m_packing.has(left, i, m_query.letters[i])) {
                rarest = i;
                break;
            }
        const Packed& spares = m_packing.spares();
        std::size_t marked = 0;
        for (const Holder& h : m_byRarest[rarest]) {
            const std::uint32_t w = h.word;
            if ((Pruning && m_score[w] < m_floor) || m_full)
                break; // and so do all the holders after it
            const std::uint64_t a = left.lane[0] - h.counts.lane[0];
            const std::uint64_t b = TwoLanes ? left.lane[1] - h.counts.lane[1] : 0;
            if ((a & spares.lane[0]) != spares.lane[0] ||
                (TwoLanes && (b & spares.lane[1]) != spares.lane[1]) || m_excluded[w])
                continue;
            const std::size_t rest = letters - m_length[w];
            // Nothing could fill what it leaves: no answer here holds it, so it
            // need not be ruled out below the next holders either.
            if (rest != 0 && (rest < m_query.minLength || rest > (wordsLeft - 1) * m_longest))
                continue;
            m_taken.push_back(w);
            if (rest == 0)
                emit();
            else
                step<Pruning, TwoLanes>(Packed{{a, b}}, rest, wordsLeft - 1);
            m_taken.pop_back();
            // Below the next holders, this one is no longer on offer.
            m_excluded[w] = 1;
            m_marked.push_back(w);
            ++marked;
        }
        for (; marked > 0; --marked) {
            m_excluded[m_marked.back()] = 0;
            m_marked.pop_back();
        }
    }

    // Candidates are in ascending order, so sorting their indexes sorts the words.
    void emit()
    {
        const std::size_t n = m_taken.size();
        std::uint8_t weakest = MaxScore;
        std::uint32_t sum = 0;
        for (std::size_t i = 0; i < n; ++i) {
            const std::uint32_t w = m_taken[i];
            weakest = std::min(weakest, m_score[w]);
            sum += m_score[w];
            std::size_t j = i;
            for (; j > 0 && m_sorted[j - 1] > w; --j)
                m_sorted[j] = m_sorted[j - 1];
            m_sorted[j] = w;
        }
        m_answers.add({m_sorted.data(), n}, weakest, sum);
        if (m_answers.size() >= m_compactAt) {
            if (m_stopAtCap) {
                m_full = m_overflowed = true;
                return;
            }
            // Keep the best; what scores below the weakest of them is no longer wanted.
            noteDropped();
            m_answers.arrange(m_kept);
            m_floor = m_answers.weakestScore(m_answers.size() - 1);
        }
    }

    // Answers beyond the cap that the limit alone would have kept are dropped.
    void noteDropped()
    {
        if (m_answers.size() > m_kept && m_query.maxAnswers < m_query.limit)
            m_overflowed = true;
    }

    const PhraseQuery& m_query;
    const LetterPacking& m_packing;
    PhraseAnswers& m_answers;
    std::vector<std::uint32_t> m_original; // each candidate's index in the caller's words
    std::vector<std::uint8_t> m_length, m_score;
    std::vector<Packed> m_counts;
    std::vector<std::uint32_t> m_masks;                // the letters each candidate holds
    std::array<std::size_t, AlphabetSize> m_holders{}; // how many candidates hold each letter
    // The candidates by their rarest letter, with their counts at hand.
    struct Holder
    {
        Packed counts;
        std::uint32_t word;
    };
    std::array<std::vector<Holder>, AlphabetSize> m_byRarest;
    std::vector<std::size_t> m_rarest; // the phrase's letters, fewest holders first
    CountsIndex m_index;
    std::vector<std::uint8_t> m_excluded;
    std::vector<std::uint32_t> m_marked;
    std::vector<std::uint32_t> m_taken, m_sorted; // indexes of the words taken
    std::size_t m_longest = 0;
    std::size_t m_compactAt = 0;
    std::size_t m_kept = 0;    // the answers kept at most: the limit or the cap
    bool m_stopAtCap = false;  // by text with the cap below the limit
    bool m_full = false;       // and past the cap: no more answers
    bool m_overflowed = false; // answers were left out for the cap
    std::uint8_t m_floor = 0;  // the lowest score a word may still have
};

// The word's letter counts when it can be spelled from the phrase's letters.
bool countLetters(std::string_view word, const std::array<std::size_t, AlphabetSize>& phrase,
                  std::array<std::size_t, AlphabetSize>& counts, std::uint32_t& mask)
{
    counts.fill(0);
    mask = 0;
    for (char c : word) {
        if (!isCapital(c))
            return false;
        const auto i = static_cast<std::size_t>(letterIndex(c));
        if (++counts[i] > phrase[i])
            return false;
        mask |= 1u << i;
    }
    return true;
}

} // namespace

PhraseSearch findPhrases(const PhraseQuery& query, std::span<const std::string_view> words,
                         std::span<const std::uint8_t> scores, PhraseAnswers& answers)
{
    answers.reset(query.maxWords, query.order, 0);
    LetterPacking packing;
    if (!packing.layOut(query.letters))
        return PhraseSearch::TooManyLetters;
    std::size_t letters = 0;
    for (std::size_t n : query.letters)
        letters += n;

    Search search(query, packing, answers);
    std::array<std::size_t, AlphabetSize> counts{};
    std::uint32_t mask = 0;
    std::optional<std::uint32_t> contain;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string_view w = words[i];
        if (w.size() < query.minLength || w.size() > query.maxLength ||
            !countLetters(w, query.letters, counts, mask))
            continue;
        search.addCandidate(static_cast<std::uint32_t>(i), w.size(),
                            scores.empty() ? DefaultScore : std::min(scores[i], MaxScore),
                            packing.pack(counts), mask);
        if (!query.contain.empty() && w == query.contain)
            contain = static_cast<std::uint32_t>(i);
    }

    Packed left = packing.pack(query.letters);
    for (int l = 0; l < 2; ++l)
        left.lane[l] += packing.spares().lane[l];
    std::optional<std::uint32_t> start;
    if (!query.contain.empty()) {
        // The answers holding it are it plus the answers for the letters left.
        if (!contain || query.maxWords == 0 || query.limit == 0)
            return PhraseSearch::Complete;
        countLetters(query.contain, query.letters, counts, mask);
        const Packed c = packing.pack(counts);
        for (int l = 0; l < 2; ++l)
            left.lane[l] -= c.lane[l];
        letters -= query.contain.size();
        start = search.candidate(*contain);
    }
    if (query.limit == 0)
        return PhraseSearch::Complete;
    search.run(left, letters, start);
    return search.overflowed() ? PhraseSearch::TooManyAnswers : PhraseSearch::Complete;
}

PhraseSearch findPhrases(const PhraseQuery& query, std::span<const std::string_view> words,
                         const PhraseFound& found)
{
    PhraseAnswers answers;
    const PhraseSearch outcome = findPhrases(query, words, {}, answers);
    std::vector<std::string_view> answer;
    std::vector<std::uint32_t> indexes;
    for (std::size_t i = 0; i < answers.size(); ++i) {
        answers.wordsOf(i, indexes);
        answer.clear();
        for (std::uint32_t w : indexes)
            answer.push_back(words[w]);
        if (!found(answer))
            return PhraseSearch::Stopped;
    }
    return outcome;
}

} // namespace lexorin32
