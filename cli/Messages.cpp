#include "Messages.h"

#include <cstdio>

namespace cli {

void say(const std::string& message)
{
    std::fprintf(stderr, "lexorin-dict: %s\n", message.c_str());
}

int fail(const std::string& message)
{
    say(message);
    return BadUsage;
}

std::string unknownOption(std::string_view name)
{
    return "unknown option '" + shown(name) + "' (see lexorin-dict --help)";
}

namespace {

// The length of the printable UTF-8 character `text` starts with; 0 when it
// starts with a control, a byte of no valid sequence, or a character that
// changes how a terminal shows the rest of the line.
std::size_t printableLength(std::string_view text)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80)
        return lead >= 0x20 && lead != 0x7f ? 1 : 0;
    const std::size_t length = lead >= 0xc2 && lead <= 0xdf   ? 2
                               : lead >= 0xe0 && lead <= 0xef ? 3
                               : lead >= 0xf0 && lead <= 0xf4 ? 4
                                                              : 0;
    if (length == 0 || text.size() < length)
        return 0;
    char32_t c = lead & (0x7f >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xc0) != 0x80)
            return 0;
        c = c << 6 | (byte(i) & 0x3f);
    }
    const bool overlong = (length == 3 && c < 0x800) || (length == 4 && c < 0x10000);
    const bool control = c < 0xa0;                                   // C1 controls
    const bool surrogate = c >= 0xd800 && c <= 0xdfff;               // no character
    const bool layout = (c >= 0x2028 && c <= 0x202e) ||              // line breaks, embeddings
                        (c >= 0x2066 && c <= 0x2069) || c == 0xfeff; // isolates, BOM
    if (overlong || control || surrogate || layout || c > 0x10ffff)
        return 0;
    return length;
}

} // namespace

std::string shown(std::string_view value)
{
    constexpr std::size_t MostCharacters = 200;
    std::string text;
    std::size_t characters = 0;
    for (std::size_t at = 0; at < value.size(); ++characters) {
        if (characters == MostCharacters) {
            text += "\u2026";
            break;
        }
        const std::size_t length = printableLength(value.substr(at));
        if (length > 0) {
            text.append(value.substr(at, length));
            at += length;
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X",
                          static_cast<unsigned char>(value[at]));
            text += escaped;
            ++at;
        }
    }
    return text;
}

