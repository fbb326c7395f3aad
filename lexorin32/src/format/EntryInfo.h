// What a dictionary knows of an entry besides its letters: how common it is
// and what kind of entry it is.
#pragma once

#include <cstdint>

namespace lexorin32 {

// Scores run from 0 to 100, higher is more common, as in the scored word
// lists of crossword tools.
inline constexpr std::uint8_t MaxScore = 100;
// An entry that no scored list rates.
inline constexpr std::uint8_t DefaultScore = 50;
// A word of the user dictionary: the user put it there.
inline constexpr std::uint8_t UserWordScore = 100;

// A proper name or abbreviation (spelled with a capital in every source line).
inline constexpr std::uint8_t NameFlag = 1;
// Several words written together (ATHOME for "at home").
inline constexpr std::uint8_t MultiwordFlag = 2;
// An entry a published grid would not carry: obscene, vulgar, a slur.
inline constexpr std::uint8_t OffensiveFlag = 4;
inline constexpr std::uint8_t KnownFlags = NameFlag | MultiwordFlag | OffensiveFlag;

struct EntryInfo
{
    std::uint8_t score = DefaultScore;
    std::uint8_t flags = 0;

    bool isName() const { return (flags & NameFlag) != 0; }
    bool isMultiword() const { return (flags & MultiwordFlag) != 0; }
    bool isOffensive() const { return (flags & OffensiveFlag) != 0; }
    friend bool operator==(const EntryInfo&, const EntryInfo&) = default;
};

inline constexpr EntryInfo UserWordInfo{UserWordScore, 0};

} // namespace lexorin32
