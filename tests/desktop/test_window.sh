#!/usr/bin/env bash
# The real program on a real X server (run it on one of its own, with
# tests/desktop/with-own-xvfb.sh): it opens its window beside a "Main.Dic" and closes
# cleanly on a close request; without "Main.Dic" it shows only the "Lexorin!"
# message box and ends after OK.
# Usage: test_window.sh PROGRAM MAIN-DIC CLOSE-WINDOW-TOOL [SCREENSHOT-DIR]
set -euo pipefail
program=$1 main_dic=$2 close_window=$3 shots=${4:-}
export QT_QPA_PLATFORM=xcb

work=$(mktemp -d)
pid=
cleanup() {
    if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then kill "$pid"; fi
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Prints the id of the shown window titled exactly $1, waiting up to 10 s.
wait_for_window() {
    local id
    for _ in $(seq 100); do
        id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1 || true)
        if [ -n "$id" ]; then
            echo "$id"
            return 0
        fi
        sleep 0.1
    done
    return 1
}

# Waits up to 10 s for the program to end; sets $status to its exit status.
wait_for_exit() {
    for _ in $(seq 100); do
        if ! kill -0 "$pid" 2>/dev/null; then
            status=0
            wait "$pid" || status=$?
            pid=
            return 0
        fi
        sleep 0.1
    done
    fail "the program did not end"
}

screenshot() {
    [ -n "$shots" ] || return 0
    mkdir -p "$shots"
    import -window root "$shots/$1.png"
}

# With a main dictionary: the window opens and a close request ends the program.
mkdir "$work/with"
cp "$main_dic" "$work/with/Main.Dic"
cd "$work/with"
"$program" &
pid=$!
window=$(wait_for_window 'Lexorin! 1.0') || fail "no window titled 'Lexorin! 1.0'"
sleep 0.3
screenshot window
"$close_window" "$window"
wait_for_exit
[ "$status" -eq 0 ] || fail "exit status $status after a close request"
[ ! -e User.dic ] || fail "an unchanged close wrote User.dic"

# Without a main dictionary: only the message box, then the end.
mkdir "$work/without"
cd "$work/without"
"$program" &
pid=$!
box=$(wait_for_window 'Lexorin!') || fail "no message box titled 'Lexorin!'"
if xdotool search --onlyvisible --name '^Lexorin! 1\.0$' >/dev/null 2>&1; then
    fail "the main window was shown without a main dictionary"
fi
sleep 0.3
screenshot missing-main-dictionary
xdotool windowfocus "$box"
xdotool key --clearmodifiers Return
wait_for_exit
[ "$status" -ne 0 ] || fail "exit status 0 without a main dictionary"
if xdotool search --name '^Lexorin! 1\.0$' >/dev/null 2>&1; then
    fail "a main window exists after the end"
fi
echo "PASS"
