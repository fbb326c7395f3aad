# Shared by the desktop tests that read the program through AT-SPI: source it
# after setting `program` and `main_dic`, in place of program_in_folder.sh. It
# runs the test again inside a D-Bus session of its own, then starts the
# accessibility bus there and makes Qt programs join it; accessible_tree then
# reads the program as a screen reader does.
if [ -z "${LEXORIN_IN_BUS:-}" ]; then
    exec env LEXORIN_IN_BUS=1 dbus-run-session -- bash "$0" "$@"
fi
source "$(dirname "${BASH_SOURCE[0]}")/program_in_folder.sh"
# In a process group of its own, so that its bus daemon ends with it.
setsid /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
pids+=("-$!")
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
sleep 0.5

# accessible_tree PID [--events SECONDS]: what a screen reader sees of the
# program, one object a line (see accessible_tree.py).
accessible_tree_script=$(dirname "${BASH_SOURCE[0]}")/accessible_tree.py
accessible_tree() {
    /usr/bin/python3 "$accessible_tree_script" "$@"
}

# description_of PID WORD: the description of the first list item WORD, its
# lines joined by '|' (the tree prints them as lines of their own).
description_of() {
    accessible_tree "$1" | awk -F'\t' -v word="$2" '
        on && /^[0-9]+\t/ { exit }
        on { text = text "|" $0; next }
        $2 == "list item" && $3 == word { on = 1; text = $4 }
        END { print text }'
}
