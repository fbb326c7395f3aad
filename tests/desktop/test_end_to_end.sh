#!/usr/bin/env bash
# Drives the installed program from outside as a user would: types a Crosswords
# pattern and presses Enter, exports the words with the clipboard button's
# access key, adds a word to the user dictionary through its input box, closes
# the window, and finds the word again after a restart. Screenshots of each
# stage go to SHOT_DIR.
# Usage (under xvfb-run): test_end_to_end.sh BUILD_DIR CLOSE_WINDOW_TOOL SHOT_DIR
source "$(dirname "$0")/desktop_common.sh"
shots=$3
mkdir -p "$shots"

shot() {
    sleep 0.3
    import -window root -crop 640x480+0+0 "$shots/$1.png"
}

key() {
    xdotool key --clearmodifiers "$@"
    sleep 0.3
}

clipboard() {
    xclip -o -selection clipboard 2>/dev/null || true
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
words=$(clipboard)
grep -qx $'AMONG\r' <<<"$words" || fail "AMONG not on the clipboard: $words"
[ "$(printf '%s' "$words" | tail -c 2 | od -An -c | tr -d ' ')" = '\r\n' ] ||
    fail "clipboard text does not end with CR LF"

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
words=$(clipboard)
[ "$words" = $'QWZXYY\r' ] || [ "$(printf '%s' "$words" | tr -d '\r\n')" = QWZXYY ] ||
    fail "the user word was not found after a restart: $words"
stop_program
echo "end-to-end test passed"
