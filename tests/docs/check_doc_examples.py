#!/usr/bin/env python3
"""Runs every command example of the documentation and compares what it prints
with what the documentation shows, so that the examples stay true.

The documents: every README (*.md) of the source tree, the manual pages
packaging/man/*.1, and the --help text of every program the build installs.
The programs are installed from the build into a folder of the test's own,
with their dictionaries, and run from there as a user runs them: on PATH,
with an empty home folder and no LEXORIN_* or XDG_* variables.

How to write an example (the one convention; a README's layout section points
here):

    $ printf 'C..\\n.#.\\n...\\n' > small.txt
    $ lexorin-dict fill small.txt --seed 1
    CIA
    P#R
    AGE

- A line that starts with "$ " is a command; the lines after it, up to the
  next "$ " line, a line indented less, or the end of the block, are exactly
  what it prints (standard output and standard error, as a terminal shows
  them; none for a command that prints nothing). A command continues on the
  next line after a trailing backslash.
- Examples stand in code blocks: in a README an indented or fenced block, in a
  manual page between .EX and .EE (written in roff: \\- for -, \\(aq for ',
  \\e for \\), in a --help text indented lines. A "$ " line anywhere else is
  an error, and so is a line in a code block that starts with the name of an
  installed program without "$ " before it: a command shown is a command run.
- The commands of one document run in order, each with bash, in one folder
  of their own that starts empty, so an example may make the files the next
  ones read. Each must exit with 0: to show a failure, show its status too
  (`...; echo $?`).
- Output must be the same on every run: fixed seeds, no times, no paths of
  the machine. Scores come from the dictionary the build made, so examples
  that show them change when the dictionary does; then run this with
  --update, which writes the new outputs into the READMEs and manual pages
  (a --help text is C++ and is only reported), and read the diff.

  check_doc_examples.py --build BUILD_DIR --source SOURCE_DIR [--cmake CMAKE] [--update]
"""
import argparse
import difflib
import os
import re
import shutil
import subprocess
import sys
import tempfile
from dataclasses import dataclass, field

TIMEOUT = 60  # seconds a command may take


@dataclass
class Example:
    document: str  # as the report names it
    line: int  # of the "$ " line, from 1
    command: str
    expected: list  # the lines it should print
    # Where the expected lines stand in an editable document, for --update.
    first_output_line: int = 0  # index into the document's lines
    indent: str = ""
    roff: bool = False


@dataclass
class Document:
    name: str
    lines: list
    path: str = ""  # empty for a --help text
    roff: bool = False
    examples: list = field(default_factory=list)
    errors: list = field(default_factory=list)


# roff escapes an example may hold, and what they stand for.
ROFF_ESCAPES = {
    "-": "-", "e": "\\", "\\": "\\", "&": "", " ": " ", "~": " ", "(aq": "'", "(dq": '"',
    "(ga": "`", "(ti": "~", "(ha": "^", "(lq": "\u201c", "(rq": "\u201d", "(:A": "Ä",
    "(:a": "ä", "(:O": "Ö", "(:o": "ö", "(:U": "Ü", "(:u": "ü", "(ss": "ß", "('e": "é",
    "('E": "É", "(AE": "Æ", "(ae": "æ", "(OE": "Œ", "(oe": "œ",
    "fB": "", "fI": "", "fR": "", "fP": "",
}


def unroff(text, where):
    out, i = [], 0
    while i < len(text):
        if text[i] != "\\":
            out.append(text[i])
            i += 1
            continue
        for escape in sorted(ROFF_ESCAPES, key=len, reverse=True):
            if text.startswith(escape, i + 1):
                out.append(ROFF_ESCAPES[escape])
                i += 1 + len(escape)
                break
        else:
            raise ValueError(f"{where}: unknown roff escape {text[i:i + 4]!r}: add it to ROFF_ESCAPES")
    return "".join(out)


def roff(text):
    """A line of output as a manual page's example block writes it."""
    text = text.replace("\\", "\\e").replace("-", "\\-").replace("'", "\\(aq")
    return "\\&" + text if text.startswith(".") else text


def code_blocks(document):
    """The code blocks of a document: (first line index, [lines]), the lines
    already as the reader sees them (a manual page's unescaped)."""
    lines = document.lines
    if document.path == "":
        return [(0, lines)]  # a --help text: its indented lines are its blocks
    blocks = []
    if document.roff:
        start = None
        for i, line in enumerate(lines):
            if line.startswith(".EX"):
                start = i + 1
            elif line.startswith(".EE") and start is not None:
                try:
                    text = [unroff(l, f"{document.name}:{start + k + 1}")
                            for k, l in enumerate(lines[start:i])]
                except ValueError as error:
                    document.errors.append(str(error))
                    text = []
                requests = [k for k, l in enumerate(lines[start:i]) if l.startswith((".", "'"))]
                for k in requests:
                    document.errors.append(f"{document.name}:{start + k + 1}: a request inside .EX")
                blocks.append((start, text))
                start = None
        return blocks
    i = 0
    while i < len(lines):
        fence = re.match(r"^ {0,3}(```|~~~)", lines[i])
        if fence:
            end = i + 1
            while end < len(lines) and not lines[end].lstrip().startswith(fence.group(1)):
                end += 1
            blocks.append((i + 1, lines[i + 1:end]))
            i = end + 1
        elif lines[i].startswith("    ") and (i == 0 or lines[i - 1].strip() == ""):
            end = i
            while end < len(lines) and (lines[end].startswith("    ") or lines[end].strip() == ""):
                end += 1
            blocks.append((i, lines[i:end]))
            i = end
        else:
            i += 1
    return blocks


def indent_of(line):
    return len(line) - len(line.lstrip(" "))


