// What the engine asks of either dictionary.
#pragma once

#include "matching/Matchers.h"
#include "matching/WordCursor.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace lexorin32 {

class Dictionary
{
public:
    virtual ~Dictionary() = default;
    virtual bool contains(std::string_view word) const = 0;
    virtual std::int32_t wordCount() const = 0;
    // The words that the matcher selects and that sort after `after` (all of
    // them for an empty `after`), ascending.
    virtual std::unique_ptr<WordCursor> find(const Matcher& matcher,
                                             std::string_view after) const = 0;
};

} // namespace lexorin32
