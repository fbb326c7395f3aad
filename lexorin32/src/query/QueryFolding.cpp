#include "query/QueryFolding.h"

namespace lexorin32 {

std::variant<FoldedQuery, QueryError> FoldedQuery::fold(std::string_view query, Folding folding)
{
    FoldedQuery folded;
    folded.m_text.reserve(query.size());
    bool inSet = false;
    std::size_t position = 0; // of the character being read, the first being 1
    for (std::size_t at = 0; at < query.size();) {
        ++position;
        const unsigned char byte = static_cast<unsigned char>(query[at]);
        if (byte < 0x80) {
            // The language's own characters go to the parser as they are.
            if (byte == '[')
                inSet = true;
            else if (byte == ']')
                inSet = false;
            folded.m_text += query[at++];
            folded.m_origin.push_back(position);
            continue;
        }
        const FoldedCharacter f = foldCharacter(query, at, folding);
        const std::string typed(query.substr(at, f.bytes));
        if (!f.validUtf8)
            return QueryError{position, describeCharacter(query[at]) +
                                            " is no UTF-8 text and not part of the query "
                                            "language"};
        if (!f.folds)
            return QueryError{position, "'" + typed + "' is not part of the query language"};
        if (inSet && f.count > 1)
            return QueryError{position, "'" + typed + "' stands for two letters, " +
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
