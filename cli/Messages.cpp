#include "Messages.h"

#include <cstdio>

namespace cli {

int fail(const std::string& message)
{
    std::fprintf(stderr, "lexorin-dict: %s\n", message.c_str());
    return BadUsage;
}

std::string_view usageText()
{
    return R"(Usage: lexorin-dict search crosswords|anagrams|inwords QUERY [OPTION...]
       lexorin-dict search phrases LETTERS [OPTION...]
       lexorin-dict build [--phrases LIST]... WORDLIST... OUTPUT
       lexorin-dict define WORD... [--wordnet DIR]
       lexorin-dict --help | --version

Searches the main and the user dictionary; prints the words found, one a line,
in ascending order. Queries are case-insensitive; accented letters count as
their base letters (CAFÉ is CAFE, Æ is AE).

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
  --main FILE       the main dictionary (default: the installed one)
  --user FILE       the user dictionary (default: $XDG_DATA_HOME/lexorin/User.dic)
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

build compiles word lists (WORD or WORD;SCORE lines, any case, accents folded)
and lists of multi-word entries into one main dictionary.
define prints the meanings of words from WordNet (--wordnet DIR: its files,
default /usr/share/wordnet): each part of speech and every sense.
Exit status: 0 success (also when nothing is found), 1 output error,
2 bad arguments, a malformed query or an unreadable file.
define: 0 when a word was found, 1 when none was, 2 without WordNet.
)";
}

} // namespace cli
