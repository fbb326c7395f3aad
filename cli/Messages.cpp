/*
 * Puts together the text the program says to its user. say prints a line on stderr, and fail does
 * the same but hands back BadUsage. unknownOption and usageText print nothing; they return text
 * for the caller to print. Whatever the user typed goes through shown before it enters a message,
 * as unknownOption does, so that a long or unprintable argument can't spoil the line. The
 * functions keep no state and can be called in any order.
 */
#include "Messages.h"

#include "files/ShownText.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>

namespace cli {

// The message is passed as an argument of the format, never as the format itself, so a percent
// sign in a file name or query is printed as it stands. The line break is added here, so messages
// come without one. As the text goes out through c_str, a NUL byte inside it would end it early;
// values echoed through shown have such bytes written out.
void say(const std::string& message)
{
    // The program's own name: the construction window loads the dictionaries
    // through this code too, and its messages must not seem lexorin-dict's.
    std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, message.c_str());
}

// Saying the message and giving the status in one call lets a command end with return fail(...),
// as searchCommand does when its arguments are refused. Only the status is returned: nothing exits
// here, so a caller that drops the result goes on running.
int fail(const std::string& message)
{
    say(message);
    return BadUsage;
}

// Only builds the message. scanArguments returns it as its refusal, and the command that asked for
// the scan prints it through fail. The name comes without any =VALUE part, since the scan cuts
// that off first: --foo=3 is reported as '--foo'.
std::string unknownOption(std::string_view name)
{
    return "unknown option '" + shown(name) + "' (see lexorin-dict --help)";
}

// Works in two steps: the loop finds how many bytes of the value to keep, then shownText makes
// just those bytes printable. An empty value skips the loop and comes out empty, so the quotes
// around it in a message stand side by side.
std::string shown(std::string_view value)
{
    // Each printable character, and each byte of no such character, counts one.
    constexpr std::size_t MostCharacters = 200;
    // A byte offset, while the loop's own counter counts characters. The two part as soon as a
    // character takes more than one byte: for CAFÉ in UTF-8 four characters bring the offset to 5.
    std::size_t at = 0;
    // The offset moves by whole characters, so the cut never falls inside one. A byte that starts
    // no printable character has length 0, and the max turns that into 1; without it the offset
    // would stand still and the same byte would use up the rest of the count.
    for (std::size_t characters = 0; at < value.size() && characters < MostCharacters; ++characters)
        at += std::max<std::size_t>(1, lexorin32::printableLength(value.substr(at)));
    // Cut first, escaped second: a \xNN is never split, and a huge argument costs no more than its
    // first 200 characters. The limit thus counts characters of the value, not of the result: 200
    // unprintable bytes become 800 characters on the line.
    std::string text = lexorin32::shownText(value.substr(0, at));
    // The offset stops short of the end only when something was left out, so a value of exactly
    // 200 characters gets no mark and one of 201 does.
    if (at < value.size())
        text += "\u2026";
    return text;
}

// The view points into a string literal, which lasts as long as the program, so the caller may
// keep it without copying. The defaults and ranges named in the text are written out by hand: a
// change to those in SearchRequest, such as three words an answer or three letters a word for
// phrases, has to be made here too.
std::string_view usageText()
{
    // In a raw literal line breaks, quotes and backslashes are printed as they stand, so the
    // layout here is the layout on the terminal. A closing parenthesis directly followed by a
    // double quote would end the text. It starts on the opening line to avoid an empty first line,
    // and its last line brings its own line break.
    return R"(Usage: lexorin-dict search crosswords|anagrams|inwords QUERY [OPTION...]
       lexorin-dict search phrases LETTERS [OPTION...]
       lexorin-dict build [--language L] [--phrases LIST]... [--offensive LIST]...
                         WORDLIST... OUTPUT
       lexorin-dict define WORD... [--wordnet DIR]
       lexorin-dict grid FILE [OPTION...]
       lexorin-dict fill FILE [OPTION...]
       lexorin-dict convert IN OUT [--to FORMAT]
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
  --no-offensive    leave out offensive entries (obscene, vulgar, slurs)

build compiles word lists (WORD or WORD;SCORE lines, any case, accents folded
by the crossword rules of the language: --language L; German writes AE, OE,
UE and SS) and lists of multi-word entries (--phrases LIST) into one main
dictionary; --offensive LIST flags the entries it names as offensive.
define prints the meanings of words from WordNet (--wordnet DIR: its files,
default /usr/share/wordnet): each part of speech and every sense; a multi-word
entry may be written as the dictionary holds it (ATHOME for "at home"); the
meanings are English only.
An argument -- ends the options: what follows is a query, a file or a word.

grid and fill read a grid (FILE, or - for standard input): rows of equal
length, # a block, . or ? an empty square, a letter a given one; or a
crossword file: ipuz, .puz or .xd. For example, with 1A C?? and 1D C??
crossing at the C:
    C..
    .#.
    ...
grid prints each slot, across then down: NAME PATTERN COUNT CANDIDATES, tab
separated, the candidates those consistent with every crossing, best score
first (--limit N of them, default 20, 0 for all). fill prints the grid with
every square filled, no entry twice, in the input's format.
  --min-score N, --no-names, --no-multiword, --main, --user, --language L
                    as for search
  --allow-offensive  take offensive entries too (left out unless asked for)
  --seed N          fill: the seed of its restarts (default 0); the same seed
                    gives the same fill when the fill ends within its time
  --timeout S       fill: stop after S seconds (default 60) with the best fill
                    found by then, or none (exit 4)
  --jobs N          fill: at most N threads (default: one per processor this
                    process may run on)
  --output text|ipuz  fill: the format written (default: the input's)

convert reads a crossword file of any of the four formats (IN, or - for
standard input) and writes it to OUT in the format of OUT's extension: .ipuz,
.puz, .xd, anything else the grid text (- for standard output).
  --to text|ipuz|puz|xd  the format written, whatever OUT's name
What the format written cannot hold (the grid text keeps the grid alone) is
said on stderr; a file that cannot be written keeps its old content.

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
--no-offensive, --show-score and --limit work for solve, hidden and sounds as
for search.

Exit status: 0 success (search: also when nothing is found); 1 nothing found
where a command reports that (define: no word known; grid, fill: the grid has
no fill); 2 bad arguments, a malformed query or input, an unreadable file, an
unknown or uninstalled language; 3 the output could not be written; 4 a command
gave up when its time ran out. A reader that goes away (| head) ends the output
quietly, with 0. solve exits with 1 when there is no answer and 4 when its time
or memory ran out first (the answers found so far printed); sounds with 1 for
a word it has no pronunciation of.
)";
}

} // namespace cli
