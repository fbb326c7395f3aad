// Loading "Main.Dic" from hostile bytes, parsed in memory and read from a file
// on disk through the engine, whole and in part. When the first byte is odd
// the checksums are made to fit first, so that the checks behind them get
// exercised; the rest of it and the second byte choose the lengths and the
// first letters of a partial load. Whatever loads must then list, look up and
// search in all three modes without harm, and a part holds exactly the whole's
// words of its lengths (and, when the whole lists them in order, of its first
// letters; out of order, its slices are what the binary search finds), and a
// load of the words a letter filter passes exactly those.
#include "FuzzCheck.h"
#include "FuzzFile.h"
#include "NaiveReference.h"
#include "format/Checksum.h"
#include "format/LittleEndian.h"
#include "matching/CompiledDictionary.h"
#include "matching/LetterCounts.h"

#include <lexorin32/Engine.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr std::uint8_t Main = lexorin32::Engine::MainDictionary;

// Every word a search of the engine returns matches the query, and a search
// ends: a crafted file may make it miss words or list them out of order
// (order and masks rest on the checksum alone), never return a wrong one.
template <typename Search, typename Matches>
void checkSearch(lexorin32::Engine& engine, Search search, Matches matches)
{
    engine.start(Main);
    std::int32_t found = 0;
    for (std::string word = search(); !word.empty(); word = search()) {
        FUZZ_REQUIRE(lexorin32::isWord(word) && matches(word));
        FUZZ_REQUIRE(++found <= engine.countWords(Main));
    }
}

std::vector<std::string> listAll(const lexorin32::CompiledDictionary& dictionary)
{
    std::vector<std::string> words;
    auto all = dictionary.find(lexorin32::AllWordsMatcher(), "");
    while (auto word = all->next()) {
        FUZZ_REQUIRE(lexorin32::isWord(*word));
        words.emplace_back(*word);
    }
    return words;
}

// A load of some lengths, in memory and from the file: both or neither, and
// when the whole loads, the part holds exactly its words of those lengths.
void checkPart(const std::optional<lexorin32::MainDicImage>& whole,
               const std::vector<unsigned char>& bytes, lexorin32::LengthRange lengths)
{
    auto part = lexorin32::MainDicImage::parse(bytes.data(), bytes.size(), lengths);
    const auto read =
        lexorin32::MainDicImage::read(fuzzFile(bytes.data(), bytes.size()), nullptr, lengths);
    FUZZ_REQUIRE(part.has_value() == read.has_value());
    std::vector<std::string> wholeWords;
    if (whole) {
        wholeWords = listAll(lexorin32::CompiledDictionary(
            *lexorin32::MainDicImage::parse(bytes.data(), bytes.size())));
        std::erase_if(wholeWords, [&](const std::string& w) {
            return w.size() < lengths.shortest || w.size() > lengths.longest;
        });
    }
    // Each length's words come out in the group's order: a list in strict
    // order means sorted groups, whose slices are exactly their letters. A
    // part of some letters of groups out of order may be refused.
    const bool ordered = std::adjacent_find(wholeWords.begin(), wholeWords.end(),
                                            std::greater_equal<>()) == wholeWords.end();
    const bool allLetters = lengths.firstLetter == 'A' && lengths.lastLetter == 'Z';
    FUZZ_REQUIRE(part || !whole || (!ordered && !allLetters));
    if (!part)
        return;
    const lexorin32::CompiledDictionary partial(std::move(*part));
    const auto words = listAll(partial);
    for (const auto& w : words)
        FUZZ_REQUIRE(w.size() >= lengths.shortest && w.size() <= lengths.longest);
    FUZZ_REQUIRE(words.size() == static_cast<std::size_t>(partial.wordCount()));
    if (!whole)
        return;
    if (!ordered) {
        for (const auto& w : words)
            FUZZ_REQUIRE(std::find(wholeWords.begin(), wholeWords.end(), w) != wholeWords.end());
        return;
    }
    std::erase_if(wholeWords, [&](const std::string& w) {
        return w[0] < lengths.firstLetter || w[0] > lengths.lastLetter;
    });
    FUZZ_REQUIRE(words == wholeWords);
    for (const auto& w : words)
        FUZZ_REQUIRE(partial.contains(w));
}

// Whether every letter mask of the image is its word's: a crafted file whose
// checksums fit may hold others.
bool masksFitWords(const lexorin32::MainDicImage& image)
{
    for (std::size_t len = 1; len <= lexorin32::MaxWordLength; ++len)
        for (std::uint32_t i = 0; i < image.group(len).count; ++i)
            if (lexorin32::loadLittleEndian32(image.masks(len) + 4 * std::size_t{i}) !=
                lexorin32::letterMask(image.word(len, i)))
                return false;
    return true;
}

