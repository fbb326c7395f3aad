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
       lexorin-dict build [--language L] WORDLIST... OUTPUT
       lexorin-dict define WORD... [--wordnet DIR]
       lexorin-dict --help | --version

--language L may also stand before the command, for the whole run.

Searches the main and the user dictionary; prints the words found, one a line,
in ascending order. Queries are case-insensitive.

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
  --limit N         phrases: stop after N answers

build compiles word lists into one main dictionary, folding accents by the
crossword rules of the language (--language L; German writes AE, OE, UE, SS).
define prints the meanings of words from WordNet (--wordnet DIR: its files,
default /usr/share/wordnet): each part of speech and every sense; English only.
Exit status: 0 success (also when nothing is found), 1 output error,
2 bad arguments, a malformed query or an unreadable file.
define: 0 when a word was found, 1 when none was, 2 without WordNet.
)";
}

} // namespace cli
