/*
 * Reads one line as a small state machine. feed gathers bytes into UTF-8 code points, endCodePoint
 * decides whether each belongs to the score, joins words, marks the pending character or starts a
 * new one, and endCharacter folds the pending character into the entry. A character is held back
 * until the next code point shows whether a diacritic follows it. finish completes what is
 * pending, judges the line and resets the parser.
 */
#include "ListLine.h"

#include "matching/Word.h"

#include <algorithm>

namespace cli {

namespace {

// Capitals and small letters of ASCII, Latin-1 and Latin Extended-A, where
// every letter of the word lists lies.
bool isCapitalLetter(char32_t c)
{
    if (c < 0x80)
        return c >= 'A' && c <= 'Z';
    // U+00D7 is the multiplication sign, in the midst of the capitals; U+00F7, the division sign,
    // is left out of the small letters likewise.
    if (c >= 0xC0 && c <= 0xDE)
        return c != 0xD7;
    // Capital and small letter alternate here, the capital on the even number: U+0100 is Ā and
    // U+0101 is ā. The unpaired U+0138 and U+0149 shift the order, so the ranges below have their
    // capitals on odd numbers.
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
    // Whatever is no capital in this block counts as small, including the unpaired letters such as
    // U+0138.
    return c >= 0x100 && c <= 0x17F && !isCapitalLetter(c);
}

std::optional<std::uint8_t> scoreOf(std::string_view text)
{
    // Three digits at most, so value cannot overflow. "080" gives 80, "101" is above the maximum,
    // and an empty text, as after "café;", is no score.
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

// The bytes a UTF-8 sequence takes, by its first byte; 1 for a byte that
// starts none, which then stands alone as no letter.
std::size_t sequenceLength(unsigned char lead)
{
    return (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3 : (lead & 0xF8) == 0xF0 ? 4 : 1;
}

bool isDiacritic(std::string_view codePoint)
{
    if (codePoint.size() != 2)
        return false;
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(codePoint[i]); };
    // Decodes a two-byte sequence: CC 81 gives 0x0C << 6 | 0x01, which is U+0301, the combining
    // acute accent.
    return lexorin32::isCombiningDiacritic(char32_t(byte(0) & 0x1F) << 6 | (byte(1) & 0x3F));
}

} // namespace

void ListLineParser::feed(std::string_view part)
{
    for (const char c : part) {
        const auto byte = static_cast<unsigned char>(c);
        if (!m_codePoint.empty()) {
            // A continuation byte extends the pending code point, which may have begun in an
            // earlier part.
            if ((byte & 0xC0) == 0x80) {
                m_codePoint += c;
                if (m_codePoint.size() == sequenceLength(m_codePoint[0]))
                    endCodePoint();
                continue;
            }
            endCodePoint(); // cut off: bytes of no UTF-8
        }
        // Reached by a byte that starts a code point, also the one that showed the previous
        // sequence to be cut off; it must not be lost.
        m_codePoint += c;
        if (sequenceLength(byte) == 1)
            endCodePoint();
    }
}

void ListLineParser::endCodePoint()
{
    const std::string_view codePoint = m_codePoint;
    if (codePoint == ";") {
        // The last ";" starts the score; an earlier one is part of the entry.
        endCharacter();
        ++m_semicolons;
        m_scoreText.clear();
    } else if (m_semicolons > 0) {
        // Keeps four bytes, one more than a valid score can have, so that "1000" is still seen as
        // too long and not taken for "100", while a score text of any length takes no more memory.
        m_scoreText.append(codePoint.substr(0, 4 - std::min<std::size_t>(4, m_scoreText.size())));
    } else if (m_phrase && codePoint.size() == 1 && isPhraseSeparator(codePoint[0])) {
        endCharacter();
        // Only a blank or underscore separates words: "at_home" is a phrase, "jack-o'-lantern" is
        // one word.
        m_wordBreak = m_wordBreak || codePoint[0] == ' ' || codePoint[0] == '_';
    } else if (isDiacritic(codePoint) && !m_character.empty()) {
        if (!m_diacriticKept)
            m_character.append(codePoint);
        m_diacriticKept = true;
    } else {
        endCharacter();
        // Copies the bytes, which is needed because codePoint is a view of m_codePoint, cleared
        // below.
        m_character = codePoint;
    }
    m_codePoint.clear();
}

void ListLineParser::endCharacter()
{
    if (m_character.empty())
        return;
    const lexorin32::FoldedCharacter f = lexorin32::foldCharacter(m_character, 0, m_folding);
    m_character.clear();
    m_diacriticKept = false;
    if (!f.folds) {
        m_notLetters = true;
        return;
    }
    if (m_letters == 0)
        m_line.capitalised = isCapitalLetter(f.codePoint);
    m_line.hasSmallLetter = m_line.hasSmallLetter || isSmallLetter(f.codePoint);
    // A break counts only between letters: "_home" and "home_" are each one word.
    m_line.severalWords = m_line.severalWords || (m_wordBreak && m_letters > 0);
    m_wordBreak = false;
    // One character may fold to several letters. The entry stops growing once it is past the
    // maximum, while m_letters counts on, so finish can tell that the line is too long.
    if (m_line.entry.size() <= lexorin32::MaxWordLength)
        m_line.entry.append(f.letters, f.count);
    m_letters += f.count;
}

ListLine ListLineParser::finish()
{
    // The line may end inside a sequence; its bytes are still judged, not dropped.
    if (!m_codePoint.empty())
        endCodePoint();
    endCharacter();
    ListLine line = std::move(m_line);
    if (m_semicolons > 0)
        line.score = scoreOf(m_scoreText);
    // A bad score is reported ahead of faults in the entry, so "a1;x" is BadScore and not
    // NotLetters.
    if (m_semicolons > 0 && !line.score)
        line.kind = ListLine::Kind::BadScore;
    else if (m_semicolons > 1 || m_notLetters || m_letters == 0)
        line.kind = ListLine::Kind::NotLetters; // a ";" in the entry is no letter either
    else if (m_letters > lexorin32::MaxWordLength)
        line.kind = ListLine::Kind::TooLong;
    else
        line.kind = ListLine::Kind::Entry;
    if (line.kind != ListLine::Kind::Entry)
        line.entry.clear();

    // The pending code point and character were emptied above; all else must be reset here, or one
    // line would affect the verdict on the next.
    m_line = {};
    m_wordBreak = false;
    m_letters = 0;
    m_notLetters = false;
    m_semicolons = 0;
    m_scoreText.clear();
    return line;
}

} // namespace cli
