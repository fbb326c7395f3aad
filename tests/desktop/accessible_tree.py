#!/usr/bin/python3
"""Prints what a screen reader sees of a running program, one line per object:
depth, role, name and description, separated by tabs (the program is found by
its process id on the AT-SPI bus). With --events SECONDS it prints instead, for
that long, each change of an object's name, as `name-changed<TAB>ROLE<TAB>NAME`.

Usage: accessible_tree.py PID [--events SECONDS]
"""
import sys
import time

import pyatspi


def find_application(pid):
    for _ in range(100):
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            try:
                if app is not None and app.get_process_id() == pid:
                    return app
            except Exception:
                pass
        time.sleep(0.1)
    sys.exit("no application with process id %d on the AT-SPI bus" % pid)


def dump(node, depth):
    try:
        role = node.getRoleName()
        name = node.name or ""
        description = node.description or ""
    except Exception:
        return
    print("%d\t%s\t%s\t%s" % (depth, role, name, description))
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        if child is not None:
            dump(child, depth + 1)


def watch(pid, seconds):
    def on_event(event):
        try:
            if event.source.get_process_id() != pid:
                return
            print("name-changed\t%s\t%s" % (event.source.getRoleName(), event.source.name),
                  flush=True)
        except Exception:
            pass

    pyatspi.Registry.registerEventListener(on_event, "object:property-change:accessible-name")
    from gi.repository import GLib
    GLib.timeout_add(int(seconds * 1000), pyatspi.Registry.stop)
    print("watching", flush=True)
    pyatspi.Registry.start()


def main():
    pid = int(sys.argv[1])
    application = find_application(pid)
    if len(sys.argv) > 3 and sys.argv[2] == "--events":
        watch(pid, float(sys.argv[3]))
    else:
        dump(application, 0)


if __name__ == "__main__":
    main()
