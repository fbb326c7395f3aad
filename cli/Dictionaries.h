// The main and the user dictionary of one search, loaded from the files the
// options name or from the default places (DefaultFiles.h).
#pragma once

#include "SearchRequest.h"

#include "matching/CompiledDictionary.h"
#include "matching/QueryMatcher.h"
#include "userdictionary/UserDictionary.h"

#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace cli {

// Why a file that was looked for was not read, for a message; nothing when it
// was opened. `tooLarge` says why a file too large cannot be what it should be.
const char* unreadableBecause(lexorin32::RegularFile::Status status, const std::string& tooLarge);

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

    // The same for the words of one length, read straight from the main
    // dictionary's group of that length, which costs far less a word than a
    // matcher's scan: for commands that read most of the dictionary.
    template <typename Each> void forEachOfLength(std::size_t length, Each each) const
    {
        const lexorin32::MainDicImage& image = m_main->image();
        if (length < 1 || length > lexorin32::MaxWordLength ||
            image.wordsHeld() != lexorin32::MaskFilter{}) {
            forEachMatch(lexorin32::QueryMatcher(std::nullopt, std::nullopt, length, length), each);
            return;
        }
        const std::uint32_t count = image.group(length).count;
        using Words = lexorin32::UserDictionary::Words;
        Words::const_iterator user, userEnd;
        if (m_user)
            user = m_user->words().begin(), userEnd = m_user->words().end();
        const auto skipOtherLengths = [&] {
            while (user != userEnd && user->size() != length)
                ++user;
        };
        skipOtherLengths();
        for (std::uint32_t i = 0; i < count || user != userEnd;) {
            const std::string_view main = i < count ? image.word(length, i) : std::string_view{};
            if (user != userEnd && (i == count || std::string_view(*user) <= main)) {
                if (i < count && *user == main)
                    ++i; // a word of both is the user's
                if (!each(std::string_view(*user), lexorin32::UserWordInfo))
                    return;
                ++user;
                skipOtherLengths();
            } else {
                if (!each(main, image.info(length, i)))
                    return;
                ++i;
            }
        }
    }

    // What either dictionary knows of one word (a user word's own, when it is
    // in both); nothing when neither holds it.
    std::optional<lexorin32::EntryInfo> entry(std::string_view word) const
    {
        if (m_user && m_user->contains(word))
            return lexorin32::UserWordInfo;
        return m_main->entry(word);
    }

    // How many words the two hold at most (a word of both counts twice).
    std::size_t wordCount() const
    {
        return static_cast<std::size_t>(m_main->wordCount()) +
               (m_user ? static_cast<std::size_t>(m_user->wordCount()) : 0);
    }

    // Built from a scored list: the scores tell common entries from rare ones.
    bool scored() const { return m_main->image().scored(); }

private:
    std::unique_ptr<lexorin32::CompiledDictionary> m_main;
    std::optional<lexorin32::UserDictionary> m_user;
};

} // namespace cli
