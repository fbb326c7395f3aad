// The main and the user dictionary of one search, loaded from the files the
// options name or from the default places (DefaultFiles.h).
#pragma once

#include "SearchRequest.h"

#include "matching/CompiledDictionary.h"
#include "matching/MergedWords.h"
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
        lexorin32::forEachMergedWord(*m_main, user(), matcher, each);
    }

    const lexorin32::Dictionary& main() const { return *m_main; }
    // None when there is no user dictionary.
    const lexorin32::Dictionary* user() const { return m_user ? &*m_user : nullptr; }

    // Built from a scored list: the scores tell common entries from rare ones.
    bool scored() const { return m_main->image().scored(); }

private:
    std::unique_ptr<lexorin32::CompiledDictionary> m_main;
    std::optional<lexorin32::UserDictionary> m_user;
};

} // namespace cli
