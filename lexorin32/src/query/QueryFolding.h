// Queries typed with accents: before a query of the command line's language
// is parsed, its letters are folded the way the dictionary's entries were
// (LetterFolding.h), so that CAFÉ, épée and [ÉÈ] mean CAFE, EPEE and [E]. A
// letter that folds to two (Æ to AE) is taken as both outside a set and
// refused inside one, where it would be two members; a letter in decomposed
// form (A and U+0308) is taken as its precomposed form (Ä). Any other
// character outside ASCII is refused by name, or by its code point where it
// would not show (U+FEFF, a diacritic with no letter before it), before the
// parser could see a byte of it.
#pragma once

#include "query/LetterFolding.h"
#include "query/QueryError.h"

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace lexorin32 {

class FoldedQuery
{
public:
    // The query in the language's ASCII form, or why it cannot be.
    static std::variant<FoldedQuery, QueryError> fold(std::string_view query, Folding folding);

    const std::string& text() const { return m_text; }
    // An error found in text(), its position moved back to the query as typed.
    QueryError original(QueryError error) const;

private:
    std::string m_text;
    std::vector<std::size_t> m_origin; // per byte of m_text: its character's position as typed
};

// The letters of a phrase, folded; everything else (blanks, punctuation,
// characters that fold to no letter) left out.
std::string phraseLetters(std::string_view phrase, Folding folding);

} // namespace lexorin32
