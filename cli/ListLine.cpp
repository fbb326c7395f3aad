#include "ListLine.h"

#include "matching/Word.h"

namespace cli {

namespace {

// Capitals and small letters of ASCII, Latin-1 and Latin Extended-A, where
// every letter of the word lists lies.
bool isCapitalLetter(char32_t c)
{
    if (c < 0x80)
        return c >= 'A' && c <= 'Z';
    if (c >= 0xC0 && c <= 0xDE)
        return c != 0xD7;
    if ((c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177))
        return c % 2 == 0;
    if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E))
        return c % 2 == 1;
    return c == 0x178;
}

bool isSmallLetter(char32_t c)
{
    if (c < 0x80)
        return c >= 'a' && c <= 'z';
    if (c >= 0xDF && c <= 0xFF)
        return c != 0xF7;
    return c >= 0x100 && c <= 0x17F && !isCapitalLetter(c);
}

std::optional<std::uint8_t> scoreOf(std::string_view text)
{
    if (text.empty() || text.size() > 3)
        return std::nullopt;
    unsigned value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = 10 * value + static_cast<unsigned>(c - '0');
    }
    if (value > lexorin32::MaxScore)
        return std::nullopt;
    return static_cast<std::uint8_t>(value);
}

// What joins the words of a phrase and is left out of its entry.
bool isPhraseSeparator(char c)
{
    return c == ' ' || c == '_' || c == '-' || c == '\'' || c == '.';
}

} // namespace

ListLine parseListLine(std::string_view line, lexorin32::Folding folding, bool phrase)
{
    ListLine result;
    const std::size_t semicolon = line.rfind(';');
    if (semicolon != std::string_view::npos) {
        result.score = scoreOf(line.substr(semicolon + 1));
        if (!result.score) {
            result.kind = ListLine::Kind::BadScore;
            return result;
        }
        line = line.substr(0, semicolon);
    }
    bool first = true;
    for (std::size_t at = 0; at < line.size();) {
        if (phrase && isPhraseSeparator(line[at])) {
            ++at;
            continue;
        }
        const lexorin32::FoldedCharacter f = lexorin32::foldCharacter(line, at, folding);
        if (!f.folds) {
            result.kind = ListLine::Kind::NotLetters;
            return result;
        }
        if (first)
            result.capitalised = isCapitalLetter(f.codePoint);
        first = false;
        result.hasSmallLetter = result.hasSmallLetter || isSmallLetter(f.codePoint);
        result.entry.append(f.letters, f.count);
        at += f.bytes;
    }
    if (result.entry.empty())
        result.kind = ListLine::Kind::NotLetters;
    else if (result.entry.size() > lexorin32::MaxWordLength)
        result.kind = ListLine::Kind::TooLong;
    else
        result.kind = ListLine::Kind::Entry;
    return result;
}

} // namespace cli
