// WordNet's lemmas written with blanks, hyphens, apostrophes or full stops
// ("at_home", "will-o'-the-wisp") under the form a word list stores them in:
// the letters alone, in lower case ("athome", "willothewisp"). The index files
// are sorted by the lemmas as written, so this second order is built by
// reading them through once; the lemmas of other characters (digits) have no
// such form.
#pragma once

#include "ByteSource.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace definitions {

class FoldedCollocations
{
public:
    // Takes in the lemmas of one index file; a broken file gives what it can.
    void addIndex(ByteSource& index);
    // Done adding: the lookups below may begin.
    void finish();

    // The lemmas whose letters, in lower case, are `folded`; in byte order.
    std::vector<std::string> lemmas(std::string_view folded) const;

    // The letters of `text` in lower case, without blanks, '_', '-', '\'' and
    // '.'; empty when anything else is left or no letter is.
    static std::string fold(std::string_view text);

private:
    void addLemma(std::string_view lemma);
    std::string_view lemmaAt(std::uint32_t start) const;

    // The lemmas, each ended by '\n', and where each starts, in the order of
    // their folded forms once finished: a few bytes per lemma beyond its text.
    std::string m_text;
    std::vector<std::uint32_t> m_starts;
};

} // namespace definitions