def extract(document, programs):
    in_blocks = set()
    for start, block in code_blocks(document):
        i = 0
        while i < len(block):
            line = block[i]
            number = start + i + 1
            in_blocks.add(start + i)
            command_line = re.match(r"^( *)\$ (.*)$", line)
            if not command_line:
                first_word = line.split()[0] if line.strip() else ""
                if document.path and first_word in programs:
                    document.errors.append(
                        f"{document.name}:{number}: '{line.strip()}' shows a command of "
                        f"{first_word} without '$ ' and its output")
                i += 1
                continue
            indent = command_line.group(1)
            command = command_line.group(2)
            while command.endswith("\\") and i + 1 < len(block):
                i += 1
                in_blocks.add(start + i)
                command += "\n" + block[i][len(indent):]
            i += 1
            first_output = i
            while i < len(block) and not re.match(r"^ *\$ ", block[i]) and (
                    block[i].strip() == "" or indent_of(block[i]) >= len(indent)):
                in_blocks.add(start + i)
                i += 1
            expected = [l[len(indent):] for l in block[first_output:i]]
            while expected and expected[-1].strip() == "":
                expected.pop()
            document.examples.append(Example(document.name, number, command, expected,
                                             start + first_output, indent, document.roff))
    # A "$ " line outside every code block would never run.
    for i, line in enumerate(document.lines):
        shown = line.lstrip()
        if document.path and i not in in_blocks and (shown.startswith("$ ") or shown.startswith("\\$ ")):
            document.errors.append(f"{document.name}:{i + 1}: an example outside a code block")


def environment(stage, home):
    return {"PATH": f"{stage}/bin:/usr/bin:/bin", "HOME": home, "LANG": "C.UTF-8",
            "LC_ALL": "C.UTF-8", "TERM": "dumb", "QT_QPA_PLATFORM": "offscreen"}


def run(command, folder, env):
    try:
        done = subprocess.run(["bash", "-c", command], cwd=folder, env=env,
                              stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                              stderr=subprocess.STDOUT, timeout=TIMEOUT)
    except subprocess.TimeoutExpired:
        return None, f"did not end within {TIMEOUT} seconds"
    return done.returncode, done.stdout.decode("utf-8", errors="replace")


def help_documents(stage, env, scratch):
    documents = []
    bin_dir = os.path.join(stage, "bin")
    for name in sorted(os.listdir(bin_dir)):
        status, text = run(f"{name} --help", scratch, env)
        if status == 0:
            documents.append(Document(f"{name} --help", text.splitlines()))
    return documents


def source_documents(source):
    documents = []
    for folder, subfolders, files in os.walk(source):
        subfolders[:] = sorted(d for d in subfolders if not d.startswith((".", "build")))
        for name in sorted(files):
            path = os.path.join(folder, name)
            relative = os.path.relpath(path, source)
            is_man = re.fullmatch(r"packaging/man/[^/]+\.1", relative) is not None
            if name.endswith(".md") or is_man:
                with open(path, encoding="utf-8") as f:
                    documents.append(Document(relative, f.read().split("\n"), path, is_man))
    return documents


def update(document, outputs):
    """Writes each example's actual output in place of what it showed."""
    lines = document.lines
    for example, actual in sorted(outputs, key=lambda pair: -pair[0].first_output_line):
        new = [example.indent + (roff(l) if example.roff else l) for l in actual]
        old_count = len(example.expected)
        lines[example.first_output_line:example.first_output_line + old_count] = new
    with open(document.path, "w", encoding="utf-8") as f:
        f.write("\n".join(lines))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--build", required=True)
    parser.add_argument("--source", required=True)
    parser.add_argument("--cmake", default="cmake")
    parser.add_argument("--update", action="store_true",
                        help="write the actual outputs into the READMEs and manual pages")
    arguments = parser.parse_args()

    work = tempfile.mkdtemp(prefix="doc-examples-")
    try:
        stage = os.path.join(work, "stage")
        subprocess.run([arguments.cmake, "--install", arguments.build, "--prefix", "/usr"],
                       env=dict(os.environ, DESTDIR=stage), check=True, stdout=subprocess.DEVNULL)
        stage = os.path.join(stage, "usr")
        home = os.path.join(work, "home")
        scratch = os.path.join(work, "scratch")
        os.makedirs(home)
        os.makedirs(scratch)
        env = environment(stage, home)
        programs = set(os.listdir(os.path.join(stage, "bin")))
        documents = source_documents(arguments.source) + help_documents(stage, env, scratch)

        failures, count = [], 0
        for number, document in enumerate(documents):
            extract(document, programs)
            failures += document.errors
            folder = os.path.join(work, f"document-{number}")
            os.makedirs(folder)
            outputs = []
            for example in document.examples:
                count += 1
                status, output = run(example.command, folder, env)
                actual = output.split("\n")
                if actual and actual[-1] == "":
                    actual.pop()
                outputs.append((example, actual))
                where = f"{example.document}:{example.line}: $ {example.command}"
                if status != 0:
                    failures.append(f"{where}\n  exited with {status}: {output}")
                elif actual != example.expected:
                    diff = difflib.unified_diff(example.expected, actual, "shown", "printed",
                                                lineterm="")
                    failures.append(where + "\n" + "\n".join("  " + l for l in diff))
            if arguments.update and document.path and outputs:
                update(document, outputs)
        if count == 0:
            failures.append("no example found at all: the extraction is broken")
        for failure in failures:
            print(failure, file=sys.stderr)
        print(f"{count} examples in {len(documents)} documents, {len(failures)} failures")
        return 1 if failures and not arguments.update else 0
    finally:
        shutil.rmtree(work, ignore_errors=True)


sys.exit(main())
