#!/usr/bin/env bash
# The installed program started from the menu, as its desktop entry does,
# where the user's data folder cannot be used: no HOME, a file or a link to
# nothing at the folder's name, a folder that may not be written (not as
# root), a language that is not installed, a bad LEXORIN_LANGUAGE. Each time a
# message box "Lexorin!" says so, its text (also on stderr) names the folder
# and the reason, and the program ends after OK. A damaged copy of the main
# dictionary is replaced by the installed one, and the window opens.
# Usage (on an X server): test_launcher_failures.sh BUILD_DIR CLOSE_WINDOW_TOOL
source "$(dirname "$0")/desktop_common.sh"

install_staged

# answer_box CASE TITLE: waits for the started program's box of that title
# and presses its default button.
answer_box() {
    local box=
    for _ in $(seq 100); do
        box=$(xdotool search --onlyvisible --name "^$2\$" 2>/dev/null | head -n 1) || true
        [ -n "$box" ] && break
        kill -0 "$program_pid" 2>/dev/null || fail "$1: ended without a box: $(cat "$work/program.log")"
        sleep 0.1
    done
    [ -n "$box" ] || fail "$1: no box"
    xdotool windowfocus "$box"
    xdotool key --clearmodifiers Return
}

# expect_box CASE REASON ENV... [-- ARG...]: starts the launcher with the
# environment and arguments given, waits for the box and checks what it says.
expect_box() {
    local case=$1 reason=$2 status=0 environment=() arguments=()
    shift 2
    while [ $# -gt 0 ] && [ "$1" != -- ]; do
        environment+=("$1")
        shift
    done
    [ $# -eq 0 ] || { shift; arguments=("$@"); }
    env "${environment[@]}" QT_QPA_PLATFORM=xcb "$root/bin/lexorin" "${arguments[@]}" \
        >"$work/program.log" 2>&1 &
    program_pid=$!
    answer_box "$case" 'Lexorin!'
    wait "$program_pid" || status=$?
    program_pid=""
    [ "$status" -ne 0 ] || fail "$case: exit status 0"
    grep -q -F "$reason" "$work/program.log" || fail "$case: no '$reason' in: $(cat "$work/program.log")"
    echo "ok: $case"
}

expect_box "no HOME" "HOME is not set" -u HOME -u XDG_DATA_HOME

mkdir -p "$work/file/.local/share"
echo mine >"$work/file/.local/share/lexorin"
expect_box "a file in the way" "$work/file/.local/share/lexorin: a file of that name is in the way" \
    HOME="$work/file" XDG_DATA_HOME=
[ "$(cat "$work/file/.local/share/lexorin")" = mine ] || fail "the file in the way was changed"

mkdir -p "$work/dangling/.local/share"
ln -s "$work/unmounted/lexorin" "$work/dangling/.local/share/lexorin"
expect_box "a link to nothing" "which does not exist" HOME="$work/dangling" XDG_DATA_HOME=

if [ "$(id -u)" -ne 0 ]; then
    mkdir -p "$work/locked/.local/share/lexorin"
    chmod 555 "$work/locked/.local/share/lexorin"
    expect_box "a folder that may not be written" "it is not writable" \
        HOME="$work/locked" XDG_DATA_HOME=
    chmod 755 "$work/locked/.local/share/lexorin"
fi
# From a menu, a bad LEXORIN_LANGUAGE is told in a box as well.
expect_box "a bad LEXORIN_LANGUAGE" "unknown language 'xx' in LEXORIN_LANGUAGE" \
    HOME="$work/home" XDG_DATA_HOME= LEXORIN_LANGUAGE=xx

# A language whose package is not installed: the installed folder as it is,
# and the package to install.
rm -r "$root/share/lexorin/it"
expect_box "a language not installed" "$root/share/lexorin/it: the main dictionary of Italiano" \
    HOME="$work/home" XDG_DATA_HOME= -- --language it
grep -q -F "Install the package lexorin-dictionary-it." "$work/program.log" ||
    fail "the package to install is not named: $(cat "$work/program.log")"
# The copy of the main dictionary in the user's folder, damaged and newer than
# the installed one: a box says it was replaced, the window opens, the damaged
# file is kept.
data="$work/restore/.local/share/lexorin"
mkdir -p "$data"
head -c 1000 "$root/share/lexorin/Main.Dic" >"$data/Main.Dic"
touch -d '+1 hour' "$data/Main.Dic"
HOME="$work/restore" XDG_DATA_HOME= QT_QPA_PLATFORM=xcb "$root/bin/lexorin" >"$work/program.log" 2>&1 &
program_pid=$!
answer_box "damaged copy" 'Main Dictionary File'
for _ in $(seq 100); do
    window=$(xdotool search --onlyvisible --name '^Lexorin! 1\.0$' 2>/dev/null | head -n 1) || true
    [ -n "$window" ] && break
    sleep 0.1
done
[ -n "$window" ] || fail "damaged copy: no window after the box: $(cat "$work/program.log")"
stop_program
cmp -s "$root/share/lexorin/Main.Dic" "$data/Main.Dic" || fail "the installed Main.Dic was not copied again"
cmp -s <(head -c 1000 "$root/share/lexorin/Main.Dic") "$data/Main.Dic.bak" ||
    fail "the damaged copy was not kept"
echo "ok: a damaged copy of the main dictionary"
echo "launcher failures test passed"
