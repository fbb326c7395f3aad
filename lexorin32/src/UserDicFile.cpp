/*
 * Turns word list text into a UserDictionary and back: both readers pass each valid word from a
 * WordListReader to dictionary.add, and the writer joins the words, one per line, and hands the
 * text over in a single atomic write.
 */
#include "UserDicFile.h"

#include "AtomicFile.h"
#include "WordListReader.h"

namespace lexorin32 {

namespace {

std::optional<UserDictionary> nonEmpty(UserDictionary&& dictionary)
{
    if (dictionary.wordCount() == 0)
        return std::nullopt;
    return std::move(dictionary);
}

} // namespace

std::optional<UserDictionary> parseUserDic(const char* data, std::size_t size)
{
    UserDictionary dictionary;
    WordListReader reader([&](std::string_view word) { dictionary.add(word); });
    reader.feed(data, size);
    // Without this, a last word with no line feed after it would never reach the dictionary.
    reader.finish();
    return nonEmpty(std::move(dictionary));
}

std::optional<UserDictionary> readUserDic(const std::string& fileName)
{
    UserDictionary dictionary;
    WordListReader reader([&](std::string_view word) { dictionary.add(word); });
    if (!reader.readFile(fileName))
        return std::nullopt;
    return nonEmpty(std::move(dictionary));
}

bool writeUserDic(const UserDictionary& dictionary, const std::string& fileName)
{
    std::string text;
    for (const auto& word : dictionary.words()) {
        text += word;
        text += '\n';
    }
    return writeFileAtomically(fileName, text.data(), text.size());
}

} // namespace lexorin32
