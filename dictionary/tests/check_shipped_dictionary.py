#!/usr/bin/env python3
"""Checks the shipped main dictionary entry for entry against its sources.

Worked out here from the Debian lists themselves, independently of the build:
every entry, its score (the sources and weights of score-weights.txt) and
whether it is a name, a multi-word entry or offensive, then compared with what
`lexorin-dict search crosswords '*'` prints for the file.

  check_shipped_dictionary.py LEXORIN_DICT MAIN_DIC WORDLIST... --scowl DIR \
      --wordnet DIR --poslex FILE --cmudict FILE --weights FILE --offensive FILE
"""
import argparse
import math
import os
import re
import subprocess
import sys
import unicodedata

MAX_LETTERS = 32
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


def scowl_lists(directory):
    """Entry -> smallest size of a list spelling it; the entries of proper-name lists."""
    sizes, proper = {}, set()
    for name in sorted(os.listdir(directory)):
        if name.startswith("special-"):
            continue
        size = int(name.rsplit(".", 1)[1])
        for line in read_lines(os.path.join(directory, name)):
            if "'" in line:
                continue
            word = fold(line)
            if not word:
                continue
            if size < sizes.get(word, 1000):
                sizes[word] = size
            if "-proper-names." in name:
                proper.add(word)
    return sizes, proper


def lemma_entry(lemma):
    """A WordNet lemma as an entry: its separators left out, folded."""
    entry = fold(re.sub(r"[-_'. ]", "", lemma))
    return entry or None


PARTS = (("noun", "n"), ("verb", "v"), ("adj", "a"), ("adv", "r"))
OFFENSIVE_DOMAINS = {"07124340", "06718862", "06717170"}  # vulgarism, ethnic slur, disparagement
OFFENSIVE_GLOSS = re.compile(
    r"\((?:vulgar|obscene|offensive|ethnic slur|disparaging|derogatory)\b[^)]*\)"
    r"|\b(?:vulgar|obscene|offensive|ethnic slur|disparaging|derogatory) (?:term|terms|slang|name)\b",
    re.IGNORECASE | re.ASCII)


class WordNet:
    def __init__(self, directory):
        marks, self.instances, self.gloss_words = {}, set(), {}
        for part, _ in PARTS:
            with open(os.path.join(directory, "data." + part), encoding="latin-1") as f:
                for line in f:
                    if line.startswith(" "):
                        continue
                    head, bar, gloss = line.partition(" | ")
                    fields = head.split()
                    count = int(fields[3], 16)
                    words = [fields[4 + 2 * i] for i in range(count)]
                    at = 4 + 2 * count
                    pointers = [fields[at + 1 + 4 * j: at + 5 + 4 * j] for j in range(int(fields[at]))]
                    every = bool(bar) and bool(OFFENSIVE_GLOSS.search(gloss))
                    for word in re.findall(r"[A-Za-z]+", gloss):
                        word = word.upper()
                        self.gloss_words[word] = self.gloss_words.get(word, 0) + 1
                    marked = set()
                    for symbol, target, _, ends in pointers:
                        if symbol == ";u" and target in OFFENSIVE_DOMAINS:
                            source = int(ends[:2], 16)
                            if source == 0:
                                every = True
                            elif source <= count:
                                marked.add(words[source - 1].split("(")[0].lower())
                    if any(p[0] == "@i" for p in pointers):
                        for w in words:
                            e = lemma_entry(w.split("(")[0])
                            if e:
                                self.instances.add(e)
                    marks[(part, fields[0])] = (every, marked)
        self.lemmas = {t: set() for _, t in PARTS}
        self.phrases = set()
        all_marked = {}
        for part, t in PARTS:
            with open(os.path.join(directory, "index." + part), encoding="latin-1") as f:
                for line in f:
                    if line.startswith(" "):
                        continue  # the licence at the head of the file
                    fields = line.split()
                    lemma, synsets, pointers = fields[0], int(fields[2]), int(fields[3])
                    tagged = int(fields[5 + pointers])
                    entry = lemma_entry(lemma)
                    if entry is None:
                        continue
                    self.lemmas[t].add(entry)
                    if "_" in lemma and tagged > 0 and 2 <= len(entry) <= MAX_LETTERS:
                        self.phrases.add(entry)
                    offsets = fields[6 + pointers: 6 + pointers + synsets]
                    senses = [marks.get((part, o), (False, set())) for o in offsets]
                    here = all(every or lemma in marked for every, marked in senses)
                    all_marked[entry] = all_marked.get(entry, True) and here
        self.offensive = {e for e, m in all_marked.items() if m}
        self.exceptions = {}
        for part, t in PARTS[:2]:
            with open(os.path.join(directory, part + ".exc"), encoding="latin-1") as f:
                for line in f:
                    inflected, *bases = line.split()
                    e = lemma_entry(inflected)
                    if e:
                        self.exceptions.setdefault((e, t), []).extend(
                            b for b in map(lemma_entry, bases) if b)
        self.tagged, self.tagged_as = {}, {}
        kinds = {"1": "n", "2": "v", "3": "a", "4": "r", "5": "a"}
        with open(os.path.join(directory, "cntlist.rev"), encoding="latin-1") as f:
            for line in f:
                key, _, count = line.split()
                lemma, rest = key.split("%", 1)
                e = lemma_entry(lemma)
                if e:
                    self.tagged[e] = self.tagged.get(e, 0) + int(count)
                    k = (e, kinds[rest[0]])
                    self.tagged_as[k] = self.tagged_as.get(k, 0) + int(count)

    RULES = {"n": [("S", ""), ("SES", "S"), ("XES", "X"), ("ZES", "Z"), ("CHES", "CH"),
                   ("SHES", "SH"), ("MEN", "MAN"), ("IES", "Y")],
             "v": [("S", ""), ("IES", "Y"), ("ES", "E"), ("ES", ""), ("ED", "E"), ("ED", ""),
                   ("ING", "E"), ("ING", "")]}
    # Only these stems take -es (GOES, FIXES); else BEES would be a form of BE.
    ES_STEMS = ("S", "X", "Z", "CH", "SH", "O")

    def lemmas_of(self, word):
        """(lemma, times that part's senses of it were tagged) by WordNet's morphology."""
        found = set()
        for t, rules in self.RULES.items():
            found.update((b, t) for b in self.exceptions.get((word, t), ()) if b != word)
            for ending, replacement in rules:
                if len(word) > len(ending) and word.endswith(ending):
                    stem = word[:-len(ending)]
                    if (t, ending, replacement) == ("v", "ES", "") and \
                            not stem.endswith(self.ES_STEMS):
                        continue
                    lemma = stem + replacement
                    if lemma != word and lemma in self.lemmas[t]:
                        found.add((lemma, t))
        return [(l, self.tagged_as.get((l, t), 0)) for l, t in found]


