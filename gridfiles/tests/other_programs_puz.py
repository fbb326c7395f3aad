#!/usr/bin/env python3
"""The .puz files of another program, made here by hand from the format's
public description (its header, checksums and strings), read by
`lexorin-dict convert`; and the checksums of the .puz files we write checked
by this independent code.

usage: other_programs_puz.py LEXORIN_DICT WORK_FOLDER
"""
import json
import os
import subprocess
import sys

from crossword_slots import slots


def checksum(data, c=0):
    """Rotates the 16-bit sum right by one, then adds the next byte."""
    for b in data:
        c = ((c >> 1) | 0x8000) if c & 1 else c >> 1
        c = (c + b) & 0xFFFF
    return c


def text_checksum(title, author, copyright, clues, notes, with_notes, c=0):
    for s in (title, author, copyright):
        if s:
            c = checksum(s + b"\0", c)
    for clue in clues:
        c = checksum(clue, c)
    if with_notes and notes:
        c = checksum(notes + b"\0", c)
    return c


def entries(rows):
    """The clue order of a grid: by number, across before down."""
    return ["%d%s" % (number, letter) for number, letter, _ in slots(rows)]


def puz_file(rows, title, author, copyright, clues, notes, version=b"1.3",
             scrambled=False, progress=None, extra=b""):
    """A whole .puz file; `clues` maps "1A" to the clue's bytes."""
    width, height = len(rows[0]), len(rows)
    solution = "".join(rows).encode("latin-1")
    player = progress or "".join("." if ch == "." else "-" for ch in "".join(rows))
    player = player.encode("latin-1")
    order = entries(rows)
    clue_bytes = [clues.get(name, b"") for name in order]
    cib = bytes([width, height]) + len(order).to_bytes(2, "little") + \
        (1).to_bytes(2, "little") + (4 if scrambled else 0).to_bytes(2, "little")
    with_notes = version >= b"1.3"
    c_cib = checksum(cib)
    c_sol = checksum(solution)
    c_grid = checksum(player)
    c_text = text_checksum(title, author, copyright, clue_bytes, notes, with_notes)
    overall = text_checksum(title, author, copyright, clue_bytes, notes, with_notes,
                            checksum(player, checksum(solution, c_cib)))
    masked = bytearray(8)
    for i, part in enumerate((c_cib, c_sol, c_grid, c_text)):
        masked[i] = b"ICHE"[i] ^ (part & 0xFF)
        masked[i + 4] = b"ATED"[i] ^ (part >> 8)
    header = overall.to_bytes(2, "little") + b"ACROSS&DOWN\0" + c_cib.to_bytes(2, "little") + \
        bytes(masked) + version + b"\0" + b"\0\0" + b"\0\0" + bytes(12) + cib
    assert len(header) == 0x34
    body = solution + player + b"".join(s + b"\0" for s in (title, author, copyright))
    body += b"".join(clue + b"\0" for clue in clue_bytes) + notes + b"\0"
    return header + body + extra


def extra_section(name, data):
    return name + len(data).to_bytes(2, "little") + checksum(data).to_bytes(2, "little") + \
        data + b"\0"


def verify_checksums(data):
    """The four checksums of a .puz file as its header holds them, recomputed."""
    width, height = data[0x2C], data[0x2D]
    count = int.from_bytes(data[0x2E:0x30], "little")
    n = width * height
    solution, player = data[0x34:0x34 + n], data[0x34 + n:0x34 + 2 * n]
    strings = data[0x34 + 2 * n:].split(b"\0")
    title, author, copyright = strings[0:3]
    clues = strings[3:3 + count]
    notes = strings[3 + count]
    c_cib = checksum(data[0x2C:0x34])
    c_text = text_checksum(title, author, copyright, clues, notes, True)
    overall = text_checksum(title, author, copyright, clues, notes, True,
                            checksum(player, checksum(solution, c_cib)))
    problems = []
    if int.from_bytes(data[0:2], "little") != overall:
        problems.append("file checksum")
    if int.from_bytes(data[0x0E:0x10], "little") != c_cib:
        problems.append("CIB checksum")
    for i, part in enumerate((c_cib, checksum(solution), checksum(player), c_text)):
        if data[0x10 + i] != b"ICHE"[i] ^ (part & 0xFF) or \
                data[0x14 + i] != b"ATED"[i] ^ (part >> 8):
            problems.append("masked checksum %d" % i)
    return problems


ROWS = ["CAB.S", "OPERA", "DEN.G", ".X..E"]
CLUES = {
    "1A": b"Taxi", "1D": b"Fish", "2D": b"Summit", "3D": b"Big \x93clock\x94", "4D": b"Herb",
    "5A": b"Verdi\x92s work", "6A": b"Lair"}
# A solver's progress: two squares typed, which a reader leaves out.
PROGRESS = "CA" + "".join("." if ch == "." else "-" for ch in "".join(ROWS))[2:]


