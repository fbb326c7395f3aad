// Reading "User.dic" from hostile bytes, parsed in memory and read from a file
// on disk through the engine: both give the same, whatever is accepted holds
// only valid words, every line that is a word (in any case) is among them,
// and a line that held anything else is reported as skipped.
#include "FuzzCheck.h"
#include "FuzzFile.h"
#include "userdictionary/UserDicFile.h"

#include <lexorin32/Engine.h>

#include <cstdint>
#include <cstring>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const char* text = reinterpret_cast<const char*>(data);
    const auto content = lexorin32::parseUserDic(text, size);
    const auto& dictionary = content.dictionary;
    if (dictionary) {
        FUZZ_REQUIRE(dictionary->wordCount() > 0);
        for (const auto& word : dictionary->words())
            FUZZ_REQUIRE(lexorin32::isWord(word));
    }

    // The same text read line by line the plain way: every word on it is there.
    // (A leading UTF-8 byte-order mark is no part of the first line.)
    std::size_t start = size >= 3 && std::memcmp(text, "\xEF\xBB\xBF", 3) == 0 ? 3 : 0;
    std::size_t words = 0;
    bool skipped = false;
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
        } else if (!line.empty()) {
            skipped = true;
        }
        start = end + 1;
    }
    FUZZ_REQUIRE(dictionary.has_value() == (words > 0));
    FUZZ_REQUIRE(content.linesSkipped == skipped);
    if (dictionary)
        FUZZ_REQUIRE(static_cast<std::size_t>(dictionary->wordCount()) <= words);

    // From a file, through the engine's own loading.
    const std::string& file = fuzzFile(data, size);
    const auto read = lexorin32::readUserDic(file);
    FUZZ_REQUIRE(read.file == lexorin32::RegularFile::Status::Open);
    FUZZ_REQUIRE(read.linesSkipped == content.linesSkipped);
    FUZZ_REQUIRE(read.dictionary.has_value() == dictionary.has_value());
    if (dictionary)
        FUZZ_REQUIRE(read.dictionary->words() == dictionary->words());
    lexorin32::Engine engine;
    const std::uint8_t user = lexorin32::Engine::UserDictionary;
    FUZZ_REQUIRE(engine.load(user, file) == (dictionary ? 1 : 0));
    FUZZ_REQUIRE(engine.fileState(user) == (!dictionary ? Dict_File_Invalid
                                            : skipped   ? Dict_File_Lines_Skipped
                                                        : Dict_File_Loaded));
    return 0;
}
