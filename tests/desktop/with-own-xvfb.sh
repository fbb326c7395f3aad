#!/usr/bin/env bash
# Runs a command on an X server of its own: Xvfb picks a free display itself
# (-displayfd). Under load, tests run in parallel were seen failing to connect
# to the display their server had named; so servers are started one at a time
# (a lock on a file in the temporary folder), the command runs only once a
# client has been served on the new display, and a server that does not get
# there is started again.
set -euo pipefail

workdir=$(mktemp -d)
server=
trap 'kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true; rm -rf "$workdir"' EXIT

# start_server: starts Xvfb; sets display once it serves a client.
start_server() {
    : >"$workdir/display"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$workdir/display" \
        2>"$workdir/xvfb.log" 9>&- &
    server=$!
    for _ in $(seq 100); do
        if [ -s "$workdir/display" ]; then
            display=":$(head -n 1 "$workdir/display")"
            xdpyinfo -display "$display" >/dev/null 2>&1 && return 0
            display=
        fi
        kill -0 "$server" 2>/dev/null || return 1
        sleep 0.1
    done
    return 1
}

display=
exec 9>"${TMPDIR:-/tmp}/lexorin-xvfb-start.lock"
flock 9
for _ in 1 2 3; do
    start_server && break
    kill "$server" 2>/dev/null || true
    wait "$server" 2>/dev/null || true
done
flock -u 9
exec 9>&-
[ -n "$display" ] || { cat "$workdir/xvfb.log" >&2; echo "Xvfb did not start" >&2; exit 1; }

DISPLAY="$display" "$@"
