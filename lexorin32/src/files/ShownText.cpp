/*
 * Turns arbitrary bytes into text fit for one line. shownText() asks printableLength() about the
 * front of what remains, copies that many bytes, or escapes a single byte when the answer is 0.
 * Either way it moves forward, so the loop ends.
 */
#include "files/ShownText.h"

#include <cstdio>

namespace lexorin32 {

std::size_t printableLength(std::string_view text)
{
    if (text.empty())
        return 0;
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80)
        return lead >= 0x20 && lead != 0x7f ? 1 : 0;
    // Leads 0xC0 and 0xC1 could only start overlong forms, so two-byte sequences need no later
    // check for that.
    const std::size_t length = lead >= 0xc2 && lead <= 0xdf   ? 2
                               : lead >= 0xe0 && lead <= 0xef ? 3
                               : lead >= 0xf0 && lead <= 0xf4 ? 4
                                                              : 0;
    if (length == 0 || text.size() < length)
        return 0;
    // Keeps the lead's payload bits. For E2 80 A8 the mask is 0x0F, and c goes 0x2, 0x80, 0x2028,
    // which is then refused as layout.
    char32_t c = lead & (0x7f >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xc0) != 0x80)
            return 0;
        c = c << 6 | (byte(i) & 0x3f);
    }
    const bool overlong = (length == 3 && c < 0x800) || (length == 4 && c < 0x10000);
    const bool control = c < 0xa0;                                   // C1 controls
    const bool surrogate = c >= 0xd800 && c <= 0xdfff;               // no character
    const bool layout = (c >= 0x2028 && c <= 0x202e) ||              // line breaks, embeddings
                        (c >= 0x2066 && c <= 0x2069) || c == 0xfeff; // isolates, BOM
    if (overlong || control || surrogate || layout || c > 0x10ffff)
        return 0;
    return length;
}

std::string shownText(std::string_view text)
{
    std::string shown;
    shown.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = printableLength(text.substr(at));
        if (length > 0) {
            shown.append(text.substr(at, length));
            at += length;
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", static_cast<unsigned char>(text[at]));
            shown += escaped;
            // Only one byte is passed over, so the next is judged afresh: E2 80 A8 becomes
            // \xE2\x80\xA8.
            ++at;
        }
    }
    return shown;
}

} // namespace lexorin32
