// The two kinds of lines of the WordNet database that the reader uses (WordNet
// 3.0, wndb(5WN)); fields are separated by one blank, numbers are decimal
// unless said otherwise.
//
// An index line (index.noun, index.verb, index.adj, index.adv), one per lemma:
//   lemma pos synset_cnt p_cnt [ptr_symbol...] sense_cnt tagsense_cnt
//   synset_offset [synset_offset...]
// with p_cnt pointer symbols and synset_cnt offsets, most frequent sense first.
//
// A data line (data.noun, ...), one per synset, found at its byte offset:
//   synset_offset lex_filenum ss_type w_cnt word lex_id [word lex_id...]
//   p_cnt [ptr...] [frames...] | gloss
// with w_cnt in two hexadecimal digits; an adjective's word may end in a
// syntactic marker "(a)", "(p)" or "(ip)". Lemmas and words write blanks as '_';
// lemmas are in lower case, words keep their capitals ("Anser").
//
// Parsing trusts nothing: a broken line gives no record, or a record with what
// could be read.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace definitions {

// More senses than any lemma of WordNet has; a longer index line is broken.
inline constexpr std::size_t MaxSenses = 256;

struct IndexRecord
{
    std::string lemma;
    std::vector<std::uint64_t> synsetOffsets;
};

struct Synset
{
    // As they are to be shown: blanks for '_', without syntactic markers.
    std::vector<std::string> words;
    // Definition and examples, as WordNet writes them; empty when the line has none.
    std::string gloss;
};

std::optional<IndexRecord> parseIndexLine(std::string_view line);
// `offset` is where the line was read: a line that does not start with it is
// not the synset asked for.
std::optional<Synset> parseDataLine(std::string_view line, std::uint64_t offset);

} // namespace definitions
