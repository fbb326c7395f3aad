/*
 * Answers what can still go into a partly filled grid, and fills it. For candidates, the session
 * narrows a GridDomains over its word index and hands it to the answer, which then lists words and
 * forced letters from it on demand. For a fill, it empties the squares that may change, keeps the
 * slots that matter, runs fillByParts on them and copies the chosen words back into the caller's
 * grid. Both paths report entries that are given twice, and both can be stopped through a
 * FillStop.
 */
#include "grid/GridSession.h"

#include "grid/FillParts.h"
#include "grid/FillStop.h"
#include "grid/Filler.h"
#include "grid/GridDomains.h"
#include "grid/Processors.h"
#include "matching/Word.h"

#include <algorithm>
#include <bit>
#include <map>
#include <new>

namespace lexorin32 {

namespace {

std::string slotText(const Grid& grid, const Slot& slot)
{
    std::string text;
    for (const int q : slot.squares)
        text.push_back(grid.squares[static_cast<std::size_t>(q)]);
    return text;
}

// The first two slots, all their letters given, with one entry.
std::optional<std::pair<std::size_t, std::size_t>> repeatedEntry(const Grid& grid,
                                                                 const std::vector<Slot>& slots)
{
    std::map<std::string, std::size_t> seen;
    std::optional<std::pair<std::size_t, std::size_t>> first;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        // Open slots are passed over, or two slots with the same pattern of empty squares would
        // count as a repeat.
        if (!isGiven(grid, slots[i]))
            continue;
        // emplace leaves an entry that is already there alone, so the map keeps the earliest slot
        // for each text. With one text in slots 0, 3 and 5 the answer is {0, 3}.
        const auto [at, added] = seen.emplace(slotText(grid, slots[i]), i);
        if (!added && (!first || i < first->second))
            first = std::pair{at->second, i};
    }
    return first;
}

} // namespace

// Defaulted here, where GridDomains is a complete type, which deleting m_domains needs.
GridCandidates::GridCandidates(GridCandidates&&) noexcept = default;
GridCandidates& GridCandidates::operator=(GridCandidates&&) noexcept = default;
GridCandidates::~GridCandidates() = default;

std::size_t GridCandidates::count(std::size_t slot) const
{
    // A cancelled narrowing ended early, so its counts would include words not yet ruled out.
    if (m_cancelled)
        return 0;
    return m_domains->count(slot);
}

std::vector<GridCandidate> GridCandidates::list(std::size_t slot, std::size_t most) const
{
    std::vector<GridCandidate> words;
    // The callback below adds a word before it compares the size, so most == 0 has to be caught
    // here or one word would come back. forEachWord is not for given slots.
    if (m_cancelled || m_given[slot] || most == 0)
        return words;
    const WordIndex& index = m_domains->words();
    const int length = m_lengths[slot];
    m_domains->forEachWord(slot, [&](std::size_t k) {
        words.push_back({index.word(length, k), index.score(length, k)});
        return words.size() < most;
    });
    return words;
}

char GridCandidates::forced(int square) const
{
    const auto q = static_cast<std::size_t>(square);
    // Two or more letters leave the square open, and no letters at all means nothing fits; both
    // give 0. A mask with only bit 2 set gives 'C'.
    if (m_squares[q] != Empty || std::popcount(m_letters[q]) != 1)
        return 0;
    return static_cast<char>('A' + std::countr_zero(m_letters[q]));
}

GridSession::GridSession(WordIndex words) : m_words(std::move(words)) {}

GridCandidates GridSession::candidates(const Grid& grid, const std::vector<Slot>& slots,
                                       const CandidateRequest& request) const
{
    GridCandidates answer;
    answer.m_squares = grid.squares;
    answer.m_lengths.reserve(slots.size());
    for (const Slot& slot : slots)
        answer.m_lengths.push_back(slot.length());
    // The domains hold a reference to m_words, not a copy, so the answer must not outlive this
    // session.
    answer.m_domains = std::make_unique<GridDomains>(grid, slots, m_words);
    const FillStop stop(FillStop::Clock::time_point::max(), request.cancel);
    const bool consistent = answer.m_domains->makeConsistent(stop);
    answer.m_given = answer.m_domains->givenSlots();
    // Asked before the result is used: a stopped makeConsistent also returns false, but with no
    // slot emptied.
    if (stop.cancelled()) {
        answer.m_cancelled = true;
        answer.m_letters.assign(grid.squares.size(), 0);
        return answer;
    }
    if (!consistent)
        answer.m_emptied = answer.m_domains->emptied();
    answer.m_repeated = repeatedEntry(grid, slots);
    // A square that only one slot runs through is left as it is by the
    // narrowing; its letters are those its slot's words have there.
    answer.m_letters.assign(grid.squares.size(), 0);
    std::vector<int> slotsThrough(grid.squares.size(), 0);
    for (const Slot& slot : slots)
        for (const int q : slot.squares)
            ++slotsThrough[static_cast<std::size_t>(q)];
    for (std::size_t q = 0; q < grid.squares.size(); ++q)
        if (grid.squares[q] != Block)
            answer.m_letters[q] = answer.m_domains->letters(static_cast<int>(q));
    // If a slot can take only CAR and CAT and nothing crosses its last square, that square is cut
    // here to R and T. Given slots are skipped because wordLetters returns 0 for them, which would
    // wipe out their letters.
    for (std::size_t i = 0; i < slots.size(); ++i)
        for (int p = 0; p < slots[i].length(); ++p)
            if (const auto q =
                    static_cast<std::size_t>(slots[i].squares[static_cast<std::size_t>(p)]);
                slotsThrough[q] == 1 && !answer.m_given[i])
                answer.m_letters[q] &= answer.m_domains->wordLetters(i, p);
    return answer;
}

