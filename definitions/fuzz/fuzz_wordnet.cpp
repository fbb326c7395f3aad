// The WordNet reader on hostile database files. The input is split at NUL bytes
// into the word looked up, then the index, data and exception files, which serve
// every part of speech (so each one's morphology runs on them). Whatever the
// bytes, the lookup ends, and what it gives is well formed.
#include "DefinitionText.h"
#include "FuzzCheck.h"
#include "WordNet.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string_view input(reinterpret_cast<const char*>(data), size);
    std::array<std::string, 4> parts; // word, index, data, exceptions
    for (std::string& part : parts) {
        const std::size_t end = std::min(input.find('\0'), input.size());
        part = input.substr(0, end);
        input.remove_prefix(std::min(end + 1, input.size()));
    }

    definitions::WordNet wordNet([&parts](const std::string& name) {
        const std::string_view kind = std::string_view(name).substr(0, name.find('.'));
        const std::string& bytes = kind == "index"  ? parts[1]
                                   : kind == "data" ? parts[2]
                                                    : parts[3];
        return std::make_unique<definitions::MemorySource>(bytes);
    });
    FUZZ_REQUIRE(wordNet.installed());
    const auto meanings = wordNet.meanings(parts[0]);
    for (const auto& meaning : meanings) {
        FUZZ_REQUIRE(!meaning.lemma.empty());
        FUZZ_REQUIRE(!meaning.senses.empty());
        for (const auto& sense : meaning.senses)
            FUZZ_REQUIRE(!sense.words.empty());
    }
    const std::string full = definitions::fullText(parts[0], meanings);
    FUZZ_REQUIRE(full.size() > parts[0].size());
    FUZZ_REQUIRE(definitions::shortText(parts[0], meanings).empty() == meanings.empty());
    return 0;
}
