#include "wordplay/RankedAnswers.h"

#include <iterator>

namespace lexorin32 {

void RankedAnswers::add(EquationAnswer answer)
{
    if (!mightKeep(answer.weakest, answer.sum))
        return;
    const std::size_t bytes = bytesOf(answer);
    // The order tells every two answers apart but an answer and itself, so
    // an answer already kept is not inserted again.
    if (!m_kept.insert(std::move(answer)).second)
        return;
    m_bytes += bytes;
    ++m_changes;
    if (m_limit != 0 && m_kept.size() > m_limit) {
        const auto worst = std::prev(m_kept.end());
        m_bytes -= bytesOf(*worst);
        m_kept.erase(worst);
    }
}

std::vector<EquationAnswer> RankedAnswers::take()
{
    std::vector<EquationAnswer> answers;
    answers.reserve(m_kept.size());
    while (!m_kept.empty())
        answers.push_back(std::move(m_kept.extract(m_kept.begin()).value()));
    m_bytes = 0;
    return answers;
}

} // namespace lexorin32
