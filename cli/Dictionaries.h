// The main and the user dictionary of one search, loaded from the files the
// options name or from the default places (DefaultFiles.h).
#pragma once

#include "SearchRequest.h"

#include "matching/CompiledDictionary.h"
#include "userdictionary/UserDictionary.h"

#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace cli {

class Dictionaries
{
public:
    // The dictionaries, or the reason why the main dictionary cannot be read. A
    // user dictionary that does not exist is none; one that is there but cannot
    // be used is none too, and named on stderr. Of the main dictionary only the
    // words of `lengths` are read: a search that knows its lengths reads less.
    static std::variant<Dictionaries, std::string> load(const SearchRequest& request,
                                                        lexorin32::LengthRange lengths = {});

    // Calls each(word, info) for every word of either dictionary the matcher
    // selects, ascending, a word of both once, as a user word; stops as soon as
    // each returns false.
    template <typename Each> void forEachMatch(const lexorin32::Matcher& matcher, Each each) const
    {
        const auto mainWords = m_main->find(matcher, {});
        if (!m_user) {
            while (const auto w = mainWords->next())
                if (!each(*w, mainWords->info()))
                    return;
            return;
        }
        const auto userWords = m_user->find(matcher, {});
        auto a = mainWords->next(), b = userWords->next();
        while (a || b) {
            std::string_view w;
            lexorin32::EntryInfo info;
            if (!b || (a && *a < *b)) {
                w = *a;
                info = mainWords->info();
                a = mainWords->next();
            } else {
                if (a && *a == *b)
                    a = mainWords->next();
                w = *b;
                info = lexorin32::UserWordInfo;
                b = userWords->next();
            }
            if (!each(w, info))
                return;
        }
    }

    // Built from a scored list: the scores tell common entries from rare ones.
    bool scored() const { return m_main->image().scored(); }

private:
    std::unique_ptr<lexorin32::CompiledDictionary> m_main;
    std::optional<lexorin32::UserDictionary> m_user;
};

} // namespace cli
