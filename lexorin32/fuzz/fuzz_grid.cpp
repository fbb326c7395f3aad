// Grids from hostile text: reading and slot finding must refuse or accept,
// never crash; an accepted grid's domains must only hold words that fit its
// given letters, and a fill found within a few milliseconds must be valid:
// every square a letter, every slot a word of the list or given, no filled
// slot's word twice or the same as a given one.
//
// Input: the grid text, then a NUL byte, then the word list (one a line); with
// no NUL, a fixed small list.
#include "FuzzCheck.h"

#include "grid/Filler.h"
#include "grid/GridDomains.h"
#include "grid/GridText.h"
#include "grid/Slots.h"
#include "grid/WordIndex.h"

#include "matching/Word.h"

#include <chrono>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t nul = input.find('\0');
    const std::string_view text = input.substr(0, nul);
    const std::string_view list = nul == std::string_view::npos
                                      ? std::string_view("AT\nTO\nON\nNO\nOAT\nTAN\nANT\nNOT\n")
                                      : input.substr(nul + 1);
    auto read = lexorin32::readGridText(text);
    if (const auto* error = std::get_if<lexorin32::GridError>(&read)) {
        FUZZ_REQUIRE(error->row >= 1 && error->column >= 1 && !error->reason.empty());
        return 0;
    }
    const lexorin32::Grid& grid = std::get<lexorin32::Grid>(read);
    FUZZ_REQUIRE(grid.squares.size() == static_cast<std::size_t>(grid.width * grid.height));
    FUZZ_REQUIRE(lexorin32::readGridText(lexorin32::gridText(grid)).index() == 0);
    auto found = lexorin32::findSlots(grid);
    if (std::holds_alternative<lexorin32::GridError>(found))
        return 0;
    const auto& slots = std::get<std::vector<lexorin32::Slot>>(found);

    std::vector<std::string> texts;
    for (std::size_t start = 0; start < list.size();) {
        const std::size_t end = std::min(list.find('\n', start), list.size());
        texts.emplace_back(list.substr(start, end - start));
        start = end + 1;
    }
    std::vector<lexorin32::ScoredWord> words;
    for (std::size_t i = 0; i < texts.size(); ++i)
        words.push_back({texts[i], static_cast<std::uint8_t>(i * 13 % 101)});
    const lexorin32::WordIndex index(words, std::vector<bool>(lexorin32::MaxWordLength + 1, true));

    lexorin32::GridDomains domains(grid, slots, index);
    const bool consistent = domains.makeConsistent();
    FUZZ_REQUIRE(consistent != domains.emptied().has_value());
    for (std::size_t i = 0; consistent && i < slots.size(); ++i) {
        if (domains.isGiven(i))
            continue;
        FUZZ_REQUIRE(domains.count(i) > 0);
        domains.forEachWord(i, [&](std::size_t k) {
            const std::string_view w = index.word(slots[i].length(), k);
            for (std::size_t p = 0; p < w.size(); ++p) {
                const char square = grid.squares[static_cast<std::size_t>(slots[i].squares[p])];
                FUZZ_REQUIRE(square == lexorin32::Empty || square == w[p]);
            }
            return true;
        });
    }

    lexorin32::GridDomains filling(grid, slots, index);
    const auto result = lexorin32::fillGrid(
        filling, 0, std::chrono::steady_clock::now() + std::chrono::milliseconds(20));
    if (result.outcome != lexorin32::FillResult::Filled)
        return 0;
    FUZZ_REQUIRE(consistent);
    lexorin32::Grid filled = grid;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (filling.isGiven(i))
            continue;
        const std::string_view w = index.word(slots[i].length(), result.words[i]);
        for (std::size_t p = 0; p < w.size(); ++p) {
            char& square = filled.squares[static_cast<std::size_t>(slots[i].squares[p])];
            FUZZ_REQUIRE(square == lexorin32::Empty || square == w[p]);
            square = w[p];
        }
    }
    // Given slots may repeat each other (the setter's choice); no filled slot
    // repeats any slot.
    std::set<std::string> given, used;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        std::string w;
        for (const int q : slots[i].squares)
            w.push_back(filled.squares[static_cast<std::size_t>(q)]);
        FUZZ_REQUIRE(lexorin32::isWord(w));
        if (filling.isGiven(i))
            given.insert(w);
        else
            FUZZ_REQUIRE(used.insert(w).second);
    }
    for (const std::string& w : used)
        FUZZ_REQUIRE(!given.count(w));
    return 0;
}
