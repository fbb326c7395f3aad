#!/usr/bin/env bash
# The real program on a real X server (run it on one of its own, with
# tests/desktop/with-own-xvfb.sh): it opens its window beside a "Main.Dic" and closes
# cleanly on a close request; without "Main.Dic" it shows only the "Lexorin!"
# message box and ends after OK. Both carry the program's icon.
# Usage: test_window.sh PROGRAM MAIN-DIC CLOSE-WINDOW-TOOL [SCREENSHOT-DIR]
program=$1 main_dic=$2 close_window=$3 shots=${4:-}
source "$(dirname "$0")/program_in_folder.sh"

# has_icon WHAT WINDOW: the window's icon, as the window manager reads it, in
# the sizes a desktop asks for (the display is given those up to 128 pixels).
has_icon() {
    local sizes
    sizes=$(xprop -id "$2" -notype _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | tr '\n' ' ')
    [ "$sizes" = "Icon (16 x 16) Icon (24 x 24) Icon (32 x 32) Icon (48 x 48) Icon (64 x 64) Icon (128 x 128) " ] ||
        fail "$1: the icon's sizes are: $sizes"
}

screenshot() {
    [ -n "$shots" ] || return 0
    mkdir -p "$shots"
    import -window root "$shots/$1.png"
}

# With a main dictionary: the window opens and a close request ends the program.
with=$(new_folder with)
start_in "$with"
window=$(wait_for_window 'Lexorin! 1.0')
sleep 0.3
has_icon "the main window" "$window"
screenshot window
"$close_window" "$window"
wait_for_exit "$pid"
[ "$status" -eq 0 ] || fail "exit status $status after a close request"
[ ! -e "$with/User.dic" ] || fail "an unchanged close wrote User.dic"

# Without a main dictionary: only the message box, then the end.
mkdir "$work/without"
start_in "$work/without"
box=$(wait_for_window 'Lexorin!')
if xdotool search --onlyvisible --name '^Lexorin! 1\.0$' >/dev/null 2>&1; then
    fail "the main window was shown without a main dictionary"
fi
sleep 0.3
has_icon "the box" "$box"
screenshot missing-main-dictionary
key "$box" Return
wait_for_exit "$pid"
[ "$status" -ne 0 ] || fail "exit status 0 without a main dictionary"
if xdotool search --name '^Lexorin! 1\.0$' >/dev/null 2>&1; then
    fail "a main window exists after the end"
fi
echo "PASS"
