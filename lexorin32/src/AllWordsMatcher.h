// Selects every word: plain listing of a dictionary.
#pragma once

#include "Word.h"

#include <cstdint>
#include <string_view>

namespace lexorin32 {

class AllWordsMatcher
{
public:
    bool matches(std::string_view) const { return true; }
    bool acceptsMask(std::uint32_t) const { return true; }
    std::size_t minLength() const { return 1; }
    std::size_t maxLength() const { return MaxWordLength; }
    bool operator==(const AllWordsMatcher&) const = default;
};

} // namespace lexorin32
