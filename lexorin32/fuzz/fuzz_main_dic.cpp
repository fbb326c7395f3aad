// Loading "Main.Dic" from hostile bytes. When the first byte is odd the
// checksum is made to fit first, so that the checks behind it get exercised.
// Whatever loads must then list, look up and search without harm.
#include "Checksum.h"
#include "CompiledDictionary.h"
#include "FuzzCheck.h"
#include "LittleEndian.h"

#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    std::vector<unsigned char> bytes(data + 1, data + size);
    if ((data[0] & 1) && bytes.size() >= 8)
        lexorin32::storeLittleEndian64(bytes.data() + bytes.size() - 8,
                                       lexorin32::checksum64(bytes.data(), bytes.size() - 8));
    auto image = lexorin32::MainDicImage::parse(bytes.data(), bytes.size());
    if (!image)
        return 0;

    const lexorin32::CompiledDictionary dictionary(std::move(*image));
    auto all = dictionary.find(lexorin32::AllWordsMatcher(), "");
    std::int32_t count = 0;
    std::string previous;
    while (auto word = all->next()) {
        FUZZ_REQUIRE(lexorin32::isWord(*word));
        FUZZ_REQUIRE(previous < *word);
        FUZZ_REQUIRE(dictionary.contains(*word));
        previous = *word;
        ++count;
        if (count <= 3) {
            // The letter masks are covered by the checksum only: a crafted file
            // can hide words from the searches, but never return a wrong one.
            const auto anagram = *lexorin32::AnagramsMatcher::fromLetters(*word);
            auto anagrams = dictionary.find(anagram, "");
            while (auto found = anagrams->next())
                FUZZ_REQUIRE(anagram.matches(*found) && dictionary.contains(*found));
        }
    }
    FUZZ_REQUIRE(count == dictionary.wordCount());
    return 0;
}
