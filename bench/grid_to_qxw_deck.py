#!/usr/bin/env python3
"""Writes a grid in lexorin-dict's text format as a deck for `qxw -b`.

Each square gets a name of its own; each slot, across ones then down ones,
is a line of its squares' names, with `=PATTERN` when some letters are given
(`?` for an empty square). `.UNIQUE 1` asks for no entry twice, as `fill`
does.

    bench/grid_to_qxw_deck.py GRID > DECK
"""
import sys


def slots(rows):
    height, width = len(rows), len(rows[0])

    def open_at(r, c):
        return 0 <= r < height and 0 <= c < width and rows[r][c] != "#"

    across, down = [], []
    for r in range(height):
        for c in range(width):
            for dr, dc, found in ((0, 1, across), (1, 0, down)):
                if open_at(r, c) and not open_at(r - dr, c - dc) and open_at(r + dr, c + dc):
                    run, rr, cc = [], r, c
                    while open_at(rr, cc):
                        run.append((rr, cc))
                        rr, cc = rr + dr, cc + dc
                    found.append(run)
    return across + down


def main():
    with open(sys.argv[1]) as grid:
        rows = [line.strip() for line in grid if line.strip()]
    width = len(rows[0])
    print(".UNIQUE 1")
    for run in slots(rows):
        names = " ".join(str(r * width + c) for r, c in run)
        letters = "".join(rows[r][c].upper() for r, c in run).replace(".", "?")
        print(names + (" =" + letters if letters.strip("?") else ""))


if __name__ == "__main__":
    main()
