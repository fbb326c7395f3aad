#include "files/WordListReader.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace lexorin32 {

namespace {

constexpr char ByteOrderMark[] = {'\xEF', '\xBB', '\xBF'};
// Enough of an input to judge whether it is text at all.
constexpr std::size_t JudgedPrefix = std::size_t{1} << 20;

// Bytes that no text file holds; TAB, LF, VT, FF and CR are text.
bool isControl(unsigned char c)
{
    return (c < 0x20 && (c < '\t' || c > '\r')) || c == 0x7F;
}

} // namespace

void WordListReader::feed(const char* data, std::size_t size)
{
    // A byte-order mark may arrive split over several pieces: hold back what
    // matches it so far, and hand it on as text once the match fails.
    std::size_t i = 0;
    while (!m_pastStart && i < size) {
        if (data[i] == ByteOrderMark[m_bomMatched]) {
            ++i;
            m_pastStart = ++m_bomMatched == sizeof ByteOrderMark;
        } else {
            m_pastStart = true;
            consume(ByteOrderMark, m_bomMatched);
        }
    }
    consume(data + i, size - i);
}

// A whole line of capitals, its LF found in the piece at hand, as most lines
// of a word list are: no character needs looking at twice.
std::size_t WordListReader::wholeWordLine(const char* data, std::size_t size)
{
    const void* lineFeed = std::memchr(data, '\n', size);
    if (!lineFeed)
        return 0;
    const std::size_t lineBytes =
        static_cast<std::size_t>(static_cast<const char*>(lineFeed) - data);
    const std::size_t letters =
        lineBytes > 0 && data[lineBytes - 1] == '\r' ? lineBytes - 1 : lineBytes;
    if (!isWord(std::string_view(data, letters)))
        return 0;
    ++m_stats.words;
    m_sink(std::string_view(data, letters));
    return lineBytes + 1;
}

void WordListReader::consume(const char* data, std::size_t size)
{
    m_stats.bytes += size;
    for (std::size_t i = 0; i < size; ++i) {
        // At the start of a line, the common case first; anything else is read
        // a character at a time.
        if (!m_lineOpen && !m_lineSink) {
            if (const std::size_t taken = wholeWordLine(data + i, size - i)) {
                i += taken - 1;
                continue;
            }
        }
        const char c = data[i];
        if (c == '\n') {
            endLine();
            continue;
        }
        m_lineOpen = true;
        ++m_lineBytes;
        if (isControl(static_cast<unsigned char>(c)))
            m_control = true;
        if (m_pendingCr) {
            // A CR inside a line is just another character that is not a letter.
            m_pendingCr = false;
            m_lettersOnly = false;
            ++m_length;
            if (m_lineSink)
                appendToLine('\r');
        }
        if (c == '\r') {
            m_pendingCr = true;
            continue;
        }
        if (m_lineSink) {
            appendToLine(c);
            continue;
        }
        const char letter = toCapital(c);
        if (!isCapital(letter))
            m_lettersOnly = false;
        if (m_length < sizeof m_line)
            m_line[m_length] = letter;
        ++m_length;
    }
}

void WordListReader::appendToLine(char c)
{
    m_rawLine += c;
    if (m_rawLine.size() < MaxLineBytes)
        return;
    m_lineSink(m_rawLine, false);
    m_rawLine.clear();
    m_partsHandedOn = true;
}

void WordListReader::finish()
{
    if (!m_pastStart) {
        // A file that is nothing but the start of a byte-order mark.
        m_pastStart = true;
        consume(ByteOrderMark, m_bomMatched);
    }
    if (m_lineOpen)
        endLine();
}

bool WordListReader::mostlyNotText() const
{
    WordListStats sofar = m_stats;
    if (m_control)
        sofar.binaryBytes += m_lineBytes;
    return sofar.mostlyNotText();
}

void WordListReader::endLine()
{
    if (m_lineSink) {
        if (m_rawLine.empty() && !m_partsHandedOn)
            ++m_stats.empty;
        else
            m_lineSink(m_rawLine, true);
    } else if (m_length == 0)
        ++m_stats.empty;
    else if (!m_lettersOnly)
        ++m_stats.notLetters;
    else if (m_length > MaxWordLength)
        ++m_stats.tooLong;
    else {
        ++m_stats.words;
        m_sink(std::string_view(m_line, m_length));
    }
    if (m_control)
        m_stats.binaryBytes += m_lineBytes;
    m_rawLine.clear();
    m_partsHandedOn = false;
    m_length = 0;
    m_lineBytes = 0;
    m_lettersOnly = true;
    m_control = false;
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
        if (m_stats.bytes >= JudgedPrefix && mostlyNotText())
            break;
    }
    ::close(fd);
    finish();
    return ok;
}

} // namespace lexorin32
