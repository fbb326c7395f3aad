// How a message shows text that came from outside (an argument, a file's
// bytes): as one readable line that cannot drive a terminal. Every message of
// the command line and every reason a grid file is refused for escapes
// through here.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace lexorin32 {

// The length of the printable UTF-8 character `text` starts with; 0 when it
// starts with a control (C0, DEL, C1), a byte of no valid sequence (an
// overlong form, a surrogate, past U+10FFFF, cut short), or a character that
// changes how a terminal lays out the rest of the line (line and paragraph
// separators, bidirectional embeddings and isolates, the byte-order mark).
std::size_t printableLength(std::string_view text);

// `text` with each byte that starts no printable character written as \xNN
// (ESC as \x1B, NUL as \x00); printable characters stay as they are.
std::string shownText(std::string_view text);

} // namespace lexorin32