std::string_view usageText()
{
    return R"(Usage: lexorin-dict search crosswords|anagrams|inwords QUERY [OPTION...]
       lexorin-dict search phrases LETTERS [OPTION...]
       lexorin-dict build [--language L] [--phrases LIST]... WORDLIST... OUTPUT
       lexorin-dict define WORD... [--wordnet DIR]
       lexorin-dict grid FILE [OPTION...]
       lexorin-dict fill FILE [OPTION...]
       lexorin-dict solve EQUATIONS [OPTION...]
       lexorin-dict hidden PHRASE [OPTION...]
       lexorin-dict sounds WORD [OPTION...]
       lexorin-dict --help | --version

--language L may also stand before the command, for the whole run.

Searches the main and the user dictionary; prints the words found, one a line,
in ascending order. Queries are case-insensitive; accented letters count as
their base letters (CAFÉ is CAFE, Æ is AE; in German Ä is AE).

  crosswords EXPR   the words EXPR describes: a letter stands for itself, ? or .
                    for any one letter, * for any run of letters, @ for a vowel,
                    # for any other letter, [ABC] or [A-F] for one of the set,
                    [^ABC] or [!ABC] for one letter not in it
  anagrams LETTERS  the words of exactly these letters; ? or . is a blank for
                    any one letter; a * allows any further letters
  inwords LETTERS   the words spelled from some of these letters; ? or . is a
                    blank for any one letter
  phrases LETTERS   anagrams of one or more words; non-letters are ignored

Options:
  --language L      the dictionaries of language L: en (the default), fr, de,
                    it, es, pt or nl; LEXORIN_LANGUAGE gives the default
  --main FILE       the main dictionary (default: the language's installed one)
  --user FILE       the user dictionary (default: $XDG_DATA_HOME/lexorin/User.dic,
                    for a language other than English in its folder L/)
  --min-length N    only words of at least N letters (phrases: default 3)
  --max-length N    only words of at most N letters
  --pattern EXPR    anagrams, inwords: only the words that also match EXPR
  --max-words N     phrases: at most N words an answer (default 3)
  --contain WORD    phrases: only the answers holding WORD
  --limit N         only the first N entries of the order chosen
                    (phrases: the N best answers)
  --sort alpha|score  alphabetical (words: the default) or best score first
                    (phrases: the default, ranked by their weakest word)
  --min-score N     only entries scoring at least N (0 to 100, 100 the most
                    common); phrases: every word of the answer
  --show-score      print each entry as ENTRY;SCORE
  --no-names        leave out names (words only ever spelled with a capital)
  --no-multiword    leave out multi-word entries (ATHOME)

build compiles word lists (WORD or WORD;SCORE lines, any case, accents folded
by the crossword rules of the language: --language L; German writes AE, OE,
UE and SS) and lists of multi-word entries into one main dictionary.
define prints the meanings of words from WordNet (--wordnet DIR: its files,
default /usr/share/wordnet): each part of speech and every sense; a multi-word
entry may be written as the dictionary holds it (ATHOME for "at home"); the
meanings are English only.
An argument -- ends the options: what follows is a query, a file or a word.

grid and fill read a grid (FILE, or - for standard input): rows of equal
length, # a block, . or ? an empty square, a letter a given one; or an ipuz
file. For example, with 1A C?? and 1D C?? crossing at the C:
    C..
    .#.
    ...
grid prints each slot, across then down: NAME PATTERN COUNT CANDIDATES, tab
separated, the candidates those consistent with every crossing, best score
first (--limit N of them, default 20, 0 for all). fill prints the grid with
every square filled, no entry twice, in the input's format.
  --min-score N, --no-names, --no-multiword, --main, --user, --language L
                    as for search
  --seed N          fill: the seed of its restarts (default 0); the same seed
                    gives the same fill
  --timeout S       fill: give up after S seconds (default 60)
  --output text|ipuz  fill: the format written (default: the input's)

solve prints the entries that its patterns spell together, one answer a line,
the patterns' entries in their order; equations are separated by ; and each
is a pattern or a constraint. In a pattern a small letter stands for itself,
. * @ # and [sets] as in crosswords, a capital A-Z for a variable (a run of
one or more letters, the same run wherever it stands), ~A for A's run
reversed, /abc for any arrangement of a, b and c (. a blank letter in it).
Constraints: |A|=5, |A|>=2, |A|<=4 (lengths), |AB|=7 (lengths together),
!=AB (the variables differ), A=(PATTERN) (A's run fits a pattern without
variables). Answers come best first, ranked by their weakest entry's score.
  --limit N         solve: the N best answers (default 100, 0 for all)
  --show-vars       solve: print the variables after the entries (A=IN B=TO)
  --timeout S       solve: stop after S seconds (default 30) with the answers
                    found so far
hidden prints the entries hidden in a phrase's letters, across its blanks and
punctuation, best score first; a whole word of the phrase is left out.
  --min-length N    hidden: entries of at least N letters (default 4)
  --reversed        hidden: also those read backwards, as WORD (reversed)
sounds prints the entries pronounced as WORD, from the CMU pronouncing
dictionary (English only), best score first.
  --rhymes          sounds: those that rhyme with WORD instead
  --pronunciations FILE  sounds: the pronunciations to read (default: the
                    installed Sounds.Dic)
--main, --user, --language, --min-score, --no-names, --no-multiword,
--show-score and --limit work for solve, hidden and sounds as for search.

Exit status: 0 success (search: also when nothing is found); 1 nothing found
where a command reports that (define: no word known; grid, fill: the grid
has no fill; solve: no answer; sounds: no pronunciation of WORD); 2 bad
arguments, a malformed query or input, an unreadable file, an unknown or
uninstalled language; 3 the output could not be written; 4 a command gave up
when its time (or solve's memory) ran out. A reader that goes away (| head)
ends the output quietly, with 0.
)";
}

} // namespace cli
