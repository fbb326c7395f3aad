/*
 * Turns a drawn grid into lists of words for its slots, or into a filled copy, both taken from one
 * shared word index. Either path numbers the slots, refuses a grid without slots or with an
 * overlong run, gives the engine a copy in which lone empty squares are blocks, and carries the
 * result back to the grid as drawn. Candidates are found on the caller's thread; a fill runs on a
 * detached thread that shares a State with its job. Whichever of that thread and `cancel()` first
 * sets `finished` under the lock settles the answer for good.
 */
#include "GridEngine.h"

#include "grid/GridSession.h"
#include "grid/GridWordList.h"
#include "matching/Word.h"

#include <algorithm>
#include <chrono>
#include <mutex>
#include <new>
#include <thread>

GridWords::GridWords(const lexorin32::Dictionary& main, const lexorin32::Dictionary* user,
                     const WordChoice& choice)
    : m_choice(choice)
{
    lexorin32::GridWordOptions options;
    // The choice says what is admitted, the options mostly what is left out, so names and
    // multiword are negated and offensive is not.
    options.minScore = choice.minScore;
    options.noNames = !choice.names;
    options.noMultiword = !choice.multiword;
    options.allowOffensive = choice.offensive;
    options.banned.insert(choice.banned.begin(), choice.banned.end());
    // Every length a slot may have: the grid is drawn after the words are read.
    const std::vector<bool> every(lexorin32::MaxWordLength + 1, true);
    m_session = std::make_unique<lexorin32::GridSession>(
        lexorin32::gatherGridWords(main, user, options, every));
}

// Defined here, where GridSession is complete: the header only declares it, and the unique_ptr
// needs the full type to delete it.
GridWords::~GridWords() = default;

std::optional<int> GridWords::score(std::string_view word) const
{
    const lexorin32::WordIndex& index = m_session->words();
    // The position found counts among words of one length, so the score is asked for with both the
    // length and the position.
    if (const auto k = index.find(word))
        return index.score(static_cast<int>(word.size()), *k);
    return std::nullopt;
}

GridCandidates::GridCandidates() = default;
GridCandidates::~GridCandidates() = default;

std::vector<Candidate> GridCandidates::words(std::size_t slot, std::size_t most) const
{
    std::vector<Candidate> list;
    // `m_found` is null after a refusal, so a refused grid gives an empty list for any slot.
    if (!m_found || slot >= m_slots.size() || most == 0)
        return list;
    // A slot with all its letters given is read from the grid itself, so its entry is listed even
    // when the dictionaries lack it; the score is then empty.
    if (m_found->isGiven(slot)) {
        std::string word;
        for (const int q : m_slots[slot].squares)
            word.push_back(m_grid.squares[static_cast<std::size_t>(q)]);
        const auto score = m_words->score(word);
        list.push_back({std::move(word), score});
        return list;
    }
    for (const lexorin32::GridCandidate& c : m_found->list(slot, most))
        list.push_back({std::string(c.text), c.score});
    return list;
}

// After a refusal the counts are still all zero and this equals `slotCount()`, so `refusal()` has
// to be looked at first.
std::size_t GridCandidates::emptySlots() const
{
    return static_cast<std::size_t>(std::count(m_counts.begin(), m_counts.end(), std::size_t{0}));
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
    // Only empty squares are turned; a lone letter stays. No slot passes through a turned square,
    // so slots numbered on the drawn grid hold for the copy too.
    for (std::size_t q = 0; q < blocked.squares.size(); ++q)
        if (blocked.squares[q] == lexorin32::Empty && !inSlot[q])
            blocked.squares[q] = lexorin32::Block;
    return blocked;
}

// Why no word can fill the grid as it is drawn, or nothing; `tooLong` gets
// the runs longer than any word.
std::optional<std::string> refusalOf(const std::vector<lexorin32::Slot>& slots,
                                     std::vector<std::size_t>* tooLong = nullptr)
{
    if (slots.empty())
        return "the grid has no slot: no run of two or more squares";
    std::string named;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        // The loop goes on past the first overlong run so that `tooLong` gets them all, while the
        // message names the first alone.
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

std::string slotText(const lexorin32::Grid& grid, const lexorin32::Slot& slot)
{
    std::string text;
    for (const int q : slot.squares)
        text.push_back(grid.squares[static_cast<std::size_t>(q)]);
    return text;
}

// The letters are read from the first slot only, so the pair must already be known to hold the
// same entry.
std::string bothSlots(const lexorin32::Grid& grid, const std::vector<lexorin32::Slot>& slots,
                      std::pair<std::size_t, std::size_t> repeated)
{
    return slots[repeated.first].name() + " and " + slots[repeated.second].name() + " are both " +
           slotText(grid, slots[repeated.first]) + ", and no entry may come twice";
}

} // namespace

