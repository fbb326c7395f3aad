#!/usr/bin/env bash
# The real window on an X server of its own, driven with the keyboard and
# read through AT-SPI as a screen reader reads it: a new grid drawn with
# blocks, a theme entry typed, the candidates of a slot compared with
# `lexorin-dict grid` on the same grid, a fill compared with `lexorin-dict
# fill` for the same seed, undone, the grid saved through the file dialog,
# the file opened again in a new start, changed, the program ended by a
# signal, and the change recovered at the next start; a new file named on
# the command line; an unusable user dictionary told in a box.
# Usage (on an X server): desktop_grid_window.sh LEXORIN-GRID LEXORIN-DICT MAIN-DIC
program=$1 tool=$2 main_dic=$3
here=$(dirname "$0")
source "$here/../../tests/desktop/accessibility_bus.sh"
export HOME="$work/home" XDG_DATA_HOME= XDG_CONFIG_HOME="$work/home/.config"
mkdir -p "$HOME"
user="$work/no-user-dictionary"

reader() { /usr/bin/python3 "$here/grid_atspi.py" "$@"; }

# The grid as the table's cells name its squares ("1 L", "blank", "2 blank,
# E forced", "block"), as grid text.
grid_text() {
    reader "$1" grid | awk -F'\t' '{
        line = ""
        for (i = 1; i <= NF; i++) {
            n = split($i, part, " ")
            line = line ($i == "block" ? "#" : $i ~ /blank/ ? "." : part[n])
        }
        print line
    }'
}

# expect_grid PID TEXT: waits up to 10 s for the cells to read TEXT.
expect_grid() {
    local now
    for _ in $(seq 50); do
        now=$(grid_text "$1")
        [ "$now" = "$2" ] && return 0
        sleep 0.2
    done
    fail "the grid reads '$now', not '$2'"
}

# candidates PID: the words of the list, as the status bar has settled.
candidates() { reader "$1" candidates | sed 's/, .*//'; }

start() {
    (exec "$program" --main "$main_dic" --user "$user" "$@" >>"$work/program.log" 2>&1) &
    pid=$!
    pids+=("$pid")
}

start
window=$(wait_for_window 'Untitled - Lexorin! Grid')

# A new 5 x 5 grid: the dialog's width is selected, then its height.
key "$window" ctrl+n
dialog=$(wait_for_window 'New Grid')
xdotool windowfocus --sync "$dialog" 2>/dev/null || true
xdotool type --delay 30 '5'
key "$dialog" Tab ctrl+a
xdotool type --delay 30 '5'
key "$dialog" Return
expect_grid "$pid" "$(printf '.....\n.....\n.....\n.....\n.....')"

# A block on the last square of the first row brings its mate; Tab goes to
# 1A, where the theme entry goes. A screen reader hears the status bar's new
# counts meanwhile, and no clue line renamed to the name it had.
accessible_tree "$pid" --events 6 >"$work/events.txt" &
watcher=$!
for _ in $(seq 50); do grep -q watching "$work/events.txt" && break; sleep 0.1; done
sleep 2 # until the program has heard of the listener
key "$window" Right Right Right Right period Tab
xdotool type --delay 40 'LOVE'
drawn=$(printf 'LOVE#\n.....\n.....\n.....\n#....')
expect_grid "$pid" "$drawn"
wait "$watcher"
grep -qE $'^name-changed\tlabel\t1A: [0-9]+ candidates?$' "$work/events.txt" ||
    fail "no new count was heard: $(cat "$work/events.txt")"
! grep -q $'^name-changed\ttext\tClue' "$work/events.txt" ||
    fail "the clue line was renamed: $(cat "$work/events.txt")"
[ "$(xdotool getwindowname "$window")" = 'Untitled* - Lexorin! Grid' ] ||
    fail "the title is '$(xdotool getwindowname "$window")'"

# The next slot, 5A: its candidates as lexorin-dict grid gives them.
key "$window" Tab
printf '%s\n' "$drawn" >"$work/drawn.txt"
"$tool" grid "$work/drawn.txt" --main "$main_dic" --user "$user" --limit 0 |
    awk -F'\t' '$1 == "5A" { gsub(" ", "\n", $4); print $4 }' >"$work/expected.txt"
