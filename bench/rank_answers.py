#!/usr/bin/env python3
"""How often `search crosswords --sort score` puts the wanted answer first and
among the first five, for main dictionaries side by side.

The judge of which answer is wanted is a source the scores do not read: how
often a word is used in the running text of two Debian packages, the
definitions and quotations of the GCIDE dictionary (dict-gcide: 3.4 million
words, its headword lines, etymologies and the paragraphs it took from WordNet
left out) and the fortune cookies (fortunes: 0.4 million words of modern
English), each count per million words of its text, added.

Patterns: words the judge saw at least three times per million words of
GCIDE, 4 to 10 letters, drawn with a fixed seed from every frequency, half
their letters hidden at random; kept when the dictionary has at least five
matches and the judge's favourite is used at least 1.5 times as much as the
next (otherwise the judge cannot tell). The wanted answer is the judge's
favourite. Even-numbered patterns are the part the weights were tuned on,
odd-numbered ones held out. The clue answers of the ranking cases follow.

A second set of patterns, drawn with another seed, is judged by the fortunes
alone: modern English that is no dictionary's prose (GCIDE's and WordNet's
definitions are much alike, and WordNet's glosses are a source of the
scores). Its even-numbered half was looked at while the weights were chosen.

  rank_answers.py LEXORIN_DICT MAIN_DIC [MAIN_DIC...]
"""
import collections
import glob
import gzip
import os
import random
import re
import subprocess
import sys

PATTERNS = 800
SEED = 27
FORTUNES_SEED = 99
EXAMPLES = [("?R?N?E?", "ORANGES"), ("???DO?", "LONDON"), ("?E?LE?", "SELLER"),
            ("S??R?E?", "STORIES"), ("RE???", "REPLY"), ("IN?????R?", "INVENTORY")]


def words_of(text):
    return [w.upper() for w in re.findall(r"[A-Za-z]+", text)]


def gcide_counts(path="/usr/share/dictd/gcide.dict.dz"):
    counts, total, block = collections.Counter(), 0, []
    for line in gzip.open(path).read().decode("utf-8", "replace").split("\n"):
        if not line.startswith(" "):
            block = []  # a headword line, or the gap between entries
            continue
        text = line.strip()
        source = re.fullmatch(r"\[([^\]]*)\]", text)
        if not source:
            block.append(text)
            continue
        if "WordNet" not in source.group(1):
            found = words_of(re.sub(r"\[[^\]]*\]", "", " ".join(block)))
            total += len(found)
            counts.update(found)
        block = []
    return counts, total


def fortune_counts(folder="/usr/share/games/fortunes"):
    counts, total = collections.Counter(), 0
    for path in sorted(glob.glob(os.path.join(folder, "*"))):
        if "." in os.path.basename(path) or os.path.islink(path):
            continue
        with open(path, encoding="utf-8", errors="replace") as f:
            found = words_of(f.read())
        total += len(found)
        counts.update(found)
    return counts, total


def judges():
    """(use per million words, the least use of a pattern's word) by GCIDE and
    the fortunes, and by the fortunes alone."""
    (g, gn), (f, fn) = gcide_counts(), fortune_counts()
    both = {w: g[w] / gn * 1e6 + f[w] / fn * 1e6 for w in set(g) | set(f)}
    return (both, 3 / gn * 1e6), ({w: c / fn * 1e6 for w, c in f.items()}, 3 / fn * 1e6)


def scores_of(tool, main_dic):
    run = subprocess.run([tool, "search", "crosswords", "*", "--show-score", "--main", main_dic,
                          "--user", "none"], capture_output=True, text=True, check=True)
    return {e: int(s) for e, s in (line.split(";") for line in run.stdout.split())}


def make_patterns(entries, used, least, seed=SEED):
    by_length = collections.defaultdict(list)
    for e in sorted(entries):
        by_length[len(e)].append(e)

    def matches(pattern):
        r = re.compile(pattern.replace("?", "."))
        return [e for e in by_length[len(pattern)] if r.fullmatch(e)]

    pool = sorted(w for w in entries if 4 <= len(w) <= 10 and used.get(w, 0) >= least)
    rnd, out = random.Random(seed), []
    while len(out) < PATTERNS:
        word = rnd.choice(pool)
        hidden = set(rnd.sample(range(len(word)), max(1, round(len(word) / 2))))
        pattern = "".join("?" if i in hidden else c for i, c in enumerate(word))
        found = matches(pattern)
        ranked = sorted(((used.get(x, 0), x) for x in found), reverse=True)
        if len(ranked) < 5 or ranked[0][0] < 1.5 * ranked[1][0]:
            continue
        out.append((pattern, ranked[0][1], found))
    examples = [(p, w, matches(p)) for p, w in EXAMPLES]
    return out, examples


def place(scores, wanted, found):
    return sorted(found, key=lambda x: (-scores[x], x)).index(wanted)


def rates(scores, patterns):
    places = [place(scores, w, m) for _, w, m in patterns]
    return (100 * sum(p == 0 for p in places) / len(places),
            100 * sum(p < 5 for p in places) / len(places))


def main():
    if len(sys.argv) < 3:
        print(__doc__, file=sys.stderr)
        return 2
    tool, dictionaries = sys.argv[1], sys.argv[2:]
    all_scores = [scores_of(tool, d) for d in dictionaries]
    (used, least), (fortunes, fortunes_least) = judges()
    entries = all_scores[0].keys()
    patterns, examples = make_patterns(entries, used, least)
    by_fortunes, _ = make_patterns(entries, fortunes, fortunes_least, FORTUNES_SEED)
    for title, found in (("judged by GCIDE and the fortunes", patterns),
                         ("judged by the fortunes alone", by_fortunes)):
        tuned, held = found[0::2], found[1::2]
        print(f"{len(tuned)} tuned and {len(held)} held-out patterns {title}, "
              f"median {sorted(len(m) for _, _, m in found)[len(found) // 2]} matches")
        print(f"{'dictionary':<40} {'tuned 1st':>9} {'top 5':>6} {'held 1st':>9} {'top 5':>6}"
              + ("  examples" if found is patterns else ""))
        for name, scores in zip(dictionaries, all_scores):
            t1, t5 = rates(scores, tuned)
            h1, h5 = rates(scores, held)
            shown = " ".join(f"{w}:{place(scores, w, m) + 1}" for _, w, m in examples)
            print(f"{name[-40:]:<40} {t1:8.1f}% {t5:5.1f}% {h1:8.1f}% {h5:5.1f}%"
                  + (f"  {shown}" if found is patterns else ""))
    return 0


if __name__ == "__main__":
    sys.exit(main())