def festival_lexicons(poslex, cmudict):
    """WSJ counts in units of each tag's rarest word, and the words CMU pronounces."""
    rows, rarest = [], {}
    with open(poslex, encoding="latin-1") as f:
        for line in f:
            m = re.match(r'\("([^"]*)" \(\((.*)', line)
            if not m:
                continue
            tags = [(t, float(p)) for t, p in re.findall(r"\((\S+) (-?[0-9.]+)\)", "(" + m.group(2))]
            rows.append((fold(m.group(1)), tags))
            for t, p in tags:
                rarest[t] = min(rarest.get(t, 0.0), p)
    wsj = {}
    for entry, tags in rows:
        if entry:
            wsj[entry] = wsj.get(entry, 0.0) + sum(math.exp(p - rarest[t]) for t, p in tags)
    cmu = set()
    with open(cmudict, encoding="latin-1") as f:
        for line in f:
            m = re.match(r'\("([^"]*)"', line)
            if m and fold(m.group(1)):
                cmu.add(fold(m.group(1)))
    return wsj, cmu


def read_weights(path):
    weights = {}
    with open(path) as f:
        for line in f:
            fields = line.split("#")[0].split()
            if not fields:
                continue
            if fields[0] == "scale":
                weights["scale"] = [tuple(float(x) for x in point.split(":")) for point in fields[1:]]
            else:
                weights[fields[0]] = float(fields[1])
    return weights


def scaled(raw, scale):
    if raw < scale[0][0]:
        return 0
    for (x0, y0), (x1, y1) in zip(scale, scale[1:]):
        if raw <= x1:
            return int(max(0.0, min(100.0, math.floor(y0 + (raw - x0) * (y1 - y0) / (x1 - x0) + 0.5))))
    return 100


