/*
 * Splits bytes into lines and hands each line of 1 to MaxWordLength letters to the sink in
 * capitals, counting the rest by why they fail. The open line's state lives in members, so a line
 * may span two feed calls.
 */
#include "WordListReader.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace lexorin32 {

void WordListReader::feed(const char* data, std::size_t size)
{
    for (std::size_t i = 0; i < size; ++i) {
        const char c = data[i];
        if (c == '\n') {
            endLine();
            continue;
        }
        m_lineOpen = true;
        // A CR is held back until the next byte: before a line feed it is dropped, so "AB\r\n"
        // gives AB, while "A\rB" counts three characters and is no word.
        if (m_pendingCr) {
            // A CR inside a line is just another character that is not a letter.
            m_pendingCr = false;
            m_lettersOnly = false;
            ++m_length;
        }
        if (c == '\r') {
            m_pendingCr = true;
            continue;
        }
        char letter = c;
        if (c >= 'a' && c <= 'z')
            letter = static_cast<char>(c - 'a' + 'A');
        else if (!isCapital(c))
            m_lettersOnly = false;
        // Characters beyond the buffer are only counted, so endLine can still tell that the line
        // is too long.
        if (m_length < sizeof m_line)
            m_line[m_length] = letter;
        ++m_length;
    }
}

void WordListReader::finish()
{
    if (m_lineOpen)
        endLine();
}

void WordListReader::endLine()
{
    if (m_length == 0)
        ++m_stats.empty;
    else if (!m_lettersOnly)
        ++m_stats.notLetters;
    else if (m_length > MaxWordLength)
        ++m_stats.tooLong;
    else {
        ++m_stats.words;
        // The view points into m_line, which the next line overwrites.
        m_sink(std::string_view(m_line, m_length));
    }
    m_length = 0;
    m_lettersOnly = true;
    m_pendingCr = false;
    m_lineOpen = false;
}

bool WordListReader::readFile(const std::string& fileName)
{
    const int fd = ::open(fileName.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    char buffer[1 << 16];
    bool ok = true;
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            ok = false;
        if (n <= 0)
            break;
        feed(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    finish();
    return ok;
}

} // namespace lexorin32