[ "$(wc -l <"$work/expected.txt")" -gt 10 ] || fail "lexorin-dict grid gave too few words for 5A"
for _ in $(seq 50); do
    candidates "$pid" >"$work/shown.txt"
    cmp -s "$work/shown.txt" "$work/expected.txt" && break
    sleep 0.2
done
diff "$work/expected.txt" "$work/shown.txt" >/dev/null ||
    fail "the candidates of 5A differ from lexorin-dict grid: $(diff "$work/expected.txt" "$work/shown.txt" | head -5)"
echo "5A: $(wc -l <"$work/shown.txt") candidates, as lexorin-dict grid"

# Fill: the same as lexorin-dict fill with the same seed (0); then undo.
key "$window" ctrl+shift+f
filled=$("$tool" fill "$work/drawn.txt" --main "$main_dic" --user "$user" --seed 0)
expect_grid "$pid" "$filled"
key "$window" ctrl+z
expect_grid "$pid" "$drawn"
key "$window" ctrl+shift+z
expect_grid "$pid" "$filled"

# Save: the file dialog takes the name typed.
key "$window" ctrl+s
dialog=$(wait_for_window 'Save Grid As')
xdotool windowfocus --sync "$dialog" 2>/dev/null || true
key "$dialog" ctrl+a
xdotool type --delay 20 "$work/grid.txt"
key "$dialog" Return
wait_for_window 'grid.txt - Lexorin! Grid' >/dev/null
[ "$(cat "$work/grid.txt")" = "$filled" ] || fail "the saved file holds '$(cat "$work/grid.txt")'"
key "$window" ctrl+q
wait_for_exit "$pid"
[ "$status" -eq 0 ] || fail "the program ended with status $status"

# Opened again, changed, and ended by a signal (a logout): the change is
# kept, and offered back at the next start.
start "$work/grid.txt"
window=$(wait_for_window 'grid.txt - Lexorin! Grid')
expect_grid "$pid" "$filled"
key "$window" Delete
changed=$(sed '1s/^./\./' <<<"$filled")
expect_grid "$pid" "$changed"
kill -TERM "$pid"
wait_for_exit "$pid"
[ "$status" -eq 0 ] || fail "a termination signal gave status $status"
[ "$(cat "$work/grid.txt")" = "$filled" ] || fail "the signal changed the file"
start
box=$(wait_for_window 'Recover Grid')
key "$box" Return
wait_for_window 'grid.txt\* - Lexorin! Grid' >/dev/null
expect_grid "$pid" "$changed"
kill -TERM "$pid"
wait_for_exit "$pid"

# A name not there yet, as an editor takes one: a blank grid that Save
# writes under it, without asking for a name.
start "$work/fresh.xd"
box=$(wait_for_window 'Recover Grid')
key "$box" Escape
window=$(wait_for_window 'fresh.xd - Lexorin! Grid')
[ ! -e "$work/fresh.xd" ] || fail "a file was made before Save"
key "$window" F
wait_for_window 'fresh.xd\* - Lexorin! Grid' >/dev/null
key "$window" ctrl+s
wait_for_window 'fresh.xd - Lexorin! Grid' >/dev/null
grep -q '^F' "$work/fresh.xd" || fail "fresh.xd holds '$(cat "$work/fresh.xd")'"
kill -TERM "$pid"
wait_for_exit "$pid"

# A user dictionary that cannot be used, started as from a menu (nobody reads
# stderr): the window says so.
(exec "$program" --main "$main_dic" --user /dev/zero >>"$work/program.log" 2>&1) &
pid=$!
pids+=("$pid")
box=$(wait_for_window 'Recover Grid')
key "$box" Escape
box=$(wait_for_window 'Words Left Out')
key "$box" Return
wait_for_window 'Untitled - Lexorin! Grid' >/dev/null
kill -TERM "$pid"
wait_for_exit "$pid"
echo PASS
