#!/usr/bin/env bash
# The real program on a real X server (run it on one of its own, with
# tests/desktop/with-own-xvfb.sh), started beside odd files at the names of its
# two dictionaries: a FIFO, a character device, a directory, links to nothing
# and in a loop, a huge sparse file, a file nobody may read, text with a
# byte-order mark, CRLF line ends or in UTF-16. Each time it shows its window
# (odd User.dic) or its "Unable to open main dictionary!" box (odd Main.Dic)
# within the time limit, ends on a close, and leaves the file as it was.
# Usage: test_special_files.sh PROGRAM MAIN-DIC CLOSE-WINDOW-TOOL [SECONDS]
set -euo pipefail
program=$1 main_dic=$2 close_window=$3 limit=${4:-2}
export QT_QPA_PLATFORM=xcb

work=$(mktemp -d)
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
pid=
cleanup() {
    if [ -n "$pid" ]; then kill -9 "$pid" 2>/dev/null || true; fi
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# make_special KIND NAME: puts an odd file of that kind at NAME.
make_special() {
    case $1 in
    fifo) mkfifo "$2" ;;
    device) ln -s /dev/zero "$2" ;;
    directory) mkdir "$2" && echo mine >"$2/notes.txt" ;;
    dangling) ln -s nowhere/User.dic "$2" ;;
    looping) ln -s "$2" "$2" ;;
    sparse) truncate -s 4G "$2" ;;
    mode000) printf 'KOALA\n' >"$2" && chmod 000 "$2" ;;
    bom) printf '\357\273\277KOALA\nWOMBAT\n' >"$2" ;;
    crlf) printf 'KOALA\r\nWOMBAT\r\n' >"$2" ;;
    utf16) printf 'K\0O\0A\0L\0A\0\n\0' >"$2" ;;
    esac
}

# fingerprint NAME: kind, inode, size, mode, a link's target and, for a small
# regular file, its checksum; not a byte is read from anything else.
fingerprint() {
    stat -c '%F %i %s %a %N' "$1" 2>/dev/null || echo nothing
    if [ -f "$1" ] && [ ! -L "$1" ] && [ -r "$1" ] && [ "$(stat -c %s "$1")" -lt 1048576 ]; then
        sha256sum <"$1"
    fi
}

# wait_for TITLE: the id of the visible window titled exactly TITLE, within
# the time limit; fails otherwise.
wait_for() {
    local id deadline=$((SECONDS + limit))
    while [ "$SECONDS" -le "$deadline" ]; do
        id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1 || true)
        if [ -n "$id" ]; then
            echo "$id"
            return 0
        fi
        kill -0 "$pid" 2>/dev/null || fail "the program ended early: $(cat "$work/program.log")"
        sleep 0.05
    done
    return 1
}

wait_for_exit() {
    for _ in $(seq 100); do
        kill -0 "$pid" 2>/dev/null || {
            wait "$pid" || true
            pid=
            return 0
        }
        sleep 0.1
    done
    fail "the program did not end"
}

kinds="fifo device directory dangling looping sparse bom crlf utf16"
# Root reads files of mode 000.
[ "$(id -u)" -eq 0 ] || kinds="$kinds mode000"

for name in Main.Dic User.dic; do
    for kind in $kinds; do
        case="$name as $kind"
        folder="$work/$name-$kind"
        mkdir "$folder"
        [ "$name" = Main.Dic ] || cp "$main_dic" "$folder/Main.Dic"
        (cd "$folder" && make_special "$kind" "$name")
        before=$(fingerprint "$folder/$name")

        started=$(date +%s.%N)
        (cd "$folder" && exec "$program" >"$work/program.log" 2>&1) &
        pid=$!
        if [ "$name" = Main.Dic ]; then
            box=$(wait_for 'Lexorin!') || fail "$case: no box within $limit s"
            xdotool windowfocus "$box"
            xdotool key --clearmodifiers Return
        else
            window=$(wait_for 'Lexorin! 1.0') || fail "$case: no window within $limit s"
            "$close_window" "$window"
        fi
        shown=$(awk -v a="$started" -v b="$(date +%s.%N)" 'BEGIN { printf "%.2f", b - a }')
        wait_for_exit
        [ "$(fingerprint "$folder/$name")" = "$before" ] || fail "$case: the file changed"
        leftover=$(cd "$folder" && ls -A | grep -v -x -e Main.Dic -e User.dic || true)
        [ -z "$leftover" ] || fail "$case: left files behind: $leftover"
        echo "ok: $case (closed after ${shown} s)"
    done
done
echo "PASS"
