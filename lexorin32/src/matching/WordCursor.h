// One enumeration of the words of a dictionary that a matcher selects, in
// ascending order. A cursor reads the dictionary it came from directly: the
// engine drops it as soon as that dictionary changes.
#pragma once

#include "format/EntryInfo.h"

#include <optional>
#include <string_view>

namespace lexorin32 {

class WordCursor
{
public:
    virtual ~WordCursor() = default;
    // The next selected word; nothing after the last. The text stays valid until
    // the dictionary changes.
    virtual std::optional<std::string_view> next() = 0;
    // What the dictionary knows of the word next() returned last.
    virtual EntryInfo info() const = 0;
};

} // namespace lexorin32
