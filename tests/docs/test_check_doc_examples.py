#!/usr/bin/env python3
"""The doc-example runner on documents made to fail: each way an example
drifts is reported, a true one is not, and --update writes what the commands
print, in a manual page escaped as roff.

  test_check_doc_examples.py BUILD_DIR CMAKE
"""
import os
import subprocess
import sys
import tempfile

RUNNER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "check_doc_examples.py")

README = """An example that holds, one that drifted, one that fails:

    $ echo right
    right
    $ echo drifted
    shown
    $ exit 3

A command shown but never run:

    lexorin-dict search crosswords CAT

$ echo outside a code block
"""

MAN = r""".TH X 1
.SH EXAMPLES
.EX
$ printf \(aqa\-b c\en\(aq
a\-b c
$ printf \(aq.x\en\(aq
\&.y
.EE
"""

EXPECTED = [
    "README.md:5: $ echo drifted\n  --- shown\n  +++ printed\n  @@ -1 +1 @@\n  -shown\n  +drifted",
    "README.md:7: $ exit 3\n  exited with 3",
    "README.md:11: 'lexorin-dict search crosswords CAT' shows a command of lexorin-dict without",
    "README.md:13: an example outside a code block",
    "packaging/man/x.1:6: $ printf '.x\\n'\n  --- shown\n  +++ printed\n  @@ -1 +1 @@\n  -.y\n  +.x",
]


def run(source, build, cmake, *extra):
    done = subprocess.run([sys.executable, RUNNER, "--build", build, "--source", source,
                           "--cmake", cmake, *extra], capture_output=True, text=True)
    return done.returncode, done.stderr


def main():
    build, cmake = sys.argv[1], sys.argv[2]
    failed = []
    with tempfile.TemporaryDirectory() as source:
        os.makedirs(os.path.join(source, "packaging", "man"))
        with open(os.path.join(source, "README.md"), "w") as f:
            f.write(README)
        with open(os.path.join(source, "packaging", "man", "x.1"), "w") as f:
            f.write(MAN)

        status, report = run(source, build, cmake)
        if status != 1:
            failed.append(f"exit status {status}, not 1")
        failed += [f"not reported: {e}" for e in EXPECTED if e not in report]
        failed += [f"reported: {w}" for w in ("echo right", "a-b") if w in report]

        run(source, build, cmake, "--update")
        with open(os.path.join(source, "README.md")) as f:
            if "    $ echo drifted\n    drifted\n    $ exit 3\n" not in f.read():
                failed.append("--update did not write the README's new output")
        with open(os.path.join(source, "packaging", "man", "x.1")) as f:
            if "$ printf \\(aq.x\\en\\(aq\n\\&.x\n.EE\n" not in f.read():
                failed.append("--update did not write the manual page's new output as roff")
        status, report = run(source, build, cmake)
        left = [e for e in EXPECTED if e in report]
        if status != 1 or left != EXPECTED[1:4]:
            failed.append(f"after --update, status {status} and these left: {left}")

    for failure in failed:
        print(failure, file=sys.stderr)
    if failed:
        print(report, file=sys.stderr)
    return 1 if failed else 0


sys.exit(main())
