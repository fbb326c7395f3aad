// Reading "User.dic" from hostile bytes: whatever is accepted holds only valid
// words, and every line that is a word (in any case) is among them.
#include "FuzzCheck.h"
#include "UserDicFile.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const char* text = reinterpret_cast<const char*>(data);
    const auto dictionary = lexorin32::parseUserDic(text, size);
    if (dictionary) {
        FUZZ_REQUIRE(dictionary->wordCount() > 0);
        for (const auto& word : dictionary->words())
            FUZZ_REQUIRE(lexorin32::isWord(word));
    }

    // The same text read line by line the plain way: every word on it is there.
    std::size_t start = 0, words = 0;
    while (start < size) {
        std::size_t end = start;
        while (end < size && text[end] != '\n')
            ++end;
        std::string line(text + start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        for (char& c : line)
            if (c >= 'a' && c <= 'z')
                c = static_cast<char>(c - 'a' + 'A');
        if (lexorin32::isWord(line)) {
            FUZZ_REQUIRE(dictionary && dictionary->contains(line));
            ++words;
        }
        start = end + 1;
    }
    FUZZ_REQUIRE(dictionary.has_value() == (words > 0));
    if (dictionary)
        FUZZ_REQUIRE(static_cast<std::size_t>(dictionary->wordCount()) <= words);
    return 0;
}
