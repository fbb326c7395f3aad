#!/usr/bin/env bash
# Installs into a staging root, validates the desktop integration, and starts
# the installed launcher twice with a fresh HOME: the per-user directory is
# created and filled, and a "User.dic" in it survives the second start.
# Usage (on an X server): test_install.sh BUILD_DIR CLOSE_WINDOW_TOOL
source "$(dirname "$0")/desktop_common.sh"

install_staged

id=org.lexorin.Lexorin
desktop-file-validate "$root/share/applications/$id.desktop" || fail "desktop entry"
appstreamcli validate --no-net "$root/share/metainfo/$id.metainfo.xml" >/dev/null ||
    fail "metainfo: $(appstreamcli validate --no-net "$root/share/metainfo/$id.metainfo.xml")"
for icon in scalable/apps/$id.svg 48x48/apps/$id.png 256x256/apps/$id.png; do
    [ -s "$root/share/icons/hicolor/$icon" ] || fail "icon $icon missing"
done
[ "$(identify -format '%wx%h' "$root/share/icons/hicolor/48x48/apps/$id.png")" = 48x48 ] ||
    fail "48 pixel icon has the wrong size"
[ "$(identify -format '%wx%h' "$root/share/icons/hicolor/256x256/apps/$id.png")" = 256x256 ] ||
    fail "256 pixel icon has the wrong size"
grep -q '^Exec=lexorin$' "$root/share/applications/$id.desktop" || fail "desktop entry Exec"

start_program
data=$(userdir)
for f in "$root/share/lexorin"/*; do
    # The other languages' folders go to folders of their own (test_languages.sh).
    [ -f "$f" ] || continue
    cmp -s "$f" "$data/$(basename "$f")" || fail "$(basename "$f") not copied to the user directory"
done
[ ! -e "$data/User.dic" ] || fail "a first start created User.dic"
stop_program

printf 'MYWORD\nZEBRAFISHLIKE\n' >"$data/User.dic"
before=$(sha256sum <"$data/User.dic")
touch "$root/share/lexorin/Main.Dic" # an upgrade brings newer data files
start_program
stop_program
[ "$(sha256sum <"$data/User.dic")" = "$before" ] || fail "User.dic changed by a second start"
cmp -s "$root/share/lexorin/Main.Dic" "$data/Main.Dic" || fail "a newer Main.Dic was not refreshed"
[ ! "$root/share/lexorin/Main.Dic" -nt "$data/Main.Dic" ] || fail "refreshed copy is still older"
echo "install test passed"