def fixture_files():
    """name -> (bytes, expected exit status, text expected on stderr)"""
    plain = puz_file(ROWS, b"Caf\xe9 Society", b"A. N. Other", b"\xa9 2027 A. N. Other",
                     CLUES, b"Notes \x96 by hand", progress=PROGRESS,
                     extra=extra_section(b"GEXT", bytes([0x80] + [0] * 19)))
    wrong = bytearray(plain)
    wrong[0] ^= 0x55
    cut = plain[:plain.index(b"Summit") + 2]
    huge = bytearray(plain)
    huge[0x2C] = 200
    absurd = bytearray(plain)
    absurd[0x2E:0x30] = (65535).to_bytes(2, "little")
    return {
        # Its circled square is left out, and said to be.
        "plain.puz": (plain, 0, "circled squares are left out"),
        "version-1.2.puz": (puz_file(ROWS, b"Old", b"", b"", CLUES, b"Unsummed notes",
                                     version=b"1.2"), 0, ""),
        "scrambled.puz": (puz_file(ROWS, b"Locked", b"", b"", CLUES, b"", scrambled=True),
                          0, "scrambled"),
        "junk-first.puz": (b"\x00\x11junk" + plain, 0, "circled squares are left out"),
        "wrong-checksum.puz": (bytes(wrong), 0, "checksums are wrong"),
        "truncated.puz": (cut, 2, "cut short: it ends inside the clue of 2D"),
        "huge.puz": (bytes(huge), 2, "grid of 200 x 4 squares, outside 1 to 64"),
        "absurd-count.puz": (bytes(absurd), 2, "header counts 65535 clues"),
    }


def run(tool, *arguments):
    done = subprocess.run([tool, *arguments], capture_output=True)
    return done.returncode, done.stderr.decode("utf-8", "replace")


def main():
    tool, work = sys.argv[1], sys.argv[2]
    os.makedirs(work, exist_ok=True)
    os.chdir(work)
    failures = []
    def check(condition, what):
        if not condition:
            failures.append(what)

    for name, (data, status, said) in fixture_files().items():
        with open(name, "wb") as f:
            f.write(data)
        out = name + ".ipuz"
        if os.path.exists(out):
            os.remove(out)
        code, err = run(tool, "convert", name, out)
        check(code == status, "%s: exit %d, not %d: %s" % (name, code, status, err))
        check(said in err, "%s: %r not said in %r" % (name, said, err))
        check(status == 0 or not os.path.exists(out), name + ": written though refused")
        if status != 0 or not os.path.exists(out):
            continue
        if not said:
            check(err == "", "%s: said %r" % (name, err))
        ipuz = json.load(open(out, encoding="utf-8"))
        clues = {"%d%s" % (n, d[0]): text
                 for d in ("Across", "Down") for n, text in ipuz.get("clues", {}).get(d, [])}
        if name.startswith("scrambled"):
            check("solution" not in ipuz, name + ": a scrambled solution's letters were read")
        else:
            solution = ["".join("." if c == "#" else c for c in row) for row in ipuz["solution"]]
            check(solution == ROWS, "%s: solution %r" % (name, solution))
        want = {k: v.decode("cp1252") for k, v in CLUES.items()}
        check(clues == want, "%s: clues %r" % (name, clues))
    plain = json.load(open("plain.puz.ipuz", encoding="utf-8"))
    check(plain.get("title") == "Café Society", "title %r" % plain.get("title"))
    check(plain.get("copyright") == "© 2027 A. N. Other", "copyright %r" % plain.get("copyright"))
    check(plain.get("notes") == "Notes – by hand", "notes %r" % plain.get("notes"))

    # What we write, checked by this code: every checksum right, the strings
    # in Latin-1 (with Windows-1252's dashes), the clues in the format's order.
    code, err = run(tool, "convert", "plain.puz.ipuz", "ours.puz")
    check(code == 0, "writing ours.puz: %s" % err)
    ours = open("ours.puz", "rb").read()
    check(verify_checksums(ours) == [], "ours.puz: wrong %s" % verify_checksums(ours))
    order = entries(ROWS)
    n = len(ROWS) * len(ROWS[0])
    strings = ours[0x34 + 2 * n:].split(b"\0")
    check(strings[0] == b"Caf\xe9 Society", "ours.puz title %r" % strings[0])
    check(strings[3:3 + len(order)] == [CLUES[k] for k in order],
          "ours.puz clues %r" % strings[3:3 + len(order)])
    check(strings[3 + len(order)] == b"Notes \x96 by hand", "ours.puz notes")

    for failure in failures:
        print("FAILED:", failure)
    passed = not failures
    print("%d passed, %d failed" % (1 if passed else 0, 0 if passed else 1))
    return 0 if passed else 1


if __name__ == "__main__":
    sys.exit(main())
