/*
 * Lays out looked-up meanings as plain text, in a full and a short form. Both walk the meanings in
 * the order given and number the senses from 1 again in each meaning. The full form ends each line
 * with a newline, while the short one puts newlines between lines, so no meanings give an empty
 * text and nothing trails the last line.
 */
#include "DefinitionText.h"

#include <algorithm>

namespace definitions {

namespace {

// Senses the short text gives of each part of speech.
constexpr std::size_t ShortSenses = 3;

std::string joined(const std::vector<std::string>& words)
{
    std::string text;
    for (const std::string& word : words) {
        if (!text.empty())
            text += ", ";
        text += word;
    }
    return text;
}

// The gloss without its examples, which follow the definition as
// `; "quoted text"`.
std::string_view definitionOf(std::string_view gloss)
{
    const std::size_t examples = gloss.find("; \"");
    // Without examples find() gives npos, and substr() then takes the whole gloss.
    const std::string_view definition = gloss.substr(0, examples);
    // A gloss that opens with a quotation has no definition in front to cut out, so it is kept
    // whole rather than shown as nothing or as a fragment.
    return definition.empty() || definition.front() == '"' ? gloss : definition;
}

bool sameLemma(std::string_view lemma, std::string_view word)
{
    return lemma.size() == word.size() &&
           std::equal(lemma.begin(), lemma.end(), word.begin(), [](char a, char b) {
               const auto lower = [](char c) {
                   return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
               };
               return lower(a) == lower(b);
           });
}

} // namespace

std::string fullText(std::string_view word, const std::vector<Meaning>& meanings)
{
    std::string text(word);
    text += '\n';
    for (const Meaning& meaning : meanings) {
        text += "  ";
        text += displayName(meaning.pos);
        text += ' ';
        text += meaning.lemma;
        text += '\n';
        for (std::size_t i = 0; i < meaning.senses.size(); ++i) {
            const Synset& sense = meaning.senses[i];
            text += "    " + std::to_string(i + 1) + ". " + joined(sense.words);
            if (!sense.gloss.empty())
                text += ": " + sense.gloss;
            text += '\n';
        }
    }
    return text;
}

std::string shortText(std::string_view word, const std::vector<Meaning>& meanings)
{
    std::string text;
    for (const Meaning& meaning : meanings) {
        if (!text.empty())
            text += '\n';
        text += displayName(meaning.pos);
        if (!sameLemma(meaning.lemma, word))
            text += " (" + meaning.lemma + ")";
        const std::size_t shown = std::min(meaning.senses.size(), ShortSenses);
        for (std::size_t i = 0; i < shown; ++i) {
            const Synset& sense = meaning.senses[i];
            text += "\n" + std::to_string(i + 1) + ". ";
            // Both arms become a string_view. The string joined() makes lives until the end of
            // this statement, so the append has to stay within it.
            text += sense.gloss.empty() ? joined(sense.words) : definitionOf(sense.gloss);
        }
        // With five senses three are shown and this adds "(2 more)"; with three or fewer nothing
        // is added.
        if (meaning.senses.size() > shown)
            text += "\n(" + std::to_string(meaning.senses.size() - shown) + " more)";
    }
    return text;
}

} // namespace definitions
