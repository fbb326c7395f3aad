#!/usr/bin/env bash
# The construction window as the lexorin package installs it, in a staging
# root: its menu entry and metainfo valid, its icons, its manual page
# rendering cleanly and describing every option of --help, its options'
# errors; started as a menu starts it, with a fresh HOME, it finds the
# installed dictionary, its window's class is the entry's StartupWMClass
# (a dock matches them), and a close request ends it cleanly.
# Usage (on an X server): desktop_grid_installed.sh BUILD_DIR CLOSE_WINDOW_TOOL
source "$(dirname "$0")/../../tests/desktop/desktop_common.sh"

install_staged
id=org.lexorin.LexorinGrid
entry="$root/share/applications/$id.desktop"
desktop-file-validate "$entry" || fail "desktop entry"
grep -qx 'Name=Lexorin! Grid' "$entry" || fail "the entry's name"
grep -qx 'Exec=lexorin-grid %F' "$entry" || fail "the entry's Exec"
appstreamcli validate --no-net "$root/share/metainfo/$id.metainfo.xml" >/dev/null ||
    fail "metainfo: $(appstreamcli validate --no-net "$root/share/metainfo/$id.metainfo.xml")"
for size in 48 256; do
    icon="$root/share/icons/hicolor/${size}x$size/apps/$id.png"
    [ "$(identify -format '%wx%h' "$icon")" = "${size}x$size" ] || fail "icon $icon"
done
[ -s "$root/share/icons/hicolor/scalable/apps/$id.svg" ] || fail "no scalable icon"

program="$root/bin/lexorin-grid"
help=$("$program" --help) || fail "--help failed"
LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l - <"$root/share/man/man1/lexorin-grid.1" \
    >"$work/page.txt" 2>"$work/warnings" || fail "lexorin-grid.1 does not render"
[ ! -s "$work/warnings" ] || fail "lexorin-grid.1 renders with warnings: $(cat "$work/warnings")"
for option in $(grep -o -- '--[a-z-]*' <<<"$help" | sort -u); do
    grep -q -- "$option" "$work/page.txt" || fail "lexorin-grid(1) does not describe $option"
done
status=0
"$program" --no-such-option 2>"$work/err" || status=$?
[ "$status" -eq 2 ] && [ "$(wc -l <"$work/err")" -eq 1 ] || fail "a wrong option gave $status"
status=0
"$program" --language xx 2>"$work/err" || status=$?
[ "$status" -eq 2 ] && grep -q "unknown language 'xx'" "$work/err" || fail "a wrong language gave $status"

HOME="$work/home" XDG_DATA_HOME= XDG_CONFIG_HOME= QT_QPA_PLATFORM=xcb "$program" \
    >"$work/program.log" 2>&1 &
program_pid=$!
window=""
for _ in $(seq 100); do
    window=$(xdotool search --onlyvisible --name '^Untitled - Lexorin! Grid$' 2>/dev/null | head -n 1) || true
    [ -n "$window" ] && break
    kill -0 "$program_pid" 2>/dev/null || fail "the program ended early: $(cat "$work/program.log")"
    sleep 0.1
done
[ -n "$window" ] || fail "no window: $(cat "$work/program.log")"
class=$(xprop -id "$window" WM_CLASS | sed 's/.*= //')
wanted=$(sed -n 's/^StartupWMClass=//p' "$entry")
[[ $class == *"\"$wanted\""* ]] || fail "the window's class $class is not the entry's $wanted"
stop_program
! grep -q "cannot load main dictionary" "$work/program.log" || fail "$(cat "$work/program.log")"
echo PASS
