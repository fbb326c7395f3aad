#include "GridEngine.h"

#include "grid/DenseGridFiller.h"
#include "grid/FillImprover.h"
#include "grid/FillPortfolio.h"
#include "grid/Filler.h"
#include "grid/GridDomains.h"
#include "grid/WordIndex.h"
#include "matching/Word.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <mutex>
#include <thread>

GridWords::GridWords(const WordsOfLength& words, const WordChoice& choice)
    : m_choice(choice), m_index(std::make_unique<lexorin32::WordIndex>())
{
    std::vector<lexorin32::ScoredWord> kept;
    for (std::size_t length = 2; length <= lexorin32::MaxWordLength; ++length) {
        kept.clear();
        words(length, [&](const DictionaryWord& w) {
            if (w.score >= choice.minScore && (choice.names || !w.name) &&
                (choice.multiword || !w.multiword) && !choice.banned.contains(std::string(w.text)))
                kept.push_back({w.text, w.score});
        });
        m_index->addLength(length, kept);
    }
}

GridWords::~GridWords() = default;

std::optional<int> GridWords::score(std::string_view word) const
{
    if (const auto k = m_index->find(word))
        return m_index->score(static_cast<int>(word.size()), *k);
    return std::nullopt;
}

GridCandidates::~GridCandidates() = default;

std::vector<Candidate> GridCandidates::words(std::size_t slot, std::size_t most) const
{
    std::vector<Candidate> list;
    if (!m_domains || slot >= m_slots.size() || most == 0)
        return list;
    const lexorin32::Slot& s = m_slots[slot];
    if (m_domains->isGiven(slot)) {
        std::string word;
        for (const int q : s.squares)
            word.push_back(m_grid.squares[static_cast<std::size_t>(q)]);
        const auto score = m_words->score(word);
        list.push_back({std::move(word), score});
        return list;
    }
    const lexorin32::WordIndex& index = m_words->index();
    list.reserve(std::min(most, m_counts[slot]));
    m_domains->forEachWord(slot, [&](std::size_t k) {
        list.push_back({std::string(index.word(s.length(), k)), m_domains->score(slot, k)});
        return list.size() < most;
    });
    return list;
}

std::size_t GridCandidates::emptySlots() const
{
    std::size_t empty = 0;
    for (const std::size_t c : m_counts)
        empty += c == 0;
    return empty;
}

namespace {

// An empty square in no slot takes no word and touches none: it is a block
// to the engine, so that a grid being drawn still has its candidates.
lexorin32::Grid withLoneSquaresBlocked(const lexorin32::Grid& grid,
                                       const std::vector<lexorin32::Slot>& slots)
{
    lexorin32::Grid blocked = grid;
    std::vector<bool> inSlot(grid.squares.size(), false);
    for (const auto& slot : slots)
        for (const int q : slot.squares)
            inSlot[static_cast<std::size_t>(q)] = true;
    for (std::size_t q = 0; q < blocked.squares.size(); ++q)
        if (blocked.squares[q] == lexorin32::Empty && !inSlot[q])
            blocked.squares[q] = lexorin32::Block;
    return blocked;
}

// The slots that no word can fill, or nothing.
std::optional<std::string> refusalOf(const std::vector<lexorin32::Slot>& slots,
                                     std::vector<std::size_t>* tooLong = nullptr)
{
    if (slots.empty())
        return "the grid has no slot: no run of two or more squares";
    std::string named;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (slots[i].squares.size() <= lexorin32::MaxWordLength)
            continue;
        if (tooLong)
            tooLong->push_back(i);
        if (named.empty())
            named = slots[i].name() + " has " + std::to_string(slots[i].squares.size()) +
                    " squares, more than the " + std::to_string(lexorin32::MaxWordLength) +
                    " letters of the longest word";
    }
    if (!named.empty())
        return named;
    return std::nullopt;
}

} // namespace

std::shared_ptr<const GridCandidates> findCandidates(std::shared_ptr<const GridWords> words,
                                                     const lexorin32::Grid& grid,
                                                     const std::atomic<bool>& cancelled)
{
    std::shared_ptr<GridCandidates> found(new GridCandidates);
    found->m_words = words;
    found->m_grid = grid;
    found->m_slots = lexorin32::numberSlots(grid);
    found->m_counts.assign(found->m_slots.size(), 0);
    if (const auto refusal = refusalOf(found->m_slots, &found->m_refusedSlots)) {
        found->m_refusal = *refusal;
        return found;
    }
    if (cancelled.load(std::memory_order_relaxed))
        return nullptr;
    const lexorin32::Grid engineGrid = withLoneSquaresBlocked(grid, found->m_slots);
    found->m_domains =
        std::make_unique<lexorin32::GridDomains>(engineGrid, found->m_slots, words->index());
    if (cancelled.load(std::memory_order_relaxed))
        return nullptr;
    found->m_domains->makeConsistent();
    for (std::size_t i = 0; i < found->m_slots.size(); ++i)
        found->m_counts[i] = found->m_domains->count(i);
    found->m_forced.assign(grid.squares.size(), 0);
    for (std::size_t q = 0; q < grid.squares.size(); ++q) {
        const std::uint32_t letters = found->m_domains->letters(static_cast<int>(q));
        if (engineGrid.squares[q] == lexorin32::Empty && std::popcount(letters) == 1)
            found->m_forced[q] = static_cast<char>('A' + std::countr_zero(letters));
    }
    return found;
}

namespace {
std::atomic<int> fillsRunning{0};
}

int FillJob::running()
{
    return fillsRunning.load();
}

