# Shared by the desktop tests: install the build into a staging root and drive
# the installed program under the X server the test runs in (xvfb-run).
set -euo pipefail

build=$1
close_window=$2
work=$(mktemp -d)
cleanup() {
    if [ -n "${program_pid:-}" ] && kill -0 "$program_pid" 2>/dev/null; then
        kill "$program_pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

install_staged() {
    DESTDIR="$work/root" cmake --install "$build" --prefix /usr >/dev/null
    root="$work/root/usr"
}

# start_program [ARG...]: starts the installed launcher with a fresh HOME and
# waits for its main window (titled "Lexorin! 1.0", in another language
# "Lexorin! 1.0 - " and the language's name); sets program_pid and window.
start_program() {
    HOME="$work/home" XDG_DATA_HOME= QT_QPA_PLATFORM=xcb "$root/bin/lexorin" "$@" \
        >"$work/program.log" 2>&1 &
    program_pid=$!
    window=""
    for _ in $(seq 1 100); do
        window=$(xdotool search --onlyvisible --name '^Lexorin! 1\.0( - .+)?$' 2>/dev/null | head -n 1) || true
        [ -n "$window" ] && return 0
        kill -0 "$program_pid" 2>/dev/null || fail "the program ended early: $(cat "$work/program.log")"
        sleep 0.1
    done
    fail "no window 'Lexorin! 1.0' appeared"
}

# stop_program: closes the main window as a window manager would, and checks
# that the program ends cleanly.
stop_program() {
    "$close_window" "$window"
    local status=0
    for _ in $(seq 1 100); do
        kill -0 "$program_pid" 2>/dev/null || break
        sleep 0.1
    done
    wait "$program_pid" || status=$?
    program_pid=""
    [ "$status" -eq 0 ] || fail "the program ended with status $status: $(cat "$work/program.log")"
}

userdir() {
    echo "$work/home/.local/share/lexorin"
}
