#!/usr/bin/env python3
"""What lexorin-dict writes, read by readers written by other people: the npm
packages puzjs (.puz) and xd-crossword-tools-parser (.xd), installed with
`npm ci` from independent/package-lock.json into the build folder.

usage: independent_readers.py LEXORIN_DICT PACKAGE_FOLDER WORK_FOLDER
"""
import filecmp
import json
import os
import shutil
import subprocess
import sys

from crossword_slots import slots

ROWS = ["CAB.S", "OPERA", "DEN.G", ".X..E"]
CLUES = {"1A": "Taxi", "1D": "Fish", "2D": "Summit", "3D": "Big “clock”", "4D": "Herb",
         "5A": "Verdi’s work", "6A": "Lair"}
SOURCE = {
    "version": "http://ipuz.org/v2",
    "kind": ["http://ipuz.org/crossword#1"],
    "title": "Café Society",
    "author": "A. Setter",
    "copyright": "© 2027 A. Setter",
    "notes": "One line of notes",
    "dimensions": {"width": 5, "height": 4},
    "puzzle": [[1, 2, 3, "#", 4], [5, 0, 0, 0, 0], [6, 0, 0, "#", 0], ["#", 0, "#", "#", 0]],
    "solution": [list(row.replace(".", "#")) for row in ROWS],
    "clues": {
        "Across": [[int(k[:-1]), v] for k, v in CLUES.items() if k.endswith("A")],
        "Down": [[int(k[:-1]), v] for k, v in CLUES.items() if k.endswith("D")],
    },
}


def install(package_folder, node_folder):
    """npm ci, again only when the lock file changed."""
    os.makedirs(node_folder, exist_ok=True)
    lock = os.path.join(package_folder, "package-lock.json")
    installed = os.path.join(node_folder, "node_modules", ".installed-lock.json")
    if os.path.exists(installed) and filecmp.cmp(lock, installed, shallow=False):
        return
    for name in ("package.json", "package-lock.json", "read.js"):
        shutil.copy(os.path.join(package_folder, name), node_folder)
    subprocess.run(["npm", "ci", "--ignore-scripts", "--no-audit", "--no-fund", "--loglevel=error"],
                   cwd=node_folder, check=True, stdout=subprocess.DEVNULL)
    shutil.copy(lock, installed)


def main():
    tool, package_folder, work = sys.argv[1:4]
    node_folder = os.path.join(work, "node")
    install(package_folder, node_folder)
    shutil.copy(os.path.join(package_folder, "read.js"), node_folder)
    os.chdir(work)
    with open("source.ipuz", "w", encoding="utf-8") as f:
        json.dump(SOURCE, f, ensure_ascii=False)

    failures = []
    for format in ("puz", "xd"):
        out = "ours." + format
        done = subprocess.run([tool, "convert", "source.ipuz", out], capture_output=True, text=True)
        if done.returncode != 0 or done.stderr:
            failures.append("%s: exit %d: %s" % (out, done.returncode, done.stderr))
            continue
        read = subprocess.run(["node", os.path.join(node_folder, "read.js"), format, out],
                              capture_output=True, text=True)
        if read.returncode != 0:
            failures.append("%s: the reader failed: %s" % (out, read.stderr))
            continue
        found = json.loads(read.stdout)
        # .puz holds Windows-1252: puzjs hands its bytes on as Latin-1 characters.
        def as_read(text):
            return text.encode("cp1252").decode("latin-1") if format == "puz" else text
        want = {
            "grid": ROWS,
            "title": as_read(SOURCE["title"]),
            "author": SOURCE["author"],
            "copyright": as_read(SOURCE["copyright"]),
            "notes": SOURCE["notes"],
            "errors": [],
        }
        for key, value in want.items():
            if found[key] != value:
                failures.append("%s: %s %r, not %r" % (out, key, found[key], value))
        for direction, letter in (("across", "A"), ("down", "D")):
            clues = {}
            for name, clue in CLUES.items():
                if not name.endswith(letter):
                    continue
                if format == "puz":
                    clues[name[:-1]] = as_read(clue)
                else:
                    number = int(name[:-1])
                    slot = [s for s in slots(ROWS) if s[0] == number and s[1] == letter][0]
                    clues[name[:-1]] = clue + " ~ " + slot[2]
            if found[direction] != clues:
                failures.append("%s: %s clues %r, not %r" % (out, direction, found[direction],
                                                            clues))
    for failure in failures:
        print("FAILED:", failure)
    print("%d passed, %d failed" % (0 if failures else 1, 1 if failures else 0))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