struct FillJob::State
{
    mutable std::mutex lock;
    bool finished = false;
    FillAnswer answer;
};

namespace {

// The whole grid filled as `lexorin-dict fill` fills it, so that the same
// seed gives the same fill: a grid without blocks letter by letter first,
// any other several ways at once and the best kept.
lexorin32::FillResult fillWhole(const lexorin32::Grid& grid,
                                const std::vector<lexorin32::Slot>& slots,
                                const lexorin32::WordIndex& words, std::uint64_t seed,
                                std::chrono::steady_clock::time_point deadline)
{
    if (!lexorin32::suitsDenseFill(grid))
        return lexorin32::fillBestOfRuns(grid, slots, words, seed, deadline);
    lexorin32::GridDomains domains(grid, slots, words);
    const std::vector<bool> given = domains.givenSlots();
    lexorin32::FillResult result;
    result.outcome = lexorin32::FillResult::TimedOut;
    if (domains.makeConsistent())
        result = lexorin32::fillDenseGrid(grid, slots, words, domains, seed, deadline);
    if (result.outcome == lexorin32::FillResult::TimedOut &&
        std::chrono::steady_clock::now() < deadline)
        result = lexorin32::fillGrid(domains, seed, deadline);
    if (result.outcome == lexorin32::FillResult::Filled)
        lexorin32::improveFill(grid, slots, words, given, result.words, seed, deadline);
    return result;
}

FillAnswer runFill(const GridWords& words, const FillRequest& request,
                   std::chrono::steady_clock::time_point deadline)
{
    FillAnswer answer;
    const std::vector<lexorin32::Slot> all = lexorin32::numberSlots(request.grid);
    if (const auto refusal = refusalOf(all)) {
        answer.message = *refusal;
        return answer;
    }
    const lexorin32::Grid grid = withLoneSquaresBlocked(request.grid, all);
    const bool whole = request.squares.empty();
    // A selection: the entries through its empty squares, and every complete
    // entry so that none of them is repeated.
    std::vector<lexorin32::Slot> slots;
    for (const auto& slot : all) {
        bool chosen = whole, complete = true;
        for (const int q : slot.squares) {
            const auto at = static_cast<std::size_t>(q);
            complete = complete && grid.squares[at] != lexorin32::Empty;
            chosen = chosen || (request.squares[at] && grid.squares[at] == lexorin32::Empty);
        }
        if (chosen || complete)
            slots.push_back(slot);
    }
    answer.grid = request.grid;
    const bool anyToFill = std::any_of(slots.begin(), slots.end(), [&](const auto& slot) {
        return std::any_of(slot.squares.begin(), slot.squares.end(), [&](int q) {
            return grid.squares[static_cast<std::size_t>(q)] == lexorin32::Empty;
        });
    });
    if (!anyToFill) {
        answer.outcome = FillAnswer::Filled;
        return answer;
    }
    const lexorin32::WordIndex& index = words.index();
    const lexorin32::FillResult result =
        whole ? fillWhole(grid, slots, index, request.seed, deadline)
              : lexorin32::fillBestOfRuns(grid, slots, index, request.seed, deadline);
    if (result.outcome == lexorin32::FillResult::TimedOut) {
        answer.outcome = FillAnswer::TimedOut;
        return answer;
    }
    if (result.outcome == lexorin32::FillResult::NoFill) {
        answer.outcome = FillAnswer::NoFill;
        answer.message =
            result.emptied ? slots[*result.emptied].name() + " has no word that fits its crossings"
                           : "every choice of words was tried";
        return answer;
    }
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const auto& slot = slots[i];
        if (std::none_of(slot.squares.begin(), slot.squares.end(), [&](int q) {
                return grid.squares[static_cast<std::size_t>(q)] == lexorin32::Empty;
            }))
            continue; // given: the fill has no word of its own for it
        const std::string_view word = index.word(slot.length(), result.words[i]);
        for (std::size_t p = 0; p < word.size(); ++p) {
            const auto q = static_cast<std::size_t>(slot.squares[p]);
            if (whole || request.squares[q])
                answer.grid.squares[q] = word[p];
        }
    }
    answer.outcome = FillAnswer::Filled;
    return answer;
}

} // namespace

std::shared_ptr<FillJob> FillJob::start(std::shared_ptr<const GridWords> words, FillRequest request)
{
    std::shared_ptr<FillJob> job(new FillJob);
    job->m_state = std::make_shared<State>();
    const auto deadline = std::chrono::steady_clock::now() +
                          std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                              std::chrono::duration<double>(request.timeout));
    // The engine's fills stop only at their deadline: a cancelled one runs on
    // to it, holding its words and state, and its answer is dropped.
    ++fillsRunning;
    std::thread([state = job->m_state, words = std::move(words), request = std::move(request),
                 deadline] {
        FillAnswer answer = runFill(*words, request, deadline);
        --fillsRunning;
        const std::lock_guard guard(state->lock);
        if (!state->finished) {
            state->answer = std::move(answer);
            state->finished = true;
        }
    }).detach();
    return job;
}

FillJob::~FillJob() = default;

bool FillJob::finished() const
{
    const std::lock_guard guard(m_state->lock);
    return m_state->finished;
}

const FillAnswer& FillJob::answer() const
{
    return m_state->answer;
}

std::optional<double> FillJob::progress() const
{
    return std::nullopt;
}

void FillJob::cancel()
{
    const std::lock_guard guard(m_state->lock);
    if (m_state->finished)
        return;
    m_state->answer = {};
    m_state->answer.outcome = FillAnswer::Cancelled;
    m_state->finished = true;
}
