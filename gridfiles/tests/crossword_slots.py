"""The slots of a crossword grid given as rows ('.' a block), numbered as
crosswords number them, for the scripts that check our files from outside."""


def slots(rows):
    """(number, "A" or "D", answer) of each slot, by number, across first."""
    height, width = len(rows), len(rows[0])

    def white(r, c):
        return 0 <= r < height and 0 <= c < width and rows[r][c] != "."

    found, number = [], 0
    for r in range(height):
        for c in range(width):
            if not white(r, c):
                continue
            starts = [(letter, dr, dc) for letter, dr, dc in (("A", 0, 1), ("D", 1, 0))
                      if not white(r - dr, c - dc) and white(r + dr, c + dc)]
            if starts:
                number += 1
            for letter, dr, dc in starts:
                answer, rr, cc = "", r, c
                while white(rr, cc):
                    answer += rows[rr][cc]
                    rr, cc = rr + dr, cc + dc
                found.append((number, letter, answer))
    return found
