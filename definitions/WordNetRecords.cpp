/*
 * Turns one line of an index or data file into a record, or into nothing when the line does not
 * hold up. Both parsers pull fields from left to right through one cursor, so the order of the
 * calls is the layout of the line, and a field whose value is not used still has to be read.
 * Nothing is kept from one line to the next.
 */
#include "WordNetRecords.h"

#include <charconv>

namespace definitions {

namespace {

// Splits off the fields of a line one at a time.
class Fields
{
public:
    explicit Fields(std::string_view line) : rest(line) {}

    // Several blanks in a row separate like one, so the blanks at a line's end give no empty
    // field. The view points into the caller's line.
    std::optional<std::string_view> next()
    {
        while (!rest.empty() && rest.front() == ' ')
            rest.remove_prefix(1);
        if (rest.empty())
            return std::nullopt;
        const std::size_t end = std::min(rest.find(' '), rest.size());
        const std::string_view field = rest.substr(0, end);
        rest.remove_prefix(end);
        return field;
    }

    // Takes the field even when it is no number. The whole field has to be digits of the base:
    // "12x" gives nothing, and so does a value too large for Number.
    template <typename Number> std::optional<Number> number(int base = 10)
    {
        const auto field = next();
        Number value{};
        if (!field)
            return std::nullopt;
        const auto [end, error] =
            std::from_chars(field->data(), field->data() + field->size(), value, base);
        if (error != std::errc() || end != field->data() + field->size())
            return std::nullopt;
        return value;
    }

private:
    std::string_view rest;
};

std::string shownWord(std::string_view word)
{
    // Cuts from the last opening bracket, so "galore(ip)" gives "galore". A word that would end up
    // empty, such as "(a)", stays whole.
    if (word.size() > 2 && word.back() == ')') {
        const std::size_t open = word.rfind('(');
        if (open != std::string_view::npos && open > 0)
            word = word.substr(0, open);
    }
    std::string shown(word);
    for (char& c : shown)
        if (c == '_')
            c = ' ';
    return shown;
}

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

} // namespace

std::optional<IndexRecord> parseIndexLine(std::string_view line)
{
    Fields fields(line);
    IndexRecord record;
    const auto lemma = fields.next();
    const auto pos = fields.next();
    const auto synsets = fields.number<std::size_t>();
    const auto pointers = fields.number<std::size_t>();
    if (!lemma || !pos || !synsets || !pointers)
        return std::nullopt;
    record.lemma = *lemma;
    for (std::size_t i = 0; i < *pointers; ++i)
        if (!fields.next())
            return std::nullopt;
    // sense_cnt and tagsense_cnt.
    if (!fields.number<std::size_t>() || !fields.number<std::size_t>())
        return std::nullopt;
    // Offsets read before a bad or missing one are kept; a line without a single one is refused
    // below.
    for (std::size_t i = 0; i < std::min(*synsets, MaxSenses); ++i) {
        const auto offset = fields.number<std::uint64_t>();
        if (!offset)
            break;
        record.synsetOffsets.push_back(*offset);
    }
    if (record.synsetOffsets.empty())
        return std::nullopt;
    return record;
}

std::optional<Synset> parseDataLine(std::string_view line, std::uint64_t offset)
{
    // The words are looked for before the gloss only, whatever w_cnt says.
    const std::size_t bar = line.find(" | ");
    // Without a bar, find() gives npos and substr() takes the whole line.
    Fields fields(line.substr(0, bar));
    const auto ownOffset = fields.number<std::uint64_t>();
    if (!ownOffset || *ownOffset != offset)
        return std::nullopt;
    // lex_filenum and ss_type.
    if (!fields.next() || !fields.next())
        return std::nullopt;
    const auto wordCount = fields.number<unsigned>(16);
    if (!wordCount)
        return std::nullopt;
    Synset synset;
    for (unsigned i = 0; i < *wordCount; ++i) {
        const auto word = fields.next();
        // A word with no lex_id after it is dropped, and the words before it stand: "goose 0 Ans"
        // gives goose alone.
        if (!word || !fields.next())
            break;
        synset.words.push_back(shownWord(*word));
    }
    if (synset.words.empty())
        return std::nullopt;
    if (bar != std::string_view::npos)
        synset.gloss = trimmed(line.substr(bar + 3));
    return synset;
}

} // namespace definitions
