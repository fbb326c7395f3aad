// Standard output for results: buffered, written in large blocks, and ended
// quietly when the reader goes away (`| head`): the search then stops early
// and the tool exits 0, since nobody wanted more.
#pragma once

#include <string>
#include <string_view>

namespace cli {

class LineOutput
{
public:
    // Appends text; false once the output has ended (closed or failed), when
    // producing more is pointless.
    bool write(std::string_view text);
    // Writes what is left. Returns the exit status: 0, or 1 after saying on
    // stderr why the output could not be written.
    int finish();

private:
    bool flush();

    std::string m_buffer;
    bool m_closed = false; // the reader went away
    int m_error = 0;       // any other failure (errno)
};

} // namespace cli
