#!/usr/bin/env python3
"""The entries a language's main dictionary must hold, folded independently
of the tool: each line of the lists with its accents taken off (German writes
umlauts as AE, OE and UE), kept when it is then 2 to 32 letters A-Z.

Usage: folded_entries.py LANGUAGE LIST...
"""
import re
import sys
import unicodedata

TWO_LETTERS = {"Æ": "AE", "æ": "AE", "Œ": "OE", "œ": "OE", "ß": "SS", "ẞ": "SS"}
GERMAN = {"Ä": "AE", "ä": "AE", "Ö": "OE", "ö": "OE", "Ü": "UE", "ü": "UE"}


def fold(line, language):
    for letter, letters in (GERMAN if language == "de" else {}).items():
        line = line.replace(letter, letters)
    for letter, letters in TWO_LETTERS.items():
        line = line.replace(letter, letters)
    decomposed = unicodedata.normalize("NFD", line)
    return "".join(c for c in decomposed if not unicodedata.combining(c)).upper()


def main():
    language, lists = sys.argv[1], sys.argv[2:]
    entries = set()
    for name in lists:
        with open(name, encoding="utf-8") as f:
            for line in f:
                entry = fold(line.rstrip("\r\n"), language)
                if re.fullmatch("[A-Z]{2,32}", entry):
                    entries.add(entry)
    sys.stdout.write("".join(e + "\n" for e in sorted(entries)))


main()
