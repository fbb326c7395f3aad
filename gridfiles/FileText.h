// What the readers and writers of every format share: UTF-8 and Latin-1,
// the text fields of a puzzle, the names of the symmetries, the checks of a
// grid, and the last step of every read (settle). Internal to gridfiles.
#pragma once

#include "PuzzleFile.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace gridfiles {

// The length of the UTF-8 sequence at `at` and its code point; 0 for a byte
// of no valid sequence (overlong, a surrogate, past U+10FFFF, cut short).
std::size_t utf8At(std::string_view text, std::size_t at, char32_t& c);
// The offset of the first byte of no valid UTF-8 sequence; npos for none.
std::size_t invalidUtf8At(std::string_view text);
// The code point as UTF-8.
void appendUtf8(std::string& text, char32_t c);

// Latin-1, with Windows-1252's characters in 0x80-0x9F (curly quotes,
// dashes, the euro), as .puz files hold their text: as UTF-8. Its five
// bytes of no character there stay C1 controls, which settle() drops.
std::string latin1ToUtf8(std::string_view bytes);
// UTF-8 as those bytes; when a character has none, nothing, and `missing`
// is that character.
std::optional<std::string> utf8ToLatin1(std::string_view text, std::string& missing);

// A text field as a puzzle holds it: line ends as LF, no control character
// but TAB and LF. True when anything was dropped or changed but line ends.
bool cleanField(std::string& text);

std::string_view symmetryName(Symmetry symmetry);
std::optional<Symmetry> symmetryNamed(std::string_view name);

// Why a grid is none (dimensions outside 1 to 64, squares of the wrong number
// or other characters); nothing for a good one.
std::optional<std::string> badGrid(const lexorin32::Grid& grid);

// The last step of every read: text fields cleaned, empty clues dropped,
// clues and locked slots that name no slot of the grid dropped, each kind
// of loss said once among the warnings.
void settle(PuzzleRead& read);

// A clue as a reader puts it in: one for a slot that has one already takes
// its place, and is counted in `replaced`; tellReplacedClues says so.
void putClue(Puzzle& puzzle, std::string name, std::string text, std::size_t& replaced);
void tellReplacedClues(PuzzleRead& read, std::size_t replaced);

// Lists names for a message: "12A, 40D and 3 more".
std::string someNames(const std::vector<std::string>& names);

// The most clues a file may list: more than any 64 x 64 grid has slots.
inline constexpr std::size_t MaxClues = 64 * 64;

Failure malformed(std::string reason);
Failure cannotHold(std::string reason);

} // namespace gridfiles
