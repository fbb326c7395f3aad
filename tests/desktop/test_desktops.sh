#!/usr/bin/env bash
# The program as the desktops and a screen reader see it, read through the
# AT-SPI tree of the running program (accessibility_bus.sh):
# - Enter in the search string and on a search mode runs the search on every
#   desktop and platform theme (GNOME and XFCE with the GTK theme, KDE, none);
# - both lists are named after their frames, the frames' pictures are not in
#   the tree, the example picture says what it shows, and every new status
#   text is announced, the same sentence twice as well;
# - F2 on the current entry of either list opens its edit box;
# - a dock matches the window to the desktop entry: the window's class is the
#   entry's StartupWMClass.
# Usage (on an X server): test_desktops.sh PROGRAM MAIN-DIC
program=$1 main_dic=$2
here=$(dirname "$0")
source "$here/accessibility_bus.sh"

# status_of PID: the status bar's sentence (the last label of the tree).
status_of() {
    accessible_tree "$1" | awk -F'\t' '$2 == "label" { text = $3 } END { print text }'
}

# expect_status PID TEXT: waits up to 5 s for the status bar to say TEXT.
expect_status() {
    local now
    for _ in $(seq 25); do
        now=$(status_of "$1")
        [ "$now" = "$2" ] && return 0
        sleep 0.2
    done
    fail "status bar says '$now', not '$2'"
}

# GTK's own bridge would hide Qt's objects under the GTK theme: NO_AT_BRIDGE.
desktops=(
    "GNOME XDG_CURRENT_DESKTOP=GNOME QT_QPA_PLATFORMTHEME=gtk3 NO_AT_BRIDGE=1"
    "XFCE XDG_CURRENT_DESKTOP=XFCE QT_QPA_PLATFORMTHEME=gtk3 NO_AT_BRIDGE=1"
    "KDE XDG_CURRENT_DESKTOP=KDE"
    "none XDG_CURRENT_DESKTOP="
)
for row in "${desktops[@]}"; do
    read -r name settings <<<"$row"
    # shellcheck disable=SC2086
    start_in "$(new_folder "enter-$name")" $settings
    window=$(wait_for_window 'Lexorin! 1.0')
    xdotool windowfocus --sync "$window" 2>/dev/null || true
    xdotool type --delay 30 'a?o??'
    key "$window" Return
    expect_status "$pid" 'Search successful!  2 word(s) found!' || fail "$name: Enter did not search"
    # From a search mode's option button, too (Alt+C selects it and moves there).
    key "$window" ctrl+a
    xdotool type --delay 30 'd??'
    key "$window" alt+c Return
    expect_status "$pid" 'Search successful!  1 word(s) found!' ||
        fail "$name: Enter on a search mode did not search"
    kill -TERM "$pid"
    wait_for_exit "$pid"
done

# The names a screen reader reads.
folder=$(new_folder names)
start_in "$folder"
window=$(wait_for_window 'Lexorin! 1.0')
entry_class=$(sed -n 's/^StartupWMClass=//p' "$here/../../packaging/org.lexorin.Lexorin.desktop")
[ -n "$entry_class" ] || fail "the desktop entry has no StartupWMClass"
xprop -id "$window" WM_CLASS | grep -qF ", \"$entry_class\"" ||
    fail "window class $(xprop -id "$window" WM_CLASS) is not the entry's $entry_class"
accessible_tree "$pid" >"$work/tree"
grep -qP '\tlist\tWord\(s\) Found\t' "$work/tree" || fail "the words found list has no name"
grep -qP '\tlist\tWord\(s\) In User Dictionary\t' "$work/tree" ||
    fail "the user dictionary's list has no name"
grep -qP '\timage\tExample\tThe pattern A\?O\?\? in a crossword, filled in as AMONG$' \
    "$work/tree" || fail "the example picture does not say what it shows"
# Labels: "Example:" and the status bar's sentence, no pictures.
labels=$(awk -F'\t' '$2 == "label" { print $3 }' "$work/tree")
[ "$labels" = $'Example:\nWelcome to Lexorin! - Hit F1 for help' ] ||
    fail "the labels are not just Example: and the status: $labels"
grep -qP '\tpush button\t&?Go!?' "$work/tree" || fail "Go lost its caption as name"

# Every new status text is announced, the same sentence twice as well.
accessible_tree "$pid" --events 4 >"$work/events" &
watcher=$!
for _ in $(seq 50); do grep -q watching "$work/events" && break; sleep 0.1; done
xdotool windowfocus --sync "$window" 2>/dev/null || true
xdotool type --delay 30 'a?o??'
key "$window" Return Return
wait "$watcher" || true
[ "$(grep -cP '^name-changed\tlabel\tSearch successful!  2 word\(s\) found!$' "$work/events")" -ge 2 ] ||
    fail "the status text was not announced at each search: $(cat "$work/events")"

# F2 on the current entry of the words found list, then of the user's list.
key "$window" Tab Tab F2
box=$(wait_for_window 'Edit A Word In The Words Found List')
key "$box" Escape
add_user_word "$window" qwedit
# A click on the list's first entry (the list starts 96 px below the window's
# top edge) makes it the current one.
xdotool mousemove --window "$window" 60 104 click 1
key "$window" F2
box=$(wait_for_window 'Edit A Word In The User Dictionary')
key "$box" Escape
kill -TERM "$pid"
wait_for_exit "$pid"
echo PASS
