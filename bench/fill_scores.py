#!/usr/bin/env python3
"""The quality of a fill: the mean score of its entries and the fraction of
rare ones (score below 40), leaving out the slots the grid gave whole.

    bench/fill_scores.py GRID FILLED SCORES [--offensive WORDS] [--lowest N]

GRID and FILLED are grids in lexorin-dict's text format, SCORES the lines
`WORD;SCORE` that `lexorin-dict search crosswords '*' --show-score` prints.
Prints: entries, mean score, rare fraction and, with --offensive (a file of
words, one a line), how many entries are among those words. With --lowest,
a second line: the N lowest-scored entries as WORD:SCORE, lowest first.
"""
import argparse


def entries(rows):
    height, width = len(rows), len(rows[0])
    found = []
    for r in range(height):
        for c in range(width):
            for dr, dc in ((0, 1), (1, 0)):
                def open_at(rr, cc):
                    return 0 <= rr < height and 0 <= cc < width and rows[rr][cc] != "#"
                if open_at(r, c) and not open_at(r - dr, c - dc) and open_at(r + dr, c + dc):
                    word, rr, cc = "", r, c
                    while open_at(rr, cc):
                        word += rows[rr][cc]
                        rr, cc = rr + dr, cc + dc
                    found.append(word)
    return found


def read_rows(name):
    with open(name) as f:
        return [line.strip() for line in f if line.strip()]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("grid")
    parser.add_argument("filled")
    parser.add_argument("scores")
    parser.add_argument("--offensive")
    parser.add_argument("--lowest", type=int, default=0)
    args = parser.parse_args()
    given, filled = entries(read_rows(args.grid)), entries(read_rows(args.filled))
    scores = {}
    with open(args.scores) as f:
        for line in f:
            word, _, score = line.strip().partition(";")
            scores[word] = int(score)
    chosen = [w for g, w in zip(given, filled) if not g.isalpha()]
    values = [scores.get(w, 0) for w in chosen]
    mean = sum(values) / len(values) if values else 0
    rare = sum(1 for v in values if v < 40) / len(values) if values else 0
    line = f"{len(values)} {mean:.1f} {rare:.2f}"
    if args.offensive:
        with open(args.offensive) as f:
            offensive = {w.strip() for w in f if w.strip()}
        line += f" {sum(1 for w in chosen if w in offensive)}"
    print(line)
    if args.lowest:
        lowest = sorted(zip(values, chosen))[: args.lowest]
        print(" ".join(f"{w}:{v}" for v, w in lowest))


if __name__ == "__main__":
    main()
