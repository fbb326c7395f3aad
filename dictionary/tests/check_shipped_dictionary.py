#!/usr/bin/env python3
"""Checks the shipped main dictionary entry for entry against its sources.

Worked out here from the Debian lists themselves, independently of the build:
every entry, its score and whether it is a name or a multi-word entry, then
compared with what `lexorin-dict search crosswords '*'` prints for the file.

  check_shipped_dictionary.py LEXORIN_DICT MAIN_DIC WORDLIST... \
      --scowl DIR --wordnet DIR
"""
import argparse
import os
import subprocess
import sys
import unicodedata

MAX_LETTERS = 32
UNKNOWN_SCORE = 5
PHRASE_SCORE = 50
TWO_LETTERS = {"Æ": "AE", "æ": "AE", "Œ": "OE", "œ": "OE", "ß": "SS"}


def fold_letter(ch):
    """The capitals a character stands for, or None."""
    if "a" <= ch <= "z" or "A" <= ch <= "Z":
        return ch.upper()
    if ch in TWO_LETTERS:
        return TWO_LETTERS[ch]
    if "\u00c0" <= ch <= "\u024f":
        parts = unicodedata.normalize("NFD", ch)
        base, marks = parts[0], parts[1:]
        if marks and all(unicodedata.combining(m) for m in marks) and base.isascii() and base.isalpha():
            return base.upper()
    return None


def fold(text):
    out = []
    for ch in text:
        letters = fold_letter(ch)
        if letters is None:
            return None
        out.append(letters)
    return "".join(out)


def read_lines(path):
    with open(path, "rb") as f:
        data = f.read()
    try:
        text = data.decode("utf-8")
    except UnicodeDecodeError:
        text = data.decode("latin-1")
    return [line.rstrip("\r") for line in text.split("\n") if line.rstrip("\r")]


def list_words(paths):
    """Entry -> is a name (every line spelling it begins with a capital)."""
    names = {}
    for path in paths:
        for line in read_lines(path):
            word = fold(line)
            if word is None or not 1 <= len(word) <= MAX_LETTERS:
                continue
            if len(word) == 1 and word not in "AIO":
                continue
            capital = line[0].isupper()
            names[word] = names.get(word, True) and capital
    return names


def scowl_sizes(directory):
    sizes = {}
    for name in sorted(os.listdir(directory)):
        if name.startswith("special-"):
            continue
        size = int(name.rsplit(".", 1)[1])
        for line in read_lines(os.path.join(directory, name)):
            if "'" in line:
                continue
            word = fold(line)
            if word is not None and size < sizes.get(word, 1000):
                sizes[word] = size
    return sizes


def wordnet_phrases(directory):
    phrases = set()
    for pos in ("noun", "verb", "adj", "adv"):
        with open(os.path.join(directory, "index." + pos), encoding="latin-1") as f:
            for line in f:
                if line.startswith(" "):
                    continue  # the licence at the head of the file
                fields = line.split()
                lemma, pointers = fields[0], int(fields[3])
                tagged = int(fields[5 + pointers])
                if "_" not in lemma or tagged == 0:
                    continue
                for gap in "_-'.":
                    lemma = lemma.replace(gap, "")
                entry = fold(lemma)
                if entry is not None and 2 <= len(entry) <= MAX_LETTERS:
                    phrases.add(entry)
    return phrases


def expected_lines(words, sizes, phrases):
    entries = {w: 100 - sizes[w] if w in sizes else UNKNOWN_SCORE for w in words}
    for p in phrases - entries.keys():
        entries[p] = PHRASE_SCORE
    return entries


def dump(tool, main_dic, *options):
    run = subprocess.run([tool, "search", "crosswords", "*", "--main", main_dic,
                          "--user", os.devnull, "--show-score", *options],
                         capture_output=True, text=True, check=True)
    return run.stdout.splitlines()


def compare(what, got, want):
    if got == want:
        return True
    got_set, want_set = set(got), set(want)
    print(f"{what}: {len(got)} lines, {len(want)} expected", file=sys.stderr)
    for line in sorted(got_set - want_set)[:10]:
        print(f"  unexpected {line}", file=sys.stderr)
    for line in sorted(want_set - got_set)[:10]:
        print(f"  missing {line}", file=sys.stderr)
    return False


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("tool")
    parser.add_argument("main_dic")
    parser.add_argument("wordlists", nargs="+")
    parser.add_argument("--scowl", required=True)
    parser.add_argument("--wordnet", required=True)
    args = parser.parse_args()

    names = list_words(args.wordlists)
    sizes = scowl_sizes(args.scowl)
    phrases = wordnet_phrases(args.wordnet)
    entries = expected_lines(names.keys(), sizes, phrases)

    def lines(keep):
        return [f"{e};{s}" for e, s in sorted(entries.items()) if keep(e)]

    ok = compare("every entry", dump(args.tool, args.main_dic), lines(lambda e: True))
    ok &= compare("no names", dump(args.tool, args.main_dic, "--no-names"),
                  lines(lambda e: not names.get(e, False)))
    ok &= compare("no multi-word entries", dump(args.tool, args.main_dic, "--no-multiword"),
                  lines(lambda e: e in names))
    rare = sum(1 for w in names if w not in sizes)
    print(f"{len(entries)} entries: {len(names)} words, {sum(names.values())} names, "
          f"{len(entries) - len(names)} multi-word, {rare} in no SCOWL list")
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
