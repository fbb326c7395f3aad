#!/usr/bin/env bash
# Drives the installed program from outside as a user would: types a Crosswords
# pattern and presses Enter, exports the words with the clipboard button's
# access key, adds a word to the user dictionary through its input box, closes
# the window, and finds the word again after a restart. Screenshots of each
# stage go to SHOT_DIR.
# Usage (on an X server): test_end_to_end.sh BUILD_DIR CLOSE_WINDOW_TOOL SHOT_DIR
source "$(dirname "$0")/desktop_common.sh"
shots=$3
mkdir -p "$shots"

shot() {
    sleep 0.3
    import -window root "$shots/$1.png"
}

key() {
    xdotool key --clearmodifiers "$@"
    sleep 0.3
}

# clipboard FILE: the clipboard's text, byte for byte, into FILE.
clipboard() {
    xclip -o -selection clipboard >"$1" 2>/dev/null || true
}

# wait_for_window NAME: the id of the visible window with that title.
wait_for_window() {
    for _ in $(seq 1 50); do
        local id
        id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1) || true
        if [ -n "$id" ]; then
            echo "$id"
            return 0
        fi
        sleep 0.1
    done
    fail "no window '$1'"
}

install_staged
start_program
xdotool windowfocus --sync "$window" 2>/dev/null || true
shot 1-started

xdotool type --delay 50 'a?o??'
key Return
shot 2-searched
key alt+b
clipboard "$work/found.txt"
grep -qx $'AMONG\r' "$work/found.txt" || fail "AMONG not on the clipboard: $(cat "$work/found.txt")"
[ "$(tail -c 2 "$work/found.txt" | od -An -tx1 | tr -d ' ')" = 0d0a ] ||
    fail "the clipboard text does not end with CR LF"

key alt+u
key alt+a
box=$(wait_for_window '^Add A Word To The User Dictionary$')
xdotool windowfocus --sync "$box" 2>/dev/null || true
xdotool type --delay 50 'qwzxyy'
shot 3-adding-word
key Return
shot 4-word-added
stop_program
grep -qx 'QWZXYY' "$(userdir)/User.dic" || fail "QWZXYY not saved in User.dic"

start_program
xdotool windowfocus --sync "$window" 2>/dev/null || true
xdotool type --delay 50 'QWZXY?'
key Return
key alt+b
shot 5-found-again
clipboard "$work/found-again.txt"
[ "$(od -An -c "$work/found-again.txt" | tr -s ' ')" = " Q W Z X Y Y \r \n" ] ||
    fail "the user word was not found after a restart: $(cat "$work/found-again.txt")"
stop_program
echo "end-to-end test passed"
