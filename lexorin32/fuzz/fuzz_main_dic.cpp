// Loading "Main.Dic" from hostile bytes. When the first byte is odd the
// checksum is made to fit first, so that the checks behind it get exercised.
// Whatever loads must then list, look up and search without harm.
#include "Checksum.h"
#include "CompiledDictionary.h"
#include "FuzzCheck.h"
#include "LittleEndian.h"

#include <cstdint>
#include <string>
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
    // A crafted file may list its words out of order (order and masks rest on
    // the checksum alone); each word still comes exactly once and is a word.
    std::int32_t count = 0;
    while (auto word = all->next()) {
        FUZZ_REQUIRE(lexorin32::isWord(*word));
        ++count;
        if (count <= 3) {
            // Searches may miss words of such a file, but never return a wrong one.
            const auto anagram = *lexorin32::AnagramsMatcher::fromLetters(*word);
            auto anagrams = dictionary.find(anagram, "");
            while (auto found = anagrams->next())
                FUZZ_REQUIRE(anagram.matches(*found));
            dictionary.contains(*word);
        }
    }
    FUZZ_REQUIRE(count == dictionary.wordCount());
    return 0;
}
