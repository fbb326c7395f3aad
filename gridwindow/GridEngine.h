// The construction window's one door to the engine's grid part, a grid
// session (lexorin32's GridSession.h): the words every grid of the window is
// filled from, indexed once; the candidates of every slot for the letters of
// the moment, exactly those of `lexorin-dict grid`; and fills of the whole
// grid or of chosen squares on threads of their own, the same as `lexorin-
// dict fill` for the same seed. Nothing else in the window includes the
// engine's grid headers but the grid itself (Grid.h, Slots.h).
//
// A grid being drawn may not be one the engine takes: an empty square in no
// slot is a block to it (it touches no slot), and a run longer than any word
// refuses the grid's candidates and fills, naming the run.
#pragma once

#include "grid/Grid.h"
#include "grid/Slots.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lexorin32 {
class Dictionary;
class GridCandidates;
class GridSession;
} // namespace lexorin32

// Which words of the dictionaries a grid may take.
struct WordChoice
{
    int minScore = 0;
    bool names = true;
    bool multiword = true;
    // A published grid carries none unless asked to.
    bool offensive = false;
    // Capitals; left out of every slot.
    std::set<std::string> banned;

    friend bool operator==(const WordChoice&, const WordChoice&) = default;
};

// The words of every length a slot may have, by score, built once for a
// choice and shared by every grid and thread.
class GridWords
{
public:
    // `user` may be null.
    GridWords(const lexorin32::Dictionary& main, const lexorin32::Dictionary* user,
              const WordChoice& choice);
    ~GridWords();
    GridWords(const GridWords&) = delete;
    GridWords& operator=(const GridWords&) = delete;

    const WordChoice& choice() const { return m_choice; }
    // The score of a word the index holds; nothing for another.
    std::optional<int> score(std::string_view word) const;
    const lexorin32::GridSession& session() const { return *m_session; }

private:
    WordChoice m_choice;
    std::unique_ptr<lexorin32::GridSession> m_session;
};

struct Candidate
{
    std::string word;
    std::optional<int> score; // none for a given entry the dictionaries lack
};

// The candidates of every slot of one grid, slots numbered as numberedSlots
// (Slots.h) numbers them.
class GridCandidates
{
public:
    ~GridCandidates();

    // Why the grid has no candidates at all (a run longer than any word, no
    // slot); empty when it has them.
    const std::string& refusal() const { return m_refusal; }
    // The slots that break the grid: runs too long, or two complete entries
    // that are the same; for marking.
    const std::vector<std::size_t>& brokenSlots() const { return m_broken; }
    // "1A and 3A are both CAT": two slots with one entry; empty for none.
    const std::string& repetition() const { return m_repetition; }

    // The grid they are for.
    const lexorin32::Grid& grid() const { return m_grid; }
    std::size_t slotCount() const { return m_counts.size(); }
    // How many words the slot can take; 1 for a slot whose squares are all
    // given.
    std::size_t count(std::size_t slot) const { return m_counts[slot]; }
    // The words, best first: every one, or the first `most`.
    std::vector<Candidate> words(std::size_t slot, std::size_t most = ~std::size_t{0}) const;
    // The letter the crossings leave an empty square, or 0.
    char forcedLetter(int square) const
    {
        return m_forced.empty() ? 0 : m_forced[static_cast<std::size_t>(square)];
    }
    // How many slots have no word left.
    std::size_t emptySlots() const;
    // The slot that ran out of words first: with arc consistency every slot
    // it reaches then runs out too, so this is where to look.
    std::optional<std::size_t> firstEmptied() const { return m_emptied; }

private:
    friend std::shared_ptr<const GridCandidates> findCandidates(std::shared_ptr<const GridWords>,
                                                                const lexorin32::Grid&,
                                                                const std::atomic<bool>&);
    GridCandidates();

    std::shared_ptr<const GridWords> m_words;
    lexorin32::Grid m_grid;
    std::vector<lexorin32::Slot> m_slots;
    std::unique_ptr<lexorin32::GridCandidates> m_found;
    std::vector<std::size_t> m_counts;
    std::vector<char> m_forced;
    std::string m_refusal;
    std::string m_repetition;
    std::vector<std::size_t> m_broken;
    std::optional<std::size_t> m_emptied;
};

// The candidates of the grid's slots; nothing when `cancelled` was set before
// they were found (a later grid wants them instead). Safe on any thread.
std::shared_ptr<const GridCandidates> findCandidates(std::shared_ptr<const GridWords> words,
                                                     const lexorin32::Grid& grid,
                                                     const std::atomic<bool>& cancelled);

struct FillRequest
{
    lexorin32::Grid grid;
    // The squares to fill; empty for every empty square. A letter is kept
    // wherever it is, and only the entries through these must be words.
    std::vector<bool> squares;
    std::uint64_t seed = 0;
    double timeout = 60; // seconds
};

struct FillAnswer
{
    enum Outcome
    {
        Filled,
        NoFill,   // `message` says which slot ran out
        TimedOut, // no fill was found in time
        Cancelled,
        Refused // the grid cannot be filled as it is drawn: `message` says why
    };
    Outcome outcome = Refused;
    lexorin32::Grid grid; // Filled: the request's grid with the squares filled
    std::string message;
};

// A fill running on threads of its own, holding the words it fills from
// until it ends.
class FillJob
{
public:
    static std::shared_ptr<FillJob> start(std::shared_ptr<const GridWords> words,
                                          FillRequest request);
    ~FillJob();

    // Whether the answer is there.
    bool finished() const;
    // Only once finished.
    const FillAnswer& answer() const;
    // How far the fill has gone, 0 to 1: the share of the slots that held a
    // word at once at the deepest of its search; nothing before it tells.
    std::optional<double> progress() const;
    // Stops it: the answer is Cancelled from now on, and its threads end
    // within milliseconds.
    void cancel();
    // How many fills, cancelled or not, still run on threads of their own.
    static int running();

private:
    FillJob() = default;
    struct State;
    std::shared_ptr<State> m_state;
};