def expected_entries(names, sizes, wordnet, wsj, cmu, w):
    """Entry -> score, for the words of the lists and the phrases that are no word."""
    def plain(e):
        return e in names and not names[e]

    def raw(e):
        is_phrase, is_name = e not in names, names.get(e, False)
        standing = w["phrase-base"] if is_phrase else (100.0 - sizes[e] if e in sizes else w["unknown-base"])
        count, tagged = wsj.get(e, 0.0), float(wordnet.tagged.get(e, 0))
        gloss = float(wordnet.gloss_words.get(e, 0))
        if not is_phrase and not is_name:
            own = standing
            for lemma, times in wordnet.lemmas_of(e):
                if times < w["inflection-tagged"] or not plain(lemma):
                    continue
                if lemma in sizes:
                    standing = max(standing, min(own + w["inflection-lift"],
                                                 100.0 - sizes[lemma] - w["inflection-step"]))
                count = max(count, wsj.get(lemma, 0.0) * w["lemma-share"])
                tagged = max(tagged, times * w["lemma-share"])
                gloss = max(gloss, wordnet.gloss_words.get(lemma, 0) * w["lemma-share"])
        v = standing + w["wsj"] * math.log2(1 + count) + w["tagged"] * math.log2(1 + tagged)
        v += w["gloss"] * math.log2(1 + gloss)
        v += w["cmu"] if e in cmu else 0.0
        if is_name:
            v += w["name-wsj"] * math.log2(1 + count) + (w["name-instance"] if e in wordnet.instances else 0.0)
        return v

    entries = {e: scaled(raw(e), w["scale"]) for e in names}
    for p in wordnet.phrases - entries.keys():
        entries[p] = scaled(raw(p), w["scale"])
    return entries


def offensive_entries(entries, names, proper, wordnet, short_list):
    marked = set(short_list) | wordnet.offensive
    # A word's senses as an inflection count too (SCREWING is also SCREW's).
    flagged = set(short_list) | {e for e in wordnet.offensive if e not in proper and
                                 all(l in marked for l, _ in wordnet.lemmas_of(e))}
    own_lemma = set().union(*wordnet.lemmas.values())
    result = set()
    for e in entries:
        if e in flagged or (e in names and e not in own_lemma and
                            any(l in flagged for l, _ in wordnet.lemmas_of(e))):
            result.add(e)
    return result


# Words whose flag follows plainly from WordNet and the short list: every sense
# marked (NIGGER, ASSHOLE), an inflection of a marked lemma (KIKES) or of a
# listed word (FUCKED), a listed inflection of a word WordNet does not know
# (TRANNIES); a vulgar noun that is also a form of a plain verb (SCREWING), a
# word with one plain sense (BITCH), a listed word's look-alike (SPICY).
KNOWN_OFFENSIVE = [("NIGGER", True), ("ASSHOLE", True), ("KIKES", True), ("FUCKED", True),
                   ("TRANNIES", True), ("SCREWING", False), ("BITCH", False), ("SPICY", False)]


def read_short_list(path):
    with open(path, encoding="utf-8") as f:
        return {lemma_entry(line.strip()) for line in f
                if line.strip() and not line.startswith("#") and lemma_entry(line.strip())}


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
    for option in ("--scowl", "--wordnet", "--poslex", "--cmudict", "--weights", "--offensive"):
        parser.add_argument(option, required=True)
    args = parser.parse_args()

    names = list_words(args.wordlists)
    sizes, proper = scowl_lists(args.scowl)
    wordnet = WordNet(args.wordnet)
    wsj, cmu = festival_lexicons(args.poslex, args.cmudict)
    entries = expected_entries(names, sizes, wordnet, wsj, cmu, read_weights(args.weights))
    offensive = offensive_entries(entries, names, proper, wordnet, read_short_list(args.offensive))

    def lines(keep):
        return [f"{e};{s}" for e, s in sorted(entries.items()) if keep(e)]

    ok = compare("every entry", dump(args.tool, args.main_dic), lines(lambda e: True))
    ok &= compare("no names", dump(args.tool, args.main_dic, "--no-names"),
                  lines(lambda e: not names.get(e, False)))
    ok &= compare("no multi-word entries", dump(args.tool, args.main_dic, "--no-multiword"),
                  lines(lambda e: e in names))
    ok &= compare("no offensive entries", dump(args.tool, args.main_dic, "--no-offensive"),
                  lines(lambda e: e not in offensive))
    # The reading above against what Debian 12's data plainly says of a few
    # words, in case both readings share a fault.
    for word, want in KNOWN_OFFENSIVE:
        if (word in offensive) != want:
            print(f"{word}: expected {'' if want else 'not '}offensive", file=sys.stderr)
            ok = False
    rare = sum(1 for w in names if w not in sizes)
    print(f"{len(entries)} entries: {len(names)} words, {sum(names.values())} names, "
          f"{len(entries) - len(names)} multi-word, {len(offensive)} offensive, "
          f"{rare} in no SCOWL list")
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