std::shared_ptr<const GridCandidates> findCandidates(std::shared_ptr<const GridWords> words,
                                                     const lexorin32::Grid& grid,
                                                     const std::atomic<bool>& cancelled)
{
    std::shared_ptr<GridCandidates> found(new GridCandidates);
    found->m_words = words;
    found->m_grid = grid;
    found->m_slots = lexorin32::numberedSlots(grid);
    // Sized before any refusal, so `slotCount()` and `count()` work for a refused grid as well.
    found->m_counts.assign(found->m_slots.size(), 0);
    if (const auto refusal = refusalOf(found->m_slots, &found->m_broken)) {
        found->m_refusal = *refusal;
        return found;
    }
    const lexorin32::Grid engineGrid = withLoneSquaresBlocked(grid, found->m_slots);
    lexorin32::CandidateRequest request;
    request.cancel = &cancelled;
    try {
        found->m_found = std::make_unique<lexorin32::GridCandidates>(
            words->session().candidates(engineGrid, found->m_slots, request));
    } catch (const std::bad_alloc&) {
        found->m_refusal = "there is not enough memory for this grid's candidates";
        return found;
    }
    // A cancelled search gives null, not a partial result, so callers must test the pointer before
    // using it.
    if (found->m_found->cancelled())
        return nullptr;
    for (std::size_t i = 0; i < found->m_slots.size(); ++i)
        found->m_counts[i] = found->m_found->count(i);
    found->m_forced.assign(grid.squares.size(), 0);
    // The test is on the engine's copy: lone squares are blocks there and keep 0, as do given
    // letters.
    for (std::size_t q = 0; q < grid.squares.size(); ++q)
        if (engineGrid.squares[q] == lexorin32::Empty)
            found->m_forced[q] = found->m_found->forced(static_cast<int>(q));
    found->m_emptied = found->m_found->emptied();
    // A repeated entry is no refusal: the candidates stay usable, and the two slots are only
    // marked.
    if (const auto repeated = found->m_found->repeated()) {
        found->m_repetition = bothSlots(grid, found->m_slots, *repeated);
        found->m_broken = {repeated->first, repeated->second};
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

// Owned jointly by the job and its thread, so either may end first. `lock` guards all but
// `cancel`, which is atomic so that a running fill can be told to stop without waiting.
struct FillJob::State
{
    mutable std::mutex lock;
    bool finished = false;
    FillAnswer answer;
    std::optional<double> progress;
    std::atomic<bool> cancel{false};
};

namespace {

FillAnswer runFill(const GridWords& words, const FillRequest& request,
                   std::chrono::steady_clock::time_point deadline, const std::atomic<bool>& cancel,
                   std::function<void(const lexorin32::FillProgress&)> progress)
{
    FillAnswer answer;
    // Every outcome but Filled hands back the request's grid unchanged. The outcome starts as
    // Refused, so the early return below sets only the message.
    answer.grid = request.grid;
    const std::vector<lexorin32::Slot> slots = lexorin32::numberedSlots(request.grid);
    if (const auto refusal = refusalOf(slots)) {
        answer.message = *refusal;
        return answer;
    }
    const lexorin32::Grid grid = withLoneSquaresBlocked(request.grid, slots);
    lexorin32::FillRequest fill;
    fill.seed = request.seed;
    fill.deadline = deadline;
    fill.cancel = &cancel;
    fill.progress = std::move(progress);
    // A selection fills its empty squares: the letters in it stay too.
    if (!request.squares.empty()) {
        fill.mayChange.assign(grid.squares.size(), false);
        // A selection needs one flag for each square of the grid. With C, empty, T all selected,
        // only the middle square may change.
        for (std::size_t q = 0; q < grid.squares.size(); ++q)
            fill.mayChange[q] = request.squares[q] && grid.squares[q] == lexorin32::Empty;
    }
    lexorin32::GridFill result;
    try {
        result = words.session().fill(grid, slots, fill);
    } catch (const std::bad_alloc&) {
        // Memory running out here ends in the same answer as when the engine reports it itself.
        result.outcome = lexorin32::GridFill::Outcome::OutOfMemory;
    }
    using Outcome = lexorin32::GridFill::Outcome;
    switch (result.outcome) {
    case Outcome::Filled:
        answer.outcome = FillAnswer::Filled;
        // The lone squares the engine took as blocks stay empty.
        for (std::size_t q = 0; q < grid.squares.size(); ++q)
            if (request.grid.squares[q] != lexorin32::Block && grid.squares[q] != lexorin32::Block)
                answer.grid.squares[q] = result.grid.squares[q];
        break;
    case Outcome::TimedOut:
        answer.outcome = FillAnswer::TimedOut;
        break;
    case Outcome::Cancelled:
        answer.outcome = FillAnswer::Cancelled;
        break;
    case Outcome::OutOfMemory:
        answer.outcome = FillAnswer::Refused;
        answer.message = "there is not enough memory to fill this grid";
        break;
    case Outcome::NoFill:
        answer.outcome = FillAnswer::NoFill;
        // The most telling reason comes first: a repeated entry, then a slot without words, and
        // only then an exhausted search.
        answer.message = result.repeated  ? bothSlots(request.grid, slots, *result.repeated)
                         : result.emptied ? slots[*result.emptied].name() +
                                                " has no word that fits its crossings"
                                          : "every choice of words was tried";
        break;
    }
    return answer;
}

} // namespace

std::shared_ptr<FillJob> FillJob::start(std::shared_ptr<const GridWords> words, FillRequest request)
{
    std::shared_ptr<FillJob> job(new FillJob);
    job->m_state = std::make_shared<State>();
    // The time runs from the call, not from when the thread gets going; fractions count, so 0.5 is
    // half a second.
    const auto deadline = std::chrono::steady_clock::now() +
                          std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                              std::chrono::duration<double>(request.timeout));
    // Raised before the thread exists, so `running()` includes this fill as soon as `start`
    // returns.
    ++fillsRunning;
    std::thread([owned = job->m_state, held = std::move(words), request = std::move(request),
                 deadline]() mutable {
        {
            // Held here, not in the closure: they go before the count drops.
            const auto state = std::move(owned);
            const auto index = std::move(held);
            const auto progress = [&state](const lexorin32::FillProgress& p) {
                const std::lock_guard guard(state->lock);
                // Without slots to divide by, the progress stays as it was; 12 of 48 slots give
                // 0.25.
                if (p.slots > 0)
                    state->progress = static_cast<double>(p.deepest) / static_cast<double>(p.slots);
            };
            // Runs without the lock, which is taken only for short updates, so the job's calls
            // don't wait for the fill.
            FillAnswer answer = runFill(*index, request, deadline, state->cancel, progress);
            {
                const std::lock_guard guard(state->lock);
                // If `cancel()` came first its answer stands and this result is dropped.
                if (!state->finished) {
                    state->answer = std::move(answer);
                    state->finished = true;
                }
            }
        }
        // The thread has let go of the words by now, so a count of 0 means that no fill still
        // holds them.
        --fillsRunning;
    }).detach();
    return job;
}

// Dropping a job neither stops nor waits for its fill: the thread keeps the State and runs to its
// end unless `cancel()` was called.
FillJob::~FillJob() = default;

bool FillJob::finished() const
{
    const std::lock_guard guard(m_state->lock);
    return m_state->finished;
}

const FillAnswer& FillJob::answer() const
{
    // Read without the lock: once `finished()` has returned true the answer is not written again.
    // The reference lasts as long as the State, so keep the job while using it.
    return m_state->answer;
}

std::optional<double> FillJob::progress() const
{
    const std::lock_guard guard(m_state->lock);
    return m_state->progress;
}

void FillJob::cancel()
{
    // Set before the lock is taken, so the search can see it at once.
    m_state->cancel.store(true);
    const std::lock_guard guard(m_state->lock);
    // A fill that ended first keeps its answer, even a Filled one.
    if (m_state->finished)
        return;
    // Clears the grid as well, so a cancelled answer has none to rely on.
    m_state->answer = {};
    m_state->answer.outcome = FillAnswer::Cancelled;
    m_state->finished = true;
}