// A load of the words a letter filter passes, in memory and from the file:
// both or neither; whatever it lists is a word, whether or not the whole
// loads (the text of the slices it rejects is never read); and when the whole
// loads in order, it holds only the whole's words, exactly those that pass
// when the masks are the words' own, and finds each of them.
void checkFiltered(const std::optional<lexorin32::MainDicImage>& whole,
                   const std::vector<unsigned char>& bytes, const lexorin32::MaskFilter& filter)
{
    const lexorin32::LengthRange lengths{1, lexorin32::MaxWordLength, 'A', 'Z', filter};
    auto part = lexorin32::MainDicImage::parse(bytes.data(), bytes.size(), lengths);
    const auto read =
        lexorin32::MainDicImage::read(fuzzFile(bytes.data(), bytes.size()), nullptr, lengths);
    FUZZ_REQUIRE(part.has_value() == read.has_value());
    FUZZ_REQUIRE(part || !whole);
    if (!part)
        return;
    const bool filtered = part->wordsHeld() != lexorin32::MaskFilter{};
    const lexorin32::CompiledDictionary partial(std::move(*part));
    const auto words = listAll(partial);
    if (!whole)
        return;
    auto wholeWords = listAll(
        lexorin32::CompiledDictionary(*lexorin32::MainDicImage::parse(bytes.data(), bytes.size())));
    if (std::adjacent_find(wholeWords.begin(), wholeWords.end(), std::greater_equal<>()) !=
        wholeWords.end())
        return;
    for (const auto& w : words) {
        FUZZ_REQUIRE(std::binary_search(wholeWords.begin(), wholeWords.end(), w));
        FUZZ_REQUIRE(partial.contains(w));
    }
    if (!masksFitWords(*whole))
        return;
    if (filtered)
        std::erase_if(wholeWords, [&](const std::string& w) {
            return !filter.accepts(lexorin32::letterMask(w));
        });
    FUZZ_REQUIRE(words == wholeWords);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    std::vector<unsigned char> bytes(data + 2, data + size);
    if (data[0] & 1)
        lexorin32::sealMainDic(bytes);
    // The first letters: all of them, one, a few, or none at the ends.
    constexpr char Letters[8][2] = {{'A', 'Z'}, {'A', 'A'}, {'Q', 'Q'}, {'M', 'N'},
                                    {'Z', 'Z'}, {'B', 'Y'}, {'A', 'M'}, {'N', 'Z'}};
    const auto& firstLetters = Letters[(data[1] / 34) % 8];
    const lexorin32::LengthRange lengths{static_cast<std::size_t>(data[0] >> 1) % 34,
                                         std::size_t{data[1]} % 34, firstLetters[0],
                                         firstLetters[1]};
    auto image = lexorin32::MainDicImage::parse(bytes.data(), bytes.size());
    checkPart(image, bytes, lengths);
    // Filters that hold a few words, most, or none of a slice: two rare
    // letters, a letter ruled out, one of two letters.
    constexpr std::uint32_t Q = 1u << ('Q' - 'A'), Z = 1u << ('Z' - 'A'), E = 1u << ('E' - 'A');
    constexpr lexorin32::MaskFilter Filters[4] = {{Q | Z, Q | Z, 0}, {E, 0, 0}, {0, 0, Q | E}, {}};
    checkFiltered(image, bytes, Filters[data[1] % 4]);

    // The same bytes as a file: read() takes exactly what parse() takes.
    const std::string& file = fuzzFile(bytes.data(), bytes.size());
    lexorin32::Engine engine;
    FUZZ_REQUIRE(engine.load(Main, file) == (image ? 1 : 0));
    FUZZ_REQUIRE(engine.fileState(Main) == (image ? Dict_File_Loaded : Dict_File_Invalid));
    if (!image)
        return 0;
    FUZZ_REQUIRE(engine.countWords(Main) == static_cast<std::int32_t>(image->wordCount()));

    const lexorin32::CompiledDictionary dictionary(std::move(*image));
    auto all = dictionary.find(lexorin32::AllWordsMatcher(), "");
    // Each word still comes exactly once and is a word.
    std::int32_t count = 0;
    while (auto word = all->next()) {
        FUZZ_REQUIRE(lexorin32::isWord(*word));
        ++count;
        if (count > 3)
            continue;
        const std::string w(*word);
        FUZZ_REQUIRE(engine.wordExists(Main, w) == (dictionary.contains(w) ? 1 : 0));
        // Queries made from the word: every other letter open, its letters in
        // another order, its letters and one more.
        std::string pattern = w, letters(w.rbegin(), w.rend()), pool = w + "E";
        for (std::size_t i = 0; i < pattern.size(); i += 2)
            pattern[i] = '?';
        checkSearch(
            engine, [&] { return engine.searchCrosswords(pattern); },
            [&](const std::string& f) { return naive::crosswords(pattern, f); });
        checkSearch(
            engine, [&] { return engine.searchAnagrams(letters); },
            [&](const std::string& f) { return naive::anagram(letters, f); });
        if (pool.size() <= lexorin32::MaxWordLength)
            checkSearch(
                engine, [&] { return engine.searchInwords(pool); },
                [&](const std::string& f) { return naive::inword(pool, f); });
    }
    FUZZ_REQUIRE(count == dictionary.wordCount());
    return 0;
}
