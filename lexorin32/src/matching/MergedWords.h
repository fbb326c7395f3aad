// The words a matcher selects in a main and a user dictionary, as one list:
// ascending, a word of both once, as a user word (UserWordInfo).
#pragma once

#include "matching/Dictionary.h"

#include <string_view>

namespace lexorin32 {

// Calls each(word, info) for every selected word of either dictionary (no
// user dictionary: none), while it returns true.
template <typename Each>
void forEachMergedWord(const Dictionary& main, const Dictionary* user, const Matcher& matcher,
                       Each each)
{
    const auto mainWords = main.find(matcher, {});
    if (!user) {
        while (const auto w = mainWords->next())
            if (!each(*w, mainWords->info()))
                return;
        return;
    }
    const auto userWords = user->find(matcher, {});
    auto a = mainWords->next(), b = userWords->next();
    while (a || b) {
        std::string_view w;
        EntryInfo info;
        if (!b || (a && *a < *b)) {
            w = *a;
            info = mainWords->info();
            a = mainWords->next();
        } else {
            if (a && *a == *b)
                a = mainWords->next();
            w = *b;
            info = UserWordInfo;
            b = userWords->next();
        }
        if (!each(w, info))
            return;
    }
}

} // namespace lexorin32
