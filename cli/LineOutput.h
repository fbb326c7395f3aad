// Standard output for results: buffered, written in large blocks, and ended
// quietly when the reader goes away (`| head`): the search then stops early
// and the tool exits 0, since nobody wanted more.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace cli {

class LineOutput
{
public:
    // Appends the words separated by spaces, and a line end; false once the
    // output has ended (closed or failed), when producing more is pointless.
    bool writeLine(std::span<const std::string_view> words);
    // Appends text as it is; false once the output has ended.
    bool write(std::string_view text);
    // Writes what has been appended now; false once the output has ended.
    bool flush();
    // Writes what is left. Returns the exit status: 0, or OutputFailed after
    // saying on stderr why the output could not be written.
    int finish();

private:
    std::string m_buffer;
    bool m_closed = false; // the reader went away
    int m_error = 0;       // any other failure (errno)
};

// The same ending for what went to stdout through stdio (printf and the like):
// flushes it and returns 0, also when the reader went away, or OutputFailed
// after saying why it could not be written.
int finishStandardOutput();

} // namespace cli
