#!/usr/bin/python3
"""Reads the construction window as a screen reader does, over AT-SPI: the
names of the cells of the table "Grid", one row a line, cells separated by
tabs; or the names of the items of the list "Candidates", one a line. The
program is found by its process id.

Usage: grid_atspi.py PID grid|candidates
"""
import os
import sys

import pyatspi

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests",
                                "desktop"))
from accessible_tree import find_application  # noqa: E402


def named(node, name, roles):
    try:
        if node.name == name and node.getRoleName() in roles:
            return node
        for index in range(node.childCount):
            child = node.getChildAtIndex(index)
            if child is not None:
                found = named(child, name, roles)
                if found is not None:
                    return found
    except Exception:
        pass
    return None


def main():
    pid, what = int(sys.argv[1]), sys.argv[2]
    app = find_application(pid)
    if what == "grid":
        table = named(app, "Grid", ("table",))
        if table is None:
            sys.exit("no table named Grid")
        cells = table.queryTable()
        for row in range(cells.nRows):
            print("\t".join(cells.getAccessibleAt(row, column).name
                            for column in range(cells.nColumns)))
    else:
        candidates = named(app, "Candidates", ("list", "table", "tree table", "list box"))
        if candidates is None:
            sys.exit("no list named Candidates")
        for index in range(candidates.childCount):
            item = candidates.getChildAtIndex(index)
            if item is not None and item.getRoleName() != "table column header":
                print(item.name)


main()
