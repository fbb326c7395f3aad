// The read-only main dictionary, searched through the indexes of its compiled
// image.
#pragma once

#include "format/MainDicFormat.h"
#include "matching/Dictionary.h"

#include <optional>

namespace lexorin32 {

class CompiledDictionary final : public Dictionary
{
public:
    explicit CompiledDictionary(MainDicImage image) : m_image(std::move(image)) {}

    bool contains(std::string_view word) const override;
    std::int32_t wordCount() const override;
    std::unique_ptr<WordCursor> find(const Matcher& matcher, std::string_view after) const override;

    // What the dictionary knows of a word; nothing when the word is not there.
    std::optional<EntryInfo> entry(std::string_view word) const;

    const MainDicImage& image() const { return m_image; }

private:
    MainDicImage m_image;
};

} // namespace lexorin32
