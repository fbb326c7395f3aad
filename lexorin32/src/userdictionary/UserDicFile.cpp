/*
 * Reads a user dictionary from memory or from a file, and writes one back as text. Both ways of
 * reading share collect(), which passes words from the line reader to the dictionary builder; the
 * feed function supplies the bytes and its status decides whether the result is kept.
 */
#include "userdictionary/UserDicFile.h"

#include "files/AtomicFile.h"
#include "files/WordListReader.h"

namespace lexorin32 {

namespace {

// Reads through `feed(reader)` and sums up what came of it.
template <typename Feed> UserDicContent collect(Feed feed)
{
    UserDictionary::Builder builder;
    WordListReader reader([&](std::string_view word) { builder.add(word); });
    UserDicContent content;
    content.file = feed(reader);
    // Words fed before a failure are dropped with the builder, so a partly read file never yields
    // a dictionary.
    if (content.file != RegularFile::Status::Open)
        return content;
    reader.finish();
    content.linesSkipped = reader.stats().skipped() > 0;
    UserDictionary dictionary = std::move(builder).finish();
    if (dictionary.wordCount() > 0)
        content.dictionary = std::move(dictionary);
    return content;
}

} // namespace

UserDicContent parseUserDic(const char* data, std::size_t size)
{
    return collect([&](WordListReader& reader) {
        reader.feed(data, size);
        return RegularFile::Status::Open;
    });
}

UserDicContent readUserDic(const std::string& fileName)
{
    return collect([&](WordListReader& reader) {
        RegularFile file = RegularFile::open(fileName, MaxUserDicSize);
        if (file.status() != RegularFile::Status::Open)
            return file.status();
        // Up to one byte beyond the bound, to notice a file that grew past it.
        char buffer[1 << 16];
        std::size_t total = 0;
        for (std::size_t n; (n = file.read(buffer, sizeof buffer)) > 0;) {
            total += n;
            // Exactly MaxUserDicSize bytes still pass; one more refuses the whole file, including
            // what was already fed.
            if (total > MaxUserDicSize)
                return RegularFile::Status::TooLarge;
            reader.feed(buffer, n);
        }
        // The loop ends on a read of 0 bytes, so failed() has to tell an error from the end of the
        // file.
        return file.failed() ? RegularFile::Status::Unreadable : RegularFile::Status::Open;
    });
}

bool writeUserDic(const UserDictionary& dictionary, const std::string& fileName)
{
    // An empty dictionary gives an empty file, which reads back as no dictionary.
    std::string text;
    for (const std::string_view word : dictionary.words()) {
        text += word;
        text += '\n';
    }
    return writeFileAtomically(fileName, text.data(), text.size());
}

} // namespace lexorin32
