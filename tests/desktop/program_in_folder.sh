# Shared by the desktop tests that start the built program by hand in folders
# of their own (each beside a copy of the test main dictionary), as a user
# would: start it, wait for its windows, press keys, wait for its end.
# Source it after setting `program` and `main_dic`.
set -euo pipefail
export QT_QPA_PLATFORM=xcb

work=$(mktemp -d)
# Locks and sockets of the test's own copies, apart from any other run.
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
pids=()
cleanup() {
    # A negative entry is a process group.
    for p in "${pids[@]}"; do kill -9 -- "$p" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# new_folder NAME: a data folder holding the test main dictionary; prints its path.
new_folder() {
    mkdir -p "$work/$1"
    cp "$main_dic" "$work/$1/Main.Dic"
    echo "$work/$1"
}

# start_in FOLDER [ENV=VALUE...]: starts the program there; sets `pid`.
start_in() {
    local folder=$1
    shift
    (cd "$folder" && exec env "$@" "$program" >>"$work/program.log" 2>&1) &
    pid=$!
    pids+=("$pid")
}

# windows_named TITLE: the ids of the visible windows titled exactly TITLE.
windows_named() {
    xdotool search --onlyvisible --name "^$1\$" 2>/dev/null || true
}

# wait_for_window TITLE: prints the id of the first such window, within 10 s.
wait_for_window() {
    local id
    for _ in $(seq 100); do
        id=$(windows_named "$1" | head -n 1)
        if [ -n "$id" ]; then
            echo "$id"
            return 0
        fi
        sleep 0.1
    done
    fail "no window '$1' appeared: $(cat "$work/program.log")"
}

# wait_for_exit PID: waits up to 10 s for its end; sets `status`.
wait_for_exit() {
    for _ in $(seq 100); do
        if ! kill -0 "$1" 2>/dev/null; then
            status=0
            wait "$1" || status=$?
            return 0
        fi
        sleep 0.1
    done
    fail "the program did not end"
}

# key WINDOW KEYS...: focuses the window and presses the keys, one after another.
key() {
    local window=$1
    shift
    xdotool windowfocus --sync "$window" 2>/dev/null || true
    for k in "$@"; do
        xdotool key --clearmodifiers "$k"
        sleep 0.2
    done
}

# add_user_word WINDOW WORD: adds WORD through the user dictionary's Add box.
add_user_word() {
    key "$1" alt+u alt+a
    local box
    box=$(wait_for_window 'Add A Word To The User Dictionary')
    xdotool windowfocus --sync "$box" 2>/dev/null || true
    xdotool type --delay 30 "$2"
    key "$box" Return
}
