// The main and the user dictionary of one search, loaded from the files the
// options name or from the default places (DefaultFiles.h).
#pragma once

#include "SearchRequest.h"

#include "format/LittleEndian.h"
#include "matching/CompiledDictionary.h"
#include "matching/MergedWords.h"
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
        lexorin32::forEachMergedWord(*m_main, user(), matcher, each);
    }

    const lexorin32::Dictionary& main() const { return *m_main; }
    // None when there is no user dictionary.
    const lexorin32::Dictionary* user() const { return m_user ? &*m_user : nullptr; }

    // The same for the words of one length, read straight from the main
    // dictionary's group of that length, which costs far less a word than a
    // matcher's scan: for commands that read most of the dictionary. Calls
    // each(word, info, letters), `letters` the word's letter mask (bit i:
    // 'A' + i occurs) as the main dictionary holds it, 0 where it has none.
    template <typename Each> void forEachOfLength(std::size_t length, Each each) const
    {
        const lexorin32::MainDicImage& image = m_main->image();
        if (length < 1 || length > lexorin32::MaxWordLength ||
            image.wordsHeld() != lexorin32::MaskFilter{}) {
            forEachMatch(
                lexorin32::QueryMatcher(std::nullopt, std::nullopt, length, length),
                [&](std::string_view w, lexorin32::EntryInfo info) { return each(w, info, 0u); });
            return;
        }
        const std::uint32_t count = image.group(length).count;
        lexorin32::UserDictionary::Words::iterator next, last;
        if (m_user)
            next = m_user->words().begin(), last = m_user->words().end();
        const auto skipOtherLengths = [&] {
            while (next != last && (*next).size() != length)
                ++next;
        };
        skipOtherLengths();
        for (std::uint32_t i = 0; i < count || next != last;) {
            const std::string_view word = i < count ? image.word(length, i) : std::string_view{};
            if (next != last && (i == count || *next <= word)) {
                if (i < count && *next == word)
                    ++i; // a word of both is the user's
                if (!each(*next, lexorin32::UserWordInfo, 0u))
                    return;
                ++next;
                skipOtherLengths();
            } else {
                if (!each(word, image.info(length, i),
                          lexorin32::loadLittleEndian32(image.masks(length) + 4 * std::size_t{i})))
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
