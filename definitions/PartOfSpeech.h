// WordNet's four parts of speech, in the order its files and its own tools use.
#pragma once

#include <array>
#include <string_view>

namespace definitions {

enum class PartOfSpeech
{
    Noun,
    Verb,
    Adjective,
    Adverb
};

inline constexpr std::array<PartOfSpeech, 4> AllPartsOfSpeech{
    PartOfSpeech::Noun, PartOfSpeech::Verb, PartOfSpeech::Adjective, PartOfSpeech::Adverb};

// The part of the file names: index.noun, data.adj, adv.exc.
constexpr std::string_view fileSuffix(PartOfSpeech pos)
{
    constexpr std::array<std::string_view, 4> suffixes{"noun", "verb", "adj", "adv"};
    return suffixes[static_cast<std::size_t>(pos)];
}

// As shown to the user.
constexpr std::string_view displayName(PartOfSpeech pos)
{
    constexpr std::array<std::string_view, 4> names{"noun", "verb", "adjective", "adverb"};
    return names[static_cast<std::size_t>(pos)];
}

} // namespace definitions
