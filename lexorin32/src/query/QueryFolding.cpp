#include "query/QueryFolding.h"

#include <cstdio>

namespace lexorin32 {

namespace {

// Characters a message names by their code point, as they would not show
// between quotes: controls, blanks other than the space, characters of no
// width or that steer the layout of the line, a diacritic on its own.
bool namedByCodePoint(char32_t c)
{
    return (c >= 0x80 && c <= 0xA0) || c == 0xAD || isCombiningDiacritic(c) ||
           (c >= 0x2000 && c <= 0x200F) || (c >= 0x2028 && c <= 0x202F) ||
           (c >= 0x205F && c <= 0x206F) || c == 0x3000 || (c >= 0xFE00 && c <= 0xFE0F) ||
           c == 0xFEFF;
}

std::string characterName(char32_t c, std::string_view typed)
{
    if (!namedByCodePoint(c))
        return "'" + std::string(typed) + "'";
    char name[16];
    std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(c));
    return isCombiningDiacritic(c) ? name + std::string(", a diacritic with no letter before it,")
                                   : name;
}

} // namespace

std::variant<FoldedQuery, QueryError> FoldedQuery::fold(std::string_view query, Folding folding)
{
    FoldedQuery folded;
    folded.m_text.reserve(query.size());
    bool inSet = false;
    std::size_t position = 0; // of the character being read, the first being 1
    for (std::size_t at = 0; at < query.size();) {
        ++position;
        const FoldedCharacter f = foldCharacter(query, at, folding);
        if (static_cast<unsigned char>(query[at]) < 0x80 && f.bytes == 1) {
            // The language's own characters go to the parser as they are.
            if (query[at] == '[')
                inSet = true;
            else if (query[at] == ']')
                inSet = false;
            folded.m_text += query[at++];
            folded.m_origin.push_back(position);
            continue;
        }
        if (!f.validUtf8)
            return QueryError{position, describeCharacter(query[at]) +
                                            " is no UTF-8 text and not part of the query "
                                            "language"};
        if (!f.folds)
            return QueryError{position, characterName(f.codePoint, query.substr(at, f.bytes)) +
                                            " is not part of the query language"};
        if (inSet && f.count > 1)
            return QueryError{position, "'" + std::string(query.substr(at, f.bytes)) +
                                            "' stands for two letters, " +
                                            std::string(f.letters, f.count) +
                                            ", and cannot be one member of a set"};
        for (std::size_t i = 0; i < f.count; ++i) {
            folded.m_text += f.letters[i];
            folded.m_origin.push_back(position);
        }
        at += f.bytes;
    }
    return folded;
}

QueryError FoldedQuery::original(QueryError error) const
{
    // Positions count from 1; one past the end stays one past the query's end.
    if (error.position >= 1 && error.position <= m_origin.size())
        error.position = m_origin[error.position - 1];
    else if (error.position > m_origin.size() && !m_origin.empty())
        error.position = m_origin.back() + (error.position - m_origin.size());
    return error;
}

std::string phraseLetters(std::string_view phrase, Folding folding)
{
    std::string letters;
    for (std::size_t at = 0; at < phrase.size();) {
        const FoldedCharacter f = foldCharacter(phrase, at, folding);
        letters.append(f.letters, f.folds ? f.count : 0);
        at += f.bytes;
    }
    return letters;
}

} // namespace lexorin32
