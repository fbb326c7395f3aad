// Selects every word: plain listing of a dictionary.
#pragma once

#include "matching/MaskFilter.h"
#include "matching/Word.h"

#include <cstdint>
#include <string_view>

namespace lexorin32 {

class AllWordsMatcher
{
public:
    bool matches(std::string_view) const { return true; }
    MaskFilter maskFilter() const { return {0, 0}; }
    std::size_t minLength() const { return 1; }
    std::size_t maxLength() const { return MaxWordLength; }
    bool operator==(const AllWordsMatcher&) const = default;
};

} // namespace lexorin32
