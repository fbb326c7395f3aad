/*
 * Parses a crossword expression into one letter set per position, bit 0 being A, and derives from
 * the sets what lets a search discard words early. parse() goes over the text once, parseSet()
 * moving the shared index past a bracket, and then works out the prefix, the constrained
 * positions, the anchor and the mask filter. chooseAnchor() reads the prefix length and the
 * segment ends, so both must be final before it runs.
 */
#include "query/WordPattern.h"

#include <algorithm>
#include <bit>

namespace lexorin32 {

namespace {

constexpr std::uint32_t Vowels = 1u << ('A' - 'A') | 1u << ('E' - 'A') | 1u << ('I' - 'A') |
                                 1u << ('O' - 'A') | 1u << ('U' - 'A');

// Gives 0 for anything but a letter, which the callers turn into an error.
std::uint32_t letterBit(char c)
{
    c = toCapital(c);
    return isCapital(c) ? 1u << letterIndex(c) : 0;
}

QueryError errorAt(std::size_t index, std::string reason)
{
    return {index + 1, std::move(reason)};
}

QueryError notLetter(std::string_view text, std::size_t index)
{
    return errorAt(index, describeCharacter(text[index]) + " is no letter");
}

// The set that starts at text[at] == '['; `at` ends after its ']'.
std::variant<std::uint32_t, QueryError> parseSet(std::string_view text, std::size_t& at)
{
    const std::size_t open = at++;
    const bool negated = at < text.size() && (text[at] == '^' || text[at] == '!');
    if (negated)
        ++at;
    std::uint32_t set = 0;
    bool empty = true;
    for (; at < text.size() && text[at] != ']'; ++at, empty = false) {
        const std::uint32_t first = letterBit(text[at]);
        if (!first)
            return notLetter(text, at);
        // A '-' right before the ']' makes no range: in "[A-]" the A is taken alone and the '-' is
        // then refused as no letter.
        if (at + 2 < text.size() && text[at + 1] == '-' && text[at + 2] != ']') {
            const std::uint32_t last = letterBit(text[at + 2]);
            if (!last)
                return notLetter(text, at + 2);
            if (last < first)
                return errorAt(at, "the range runs backwards");
            // For C-F, first is 4 and last is 32: 64 - 4 = 60, which is bits 2 to 5.
            set |= (last << 1) - first; // every bit from first to last
            at += 2;
        } else {
            set |= first;
        }
    }
    if (at >= text.size())
        return errorAt(open, "the set is not closed");
    if (empty)
        return errorAt(open, "the set is empty");
    ++at;
    if (negated)
        set = AllLetters & ~set;
    // Reached by "[^A-Z]". Later code looks for the lowest and highest bit of a set, so no
    // position may be left with an empty one.
    if (set == 0)
        return errorAt(open, "the set allows no letter");
    return set;
}

} // namespace

std::variant<WordPattern, QueryError> WordPattern::parse(std::string_view text)
{
    if (text.empty())
        return QueryError{1, "the query is empty"};
    WordPattern p;
    bool afterStar = false;
    for (std::size_t at = 0; at < text.size();) {
        const char c = text[at];
        if (c == '*') {
            // Only the first star of a run closes a segment. "A**B" ends segment 0 at 1 here, and
            // the line after the loop ends segment 1 at 2.
            if (!afterStar)
                p.m_segmentEnd[p.m_segments++ - 1] = static_cast<std::uint8_t>(p.m_fixed);
            p.m_star = afterStar = true;
            ++at;
            continue;
        }
        afterStar = false;
        std::uint32_t allowed = 0;
        if (c == '[') {
            auto set = parseSet(text, at);
            if (auto* error = std::get_if<QueryError>(&set))
                return *error;
            allowed = std::get<std::uint32_t>(set);
        } else {
            allowed = c == '?' || c == '.' ? AllLetters
                      : c == '@'           ? Vowels
                      : c == '#'           ? AllLetters & ~Vowels
                                           : letterBit(c);
            if (!allowed)
                return errorAt(at, describeCharacter(c) + " is not part of the query language");
            ++at;
        }
        // Tested before the store, as m_allowed has no room for a 33rd position. The index has
        // already moved on, hence at - 1.
        if (p.m_fixed == MaxWordLength)
            return errorAt(at - 1, "no word is longer than 32 letters");
        p.m_allowed[p.m_fixed++] = allowed;
    }
    p.m_segmentEnd[p.m_segments - 1] = static_cast<std::uint8_t>(p.m_fixed);

    // Stops at the first star, since letters behind it have no fixed distance from the word's
    // start.
    while (p.m_prefixLength < p.m_segmentEnd[0] &&
           std::has_single_bit(p.m_allowed[p.m_prefixLength])) {
        p.m_prefix[p.m_prefixLength] =
            static_cast<char>('A' + std::countr_zero(p.m_allowed[p.m_prefixLength]));
        ++p.m_prefixLength;
    }

    for (std::size_t i = 0; i < p.m_fixed; ++i)
        if (p.m_allowed[i] != AllLetters)
            p.m_constrained[p.m_constrainedCount++] = static_cast<std::uint8_t>(i);
    p.m_anchor = p.chooseAnchor();

    // A word holds a letter of every position's set: of the sets of several
    // letters, the narrowest is worth a test of its own.
    std::uint32_t required = 0, possible = 0, anyOf = AllLetters;
    for (std::size_t i = 0; i < p.m_fixed; ++i) {
        if (std::has_single_bit(p.m_allowed[i]))
            required |= p.m_allowed[i];
        else if (std::popcount(p.m_allowed[i]) < std::popcount(anyOf))
            anyOf = p.m_allowed[i];
        possible |= p.m_allowed[i];
    }
    // A star can stand for any letters, so only a pattern without one forbids those that no
    // position allows. "A[BC]" requires A, forbids D to Z and needs one of B and C.
    const std::uint32_t forbidden = p.m_star ? 0 : AllLetters & ~possible;
    p.m_filter = {required | forbidden, required, anyOf == AllLetters ? 0 : anyOf};
    return p;
}

std::optional<WordPattern::Anchor> WordPattern::chooseAnchor() const
{
    // The window of up to four positions that the fewest letters pass, in the
    // part anchored at the start (past the letters the start range settles) or
    // in the part anchored at the end. Worth it only when it rejects most words.
    std::optional<Anchor> best;
    // The share is the product of set sizes over 26, as if letters were equally frequent: a lone
    // vowel position gives 5/26, about 0.19, and qualifies, while a set of seven gives 0.27 and
    // does not.
    double bestShare = 0.25;
    const auto consider = [&](std::size_t from, std::size_t to, bool fromEnd) {
        for (std::size_t at = from; at < to; ++at) {
            const std::size_t count = std::min<std::size_t>(4, to - at);
            // One fixed letter alone is better left to the mask prefilter,
            // which tests four words at a time.
            if (count == 1 && std::has_single_bit(m_allowed[at]))
                continue;
            double share = 1;
            for (std::size_t i = 0; i < count; ++i)
                share *= std::popcount(m_allowed[at + i]) / 26.0;
            // Strictly less, so on a tie the earlier window stays, and one at the start wins over
            // one at the end.
            if (share < bestShare) {
                bestShare = share;
                Anchor a;
                a.fromEnd = fromEnd;
                // In "*ING" the window at position 0 gets offset 3, counted back from the word's
                // end.
                a.offset = static_cast<std::uint8_t>(fromEnd ? m_fixed - at : at);
                a.count = static_cast<std::uint8_t>(count);
                for (std::size_t i = 0; i < count; ++i)
                    a.at[i] = static_cast<std::uint8_t>(i);
                std::sort(a.at.begin(), a.at.begin() + count, [&](std::uint8_t x, std::uint8_t y) {
                    return std::popcount(m_allowed[at + x]) < std::popcount(m_allowed[at + y]);
                });
                // The sets follow the sorted order, but the bytes keep the word's order because
                // they are compared with neighbouring letters: "ING" gives fixedBytes 0x474E49 and
                // fixedMask 0xFFFFFF.
                for (std::size_t i = 0; i < count; ++i) {
                    a.allowed[i] = m_allowed[at + a.at[i]];
                    if (std::has_single_bit(m_allowed[at + i])) {
                        const std::uint32_t letter = 'A' + std::countr_zero(m_allowed[at + i]);
                        a.fixedBytes |= letter << (8 * i);
                        a.fixedMask |= 0xFFu << (8 * i);
                    }
                }
                best = a;
            }
        }
    };
    consider(m_prefixLength, m_segmentEnd[0], false);
    // A star guarantees at least two segments, so the index of the last one's start is valid.
    if (m_star)
        consider(m_segmentEnd[m_segments - 2], m_fixed, true);
    return best;
}

} // namespace lexorin32
