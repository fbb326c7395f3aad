// Why a query of the command line's language was refused, and where.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

namespace lexorin32 {

struct QueryError
{
    std::size_t position = 0; // of the offending character, the first being 1
    std::string reason;
};

// A character as a message shows it: 'c', or its byte value when it is not
// printable ASCII (a part of a UTF-8 sequence, a control character).
inline std::string describeCharacter(char c)
{
    if (c > ' ' && c < 0x7f)
        return std::string("'") + c + "'";
    if (c == ' ')
        return "a space";
    char text[16];
    std::snprintf(text, sizeof text, "byte 0x%02X", static_cast<unsigned char>(c));
    return text;
}

} // namespace lexorin32
