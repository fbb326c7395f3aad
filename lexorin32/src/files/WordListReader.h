// Reads a word list, one entry per line, the way both the word lists compiled
// into "Main.Dic" and a hand-edited "User.dic" are read: LF or CRLF line ends,
// a UTF-8 byte-order mark at the start ignored, small letters taken as
// capitals, and every line that is not a word of 1 to 32 letters A-Z skipped
// (and counted by reason). Memory stays bounded however long a line is.
//
// Given a LineSink instead, it hands on every line that is not empty as it
// is (without its line end), for a caller that reads more than letters: a
// line longer than MaxLineBytes in parts of that many bytes, cut anywhere,
// the last part with `lineEnds` set.
#pragma once

#include "matching/Word.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace lexorin32 {

struct WordListStats
{
    std::size_t words = 0;       // entries handed on as words
    std::size_t empty = 0;       // blank lines
    std::size_t tooLong = 0;     // letters only, but longer than 32
    std::size_t notLetters = 0;  // holding anything but A-Z and a-z
    std::size_t bytes = 0;       // bytes read (a byte-order mark aside)
    std::size_t binaryBytes = 0; // of these, in lines that hold a control character

    std::size_t lines() const { return words + empty + tooLong + notLetters; }
    // More than half of the bytes are in lines that hold control characters:
    // binary data, or text in UTF-16 or UTF-32, not a word list.
    bool mostlyNotText() const { return binaryBytes > bytes - binaryBytes; }
    // Lines that held something and are not kept as words.
    std::size_t skipped() const { return tooLong + notLetters; }
};

class WordListReader
{
public:
    using WordSink = std::function<void(std::string_view word)>;
    using LineSink = std::function<void(std::string_view part, bool lineEnds)>;
    static constexpr std::size_t MaxLineBytes = 1024;

    explicit WordListReader(WordSink sink) : m_sink(std::move(sink)) {}
    struct Lines
    {
        LineSink sink;
    };
    explicit WordListReader(Lines lines) : m_lineSink(std::move(lines.sink)) {}

    // Feed the text in pieces of any size, then call finish().
    void feed(const char* data, std::size_t size);
    void finish();

    // Reads a whole file or stream; false when it cannot be opened or read.
    // Gives up early, after the first MiB, once the input is mostly not text
    // (so that /dev/zero or a stray binary ends quickly).
    bool readFile(const std::string& fileName);

    const WordListStats& stats() const { return m_stats; }
    // As WordListStats::mostlyNotText, the line being read included.
    bool mostlyNotText() const;

private:
    void consume(const char* data, std::size_t size);
    // Takes a word line from the start of `data` and returns its length with
    // its LF; 0, taking nothing, when `data` does not start with one.
    std::size_t wholeWordLine(const char* data, std::size_t size);
    void endLine();
    void appendToLine(char c);

    WordSink m_sink;
    LineSink m_lineSink;          // set when whole lines are handed on
    std::string m_rawLine;        // the part of the line not handed on yet
    bool m_partsHandedOn = false; // of the current line
    WordListStats m_stats;
    char m_line[MaxWordLength + 1] = {};
    std::size_t m_length = 0;     // characters seen on the current line
    std::size_t m_lineBytes = 0;  // bytes of the current line, CR included
    bool m_lettersOnly = true;    // so far only A-Z and a-z
    bool m_control = false;       // a control character on the current line
    bool m_pendingCr = false;     // a CR that may end the line
    bool m_lineOpen = false;      // the current line has at least one byte
    std::size_t m_bomMatched = 0; // leading bytes that match a byte-order mark
    bool m_pastStart = false;     // the first bytes are no longer in question
};

} // namespace lexorin32
