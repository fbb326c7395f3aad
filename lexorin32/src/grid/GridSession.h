// A grid session: the words a grid may take, indexed once, and what a
// construction window or the command line asks of a grid with them: the
// candidates of every slot for the letters the grid has now, and a fill of
// the whole grid or of chosen squares. `lexorin-dict grid` and `fill` are
// this session on one grid.
//
// Building: the caller gathers the words from its dictionaries with its
// options (gatherGridWords in GridWordList.h does it for a main and a user
// dictionary, GridWordOptions says which entries are left out) and hands
// them over once; the index they make is shared, read-only, by every call
// and every thread. Other options mean another session.
//
// Threads: a session does not change once built. candidates() and fill() may
// be called from any thread, several at once (a window's worker thread, say);
// each call works on state of its own and returns when done. fill() runs its
// searches on threads of its own, at most FillRequest::jobs of them and never
// more than the processors this process may use (usableProcessors()), and
// joins them all before it returns.
//
// Stopping: both calls take a cancel flag (std::atomic<bool>, set from any
// thread) that they read every few hundred steps: once it is set, the call
// returns within milliseconds (Cancelled). fill() also stops at its deadline.
//
// Faults: a fill that runs short of memory or cannot start its threads does
// not end the process: it goes on with fewer threads, or answers OutOfMemory.
// candidates() throws std::bad_alloc when memory for the domains runs out.
//
// Seeds: the same grid, words and seed give the same fill whatever the number
// of threads or processors, as long as the fill ends before its deadline.
#pragma once

#include "format/EntryInfo.h"
#include "grid/FillStop.h"
#include "grid/Grid.h"
#include "grid/Slots.h"
#include "grid/WordIndex.h"

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lexorin32 {

class GridDomains;

// Which entries of the dictionaries a grid may take: `--min-score`,
// `--no-names`, `--no-multiword`, offensive entries only with
// `--allow-offensive`, and a window's banned words. Every gathering
// of grid words asks keeps(), so that a new kind of entry to leave out is one
// more test here.
struct GridWordOptions
{
    int minScore = 0;
    bool noNames = false;
    bool noMultiword = false;
    // A published grid never carries an offensive entry unless asked to.
    bool allowOffensive = false;
    // Capitals, as the index holds words.
    std::set<std::string, std::less<>> banned;

    bool keeps(std::string_view word, EntryInfo info) const
    {
        return info.score >= minScore && !(noNames && info.isName()) &&
               !(noMultiword && info.isMultiword()) && (allowOffensive || !info.isOffensive()) &&
               banned.find(word) == banned.end();
    }
};

// One candidate of a slot: its text lives as long as the session.
struct GridCandidate
{
    std::string_view text;
    std::uint8_t score = 0;
};

// The candidates of every slot of a grid, for its letters as they are: the
// greatest arc-consistent domains (a word stays while each of its letters is
// still possible in the slot that crosses it there, and no word of a slot
// whose letters are all given), exactly what `lexorin-dict grid` prints.
class GridCandidates
{
public:
    static constexpr std::size_t All = std::numeric_limits<std::size_t>::max();

    GridCandidates(GridCandidates&&) noexcept;
    GridCandidates& operator=(GridCandidates&&) noexcept;
    ~GridCandidates();

    std::size_t slotCount() const { return m_given.size(); }
    // A slot whose squares all hold letters: its only candidate is its text,
    // in the dictionary or not, and no other slot may take it.
    bool isGiven(std::size_t slot) const { return m_given[slot]; }
    // How many words the slot can take (1 for a given slot, 0 after a cancel).
    std::size_t count(std::size_t slot) const;
    // The slot's words, best first (higher score, then alphabetical), at most
    // `most` of them; none for a given slot.
    std::vector<GridCandidate> list(std::size_t slot, std::size_t most = All) const;

    // The letters still possible on a square (a bit per letter, A lowest):
    // one letter on an empty square is a letter its crossings force, which
    // forced() gives (0 when none is, and for blocks and letters).
    std::uint32_t letters(int square) const { return m_letters[static_cast<std::size_t>(square)]; }
    char forced(int square) const;

    // Whether a fill may exist as far as the domains tell: no slot ran out,
    // no two given slots repeat an entry, and the call was not cancelled.
    bool fillable() const { return !m_emptied && !m_repeated && !m_cancelled; }
    // The first slot that ran out of words. Every slot it reaches then has
    // none either, as arc consistency leaves them.
    std::optional<std::size_t> emptied() const { return m_emptied; }
    // Two slots, all their letters given, with the same entry (the first pair
    // in slot order): the grid breaks the rule of no entry twice.
    std::optional<std::pair<std::size_t, std::size_t>> repeated() const { return m_repeated; }
    bool cancelled() const { return m_cancelled; }

private:
    friend class GridSession;
    GridCandidates() = default;

    std::unique_ptr<GridDomains> m_domains;
    std::vector<bool> m_given;
    std::vector<int> m_lengths;
    std::vector<char> m_squares;
    std::vector<std::uint32_t> m_letters;
    std::optional<std::size_t> m_emptied;
    std::optional<std::pair<std::size_t, std::size_t>> m_repeated;
    bool m_cancelled = false;
};

struct CandidateRequest
{
    // Set from another thread to give up: the answer is then cancelled().
    const std::atomic<bool>* cancel = nullptr;
};

struct FillRequest
{
    std::uint64_t seed = 0;
    // The most threads the fill runs on; 0 for one per usable processor.
    std::size_t jobs = 0;
    std::chrono::steady_clock::time_point deadline = std::chrono::steady_clock::time_point::max();
    // Per square, those the fill may write (others keep what they hold, a
    // letter or nothing); empty for every empty square. A slot with no such
    // square is left as it is; the others each take a word that fits the
    // letters kept, and only the squares that may change are written. A
    // square that may change and holds a letter may get another one.
    std::vector<bool> mayChange;
    // Set from another thread to give up: the fill then returns Cancelled,
    // within milliseconds.
    const std::atomic<bool>* cancel = nullptr;
    // Called now and then (about every 50 ms, and when a fill is found) from
    // one of the fill's threads, never two calls at once. It must return
    // quickly: a window posts the figures to its own thread.
    std::function<void(const FillProgress&)> progress;
};

struct GridFill
{
    enum class Outcome
    {
        Filled,
        NoFill,     // no fill exists: emptied or repeated says where it breaks
        TimedOut,   // the deadline came before any fill was found
        Cancelled,  // the cancel flag was set
        OutOfMemory // too little memory even for one search
    };
    Outcome outcome = Outcome::NoFill;
    // Filled: the grid with the squares written; otherwise the grid given.
    Grid grid;
    // NoFill: the slot that ran out of words, when one did before any choice
    // or, after a whole search, the one that ran out most often.
    std::optional<std::size_t> emptied;
    // NoFill: two slots given the same entry.
    std::optional<std::pair<std::size_t, std::size_t>> repeated;
};

class GridSession
{
public:
    explicit GridSession(WordIndex words);

    const WordIndex& words() const { return m_words; }

    // `slots` are findSlots(grid)'s.
    GridCandidates candidates(const Grid& grid, const std::vector<Slot>& slots,
                              const CandidateRequest& request = {}) const;
    // Fills the grid: every slot a word (or its given letters), no word twice.
    GridFill fill(const Grid& grid, const std::vector<Slot>& slots,
                  const FillRequest& request = {}) const;

private:
    WordIndex m_words;
};

} // namespace lexorin32
