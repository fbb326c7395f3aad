#include "query/LetterFolding.h"

#include "matching/Word.h"

namespace lexorin32 {

namespace {

constexpr char32_t TableStart = 0xC0;
// The base letter of each code point from U+00C0 to U+024F whose canonical
// decomposition is an ASCII letter and combining marks; '.' for the others
// (those with two letters are handled before the table).
constexpr std::string_view BaseLetters =
    "AAAAAA.CEEEEIIII.NOOOOO..UUUUY..AAAAAA.CEEEEIIII.NOOOOO..UUUUY.Y" // U+00C0
    "AAAAAACCCCCCCCDD..EEEEEEEEEEGGGGGGGGHH..IIIIIIIII...JJKK.LLLLLL." // U+0100
    "...NNNNNN...OOOOOO..RRRRRRSSSSSSSSTTTT..UUUUUUUUUUUUWWYYYZZZZZZ." // U+0140
    "................................OO.............UU..............." // U+0180
    ".............AAIIOOUUUUUUUUUU.AAAA....GGKKOOOO..J...GG..NNAA...." // U+01C0
    "AAAAEEEEIIIIOOOORRRRUUUUSSTT..HH......AAEEOOOOOOOOYY............" // U+0200
    "................";                                                // U+0240

// Decodes one UTF-8 character; bytes = 0 when `text` does not start with one
// (a stray continuation byte, an overlong form, a surrogate, a cut-off tail).
char32_t decode(std::string_view text, std::size_t& bytes)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    bytes = 0;
    if (lead < 0x80) {
        bytes = 1;
        return lead;
    }
    std::size_t length = 0;
    char32_t cp = 0, least = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2, cp = lead & 0x1F, least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, cp = lead & 0x0F, least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, cp = lead & 0x07, least = 0x10000;
    } else {
        return 0;
    }
    if (text.size() < length)
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80)
            return 0;
        cp = (cp << 6) | (byte(i) & 0x3F);
    }
    if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    bytes = length;
    return cp;
}

// The capitals of two-letter foldings, or nothing.
const char* twoLetters(char32_t cp, Folding folding)
{
    switch (cp) {
    case U'Æ':
    case U'æ':
        return "AE";
    case U'Œ':
    case U'œ':
        return "OE";
    case U'ß':
    case U'ẞ':
        return "SS";
    default:
        break;
    }
    if (folding == Folding::German) {
        switch (cp) {
        case U'Ä':
        case U'ä':
            return "AE";
        case U'Ö':
        case U'ö':
            return "OE";
        case U'Ü':
        case U'ü':
            return "UE";
        default:
            break;
        }
    }
    return nullptr;
}

// The letter a base letter and the first diacritic after it compose to, where
// that tells a folding apart: Ä, Ö and Ü, two letters in German. Every other
// composed letter folds to its base letter, as the base letter itself does.
char32_t composed(char32_t base, char32_t diacritic)
{
    constexpr std::u32string_view bases = U"AOUaou", withDiaeresis = U"ÄÖÜäöü";
    const std::size_t at = bases.find(base);
    return diacritic == 0x308 && at != bases.npos ? withDiaeresis[at] : base;
}

// The capitals one code point folds to, in `f`.
void foldCodePoint(char32_t cp, Folding folding, FoldedCharacter& f)
{
    f.codePoint = cp;
    f.count = 0;
    f.folds = false;
    if (cp < 0x80) {
        const char c = toCapital(static_cast<char>(cp));
        if (isCapital(c)) {
            f.letters[0] = c;
            f.count = 1;
            f.folds = true;
        }
    } else if (const char* two = twoLetters(cp, folding)) {
        f.letters[0] = two[0];
        f.letters[1] = two[1];
        f.count = 2;
        f.folds = true;
    } else if (cp >= TableStart && cp < TableStart + BaseLetters.size() &&
               BaseLetters[cp - TableStart] != '.') {
        f.letters[0] = BaseLetters[cp - TableStart];
        f.count = 1;
        f.folds = true;
    }
}

} // namespace

FoldedCharacter foldCharacter(std::string_view text, std::size_t at, Folding folding)
{
    FoldedCharacter f;
    std::size_t bytes = 0;
    const char32_t cp = decode(text.substr(at), bytes);
    if (bytes == 0) {
        f.codePoint = U'\uFFFD';
        f.validUtf8 = false;
        return f;
    }
    f.bytes = bytes;
    // A diacritic here has no letter before it: what it belongs to is no letter.
    foldCodePoint(cp, folding, f);
    if (!f.folds)
        return f;
    for (bool first = true; at + f.bytes < text.size(); first = false) {
        const char32_t next = decode(text.substr(at + f.bytes), bytes);
        if (bytes == 0 || !isCombiningDiacritic(next))
            break;
        if (first && composed(cp, next) != cp)
            foldCodePoint(composed(cp, next), folding, f);
        f.bytes += bytes;
    }
    return f;
}

std::optional<std::string> foldLetters(std::string_view text, Folding folding)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const FoldedCharacter f = foldCharacter(text, at, folding);
        if (!f.folds)
            return std::nullopt;
        out.append(f.letters, f.count);
        at += f.bytes;
    }
    return out;
}

} // namespace lexorin32