GridFill GridSession::fill(const Grid& grid, const std::vector<Slot>& slots,
                           const FillRequest& request) const
{
    GridFill answer;
    // Every return before the words are written at the end hands the caller's grid back unchanged.
    answer.grid = grid;
    // The squares the fill may write, and the grid it searches: those
    // squares emptied, every other square as it is.
    std::vector<bool> mayChange = request.mayChange;
    const bool whole = mayChange.empty();
    if (whole)
        for (const char c : grid.squares)
            mayChange.push_back(c == Empty);
    // A mask shorter than the grid leaves the remaining squares fixed.
    mayChange.resize(grid.squares.size(), false);
    Grid searched = grid;
    for (std::size_t q = 0; q < grid.squares.size(); ++q)
        if (mayChange[q] && grid.squares[q] != Block)
            searched.squares[q] = Empty;
    // Checked on the emptied grid, so an entry about to be rewritten does not count as a repeat.
    // The indexes are those of the caller's slots.
    if ((answer.repeated = repeatedEntry(searched, slots)))
        return answer;
    // The slots it fills: those with a square it may write, and for the rule
    // of no word twice those whose letters are all given. Others stay out.
    std::vector<Slot> kept;
    // The search numbers the kept slots from 0; this leads back to the caller's numbering.
    std::vector<std::size_t> keptFrom;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        // A slot with an empty square that may not be written fails both tests and stays out.
        const bool writes =
            std::any_of(slots[i].squares.begin(), slots[i].squares.end(),
                        [&](int q) { return mayChange[static_cast<std::size_t>(q)]; });
        if (writes || isGiven(searched, slots[i])) {
            kept.push_back(slots[i]);
            keptFrom.push_back(i);
        }
    }

    const std::size_t usable = usableProcessors();
    // Zero jobs means every usable processor; a larger request is capped, so 8 jobs on 4
    // processors run 4 threads.
    std::size_t threads = request.jobs == 0 ? usable : std::min(request.jobs, usable);
    std::size_t open = 0;
    for (const Slot& slot : kept)
        open += !isGiven(searched, slot);
    FillWatch watch(request.progress, open);
    const FillStop stop(request.deadline, request.cancel, &watch);
    watch.report(true);

    const auto search = [&](std::size_t threadCount) {
        std::vector<bool> given;
        for (const Slot& slot : kept)
            given.push_back(isGiven(searched, slot));
        return std::pair{
            fillByParts(searched, kept, m_words, request.seed, stop, threadCount, whole), given};
    };
    std::optional<std::pair<FillResult, std::vector<bool>>> found;
    // Runs at most twice when memory is short: a failure with several threads is tried again with
    // one, and a failure with one is final. The same stop serves both tries, so the second gets no
    // new deadline.
    while (!found) {
        try {
            found = search(threads);
        } catch (const std::bad_alloc&) {
            if (threads == 1) {
                answer.outcome = GridFill::Outcome::OutOfMemory;
                return answer;
            }
            threads = 1;
        }
    }
    const auto& [result, given] = *found;
    // Cancelling wins over whatever the search returned, even a finished fill.
    if (stop.cancelled()) {
        answer.outcome = GridFill::Outcome::Cancelled;
        return answer;
    }
    if (result.outcome == FillResult::TimedOut) {
        answer.outcome = GridFill::Outcome::TimedOut;
        return answer;
    }
    if (result.outcome == FillResult::NoFill) {
        if (result.emptied)
            answer.emptied = keptFrom[*result.emptied];
        return answer;
    }
    watch.reachedDepth(open);
    watch.report(true);
    answer.outcome = GridFill::Outcome::Filled;
    for (std::size_t i = 0; i < kept.size(); ++i) {
        // A given slot's word need not be in the dictionary, and its letters already stand in the
        // grid.
        if (given[i])
            continue;
        const std::string_view word = m_words.word(kept[i].length(), result.words[i]);
        for (std::size_t p = 0; p < word.size(); ++p) {
            const auto q = static_cast<std::size_t>(kept[i].squares[p]);
            // A word also runs through fixed squares; those keep what the caller had.
            if (mayChange[q])
                answer.grid.squares[q] = word[p];
        }
    }
    return answer;
}

} // namespace lexorin32
