#!/usr/bin/env python3
"""The answers a solver wants among the first five of `search --sort score`
on the shipped main dictionary (clue answers and patterns of their letters),
and spellings that must stay rare.

  ranking_cases.py LEXORIN_DICT MAIN_DIC
"""
import subprocess
import sys

CASES = [
    ("?R?N?E?", "ORANGES"),    # a plural takes its lemma's standing
    ("???DO?", "LONDON"),      # a name ranked by its use, not a flat score
    ("?E?LE?", "SELLER"),
    ("S??R?E?", "STORIES"),
    ("RE???", "REPLY"),
    ("IN?????R?", "INVENTORY"),
]

# Spellings no lemma lends its standing to: a verb takes -es only after s, x,
# z, ch, sh or o, so these stay rare (below 40) rather than borrow from GIVE,
# KNOW, CUT and DEVELOP.
RARE = ["GIVEES", "KNOWES", "CUTES", "DEVELOPES"]


def main():
    tool, main_dic = sys.argv[1:3]
    failed = 0
    for pattern, wanted in CASES:
        run = subprocess.run([tool, "search", "crosswords", pattern, "--sort", "score", "--limit", "5",
                              "--main", main_dic, "--user", "none"],
                             capture_output=True, text=True, check=True)
        first = run.stdout.split()
        if wanted not in first:
            print(f"{pattern}: {wanted} not among the first five: {' '.join(first)}", file=sys.stderr)
            failed += 1
    for word in RARE:
        run = subprocess.run([tool, "search", "crosswords", word, "--show-score",
                              "--main", main_dic, "--user", "none"],
                             capture_output=True, text=True, check=True)
        shown = run.stdout.split()
        if len(shown) != 1 or int(shown[0].split(";")[1]) >= 40:
            print(f"{word}: not one rare entry: {' '.join(shown)}", file=sys.stderr)
            failed += 1
    print(f"{len(CASES) + len(RARE) - failed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
