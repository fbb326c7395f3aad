// The answers of a set of equations, ranked as phrases are: the weakest
// entry's score first (higher first), then the sum of the entries' scores
// (higher first), then the text. Only the best `limit` are kept (0 keeps
// all), each once: an answer found again, by another split of the same
// letters, is the same answer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace lexorin32 {

struct EquationAnswer
{
    std::string entries;   // the patterns' entries in the order written, separated by blanks
    std::string variables; // "A=IN B=TO", when the variables tell answers apart
    std::uint8_t weakest = 0;
    std::uint32_t sum = 0;
};

class RankedAnswers
{
public:
    explicit RankedAnswers(std::size_t limit) : m_limit(limit) {}

    // Whether an answer of these scores could still be kept.
    bool mightKeep(std::uint8_t weakest, std::uint32_t sum) const
    {
        if (!full())
            return true;
        const EquationAnswer& worst = *m_kept.rbegin();
        return weakest > worst.weakest || (weakest == worst.weakest && sum >= worst.sum);
    }
    void add(EquationAnswer answer);

    bool full() const { return m_limit != 0 && m_kept.size() >= m_limit; }
    std::size_t size() const { return m_kept.size(); }
    // The weakest score of the worst answer kept, once full: no answer with
    // an entry scoring less can be kept any more.
    std::uint8_t weakestKept() const { return m_kept.empty() ? 0 : m_kept.rbegin()->weakest; }
    // The worst answer kept, once full: a new one must be better.
    const EquationAnswer* worst() const { return full() ? &*m_kept.rbegin() : nullptr; }
    // Counts the answers added: it changes whenever worst() may have.
    std::uint64_t changes() const { return m_changes; }
    // About the memory the answers take.
    std::size_t bytes() const { return m_bytes; }
    // The answers kept, best first.
    std::vector<EquationAnswer> take();

private:
    struct Better
    {
        bool operator()(const EquationAnswer& a, const EquationAnswer& b) const
        {
            if (a.weakest != b.weakest)
                return a.weakest > b.weakest;
            if (a.sum != b.sum)
                return a.sum > b.sum;
            if (a.entries != b.entries)
                return a.entries < b.entries;
            return a.variables < b.variables;
        }
    };
    static std::size_t bytesOf(const EquationAnswer& a)
    {
        return sizeof(EquationAnswer) + 48 + a.entries.capacity() + a.variables.capacity();
    }

    std::size_t m_limit;
    std::set<EquationAnswer, Better> m_kept;
    std::size_t m_bytes = 0;
    std::uint64_t m_changes = 0;
};

} // namespace lexorin32
