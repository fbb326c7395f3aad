#!/usr/bin/env bash
# The installed program in another language, as its menu entry starts it:
# "lexorin --language de" finds MAEDCHEN for M??DCHEN in the German dictionary,
# keeps its files in a folder of their own beside English's, and a German
# user word stays out of English. --help names the dictionary in use; an
# unknown language or option is refused before any window.
# Usage (on an X server): test_languages.sh BUILD_DIR CLOSE_WINDOW_TOOL
source "$(dirname "$0")/desktop_common.sh"

key() {
    xdotool key --clearmodifiers "$@"
    sleep 0.3
}

# found PATTERN: the words the window finds for a Crosswords pattern, through
# the clipboard, one a line.
found() {
    xdotool windowfocus --sync "$window" 2>/dev/null || true
    key ctrl+a
    xdotool type --delay 50 "$1"
    key Return
    key alt+b
    xclip -o -selection clipboard 2>/dev/null | tr -d '\r' || true
}

install_staged
for code in fr de it es pt nl; do
    entry="$root/share/applications/org.lexorin.Lexorin.$code.desktop"
    desktop-file-validate "$entry" || fail "desktop entry of $code"
    grep -qx "Exec=lexorin --language $code" "$entry" || fail "$code: desktop entry Exec"
    [ -s "$root/share/lexorin/$code/Main.Dic" ] || fail "$code: no Main.Dic installed"
done
grep -qx 'Name=Lexorin! (Deutsch)' "$root/share/applications/org.lexorin.Lexorin.de.desktop" ||
    fail "the German desktop entry's name"

help=$(HOME="$work/home" "$root/bin/lexorin" --language de --help) || fail "--help failed"
grep -q 'Dictionary in use: Deutsch, German main dictionary (wngerman)' <<<"$help" ||
    fail "--help does not name the dictionary in use: $help"
status=0
HOME="$work/home" "$root/bin/lexorin" --language xx >"$work/out" 2>&1 || status=$?
[ "$status" -eq 2 ] && grep -q "unknown language 'xx'" "$work/out" ||
    fail "an unknown language gave $status: $(cat "$work/out")"
# A mistyped option starts no window, English or other: the usage instead.
for typo in "--langauge de" "--bogus"; do
    status=0
    # shellcheck disable=SC2086 # the option and its value
    HOME="$work/home" timeout 20 "$root/bin/lexorin" $typo >"$work/out" 2>"$work/err" || status=$?
    [ "$status" -eq 2 ] && grep -q "^Usage: lexorin" "$work/err" && [ ! -s "$work/out" ] ||
        fail "$typo gave $status: $(cat "$work/out" "$work/err")"
done
# The variable counts only when no --language is given.
LEXORIN_LANGUAGE=../x HOME="$work/home" "$root/bin/lexorin" --language de --help >"$work/out" ||
    fail "--language de with a bad LEXORIN_LANGUAGE: $(cat "$work/out")"
grep -q 'Dictionary in use: Deutsch' "$work/out" || fail "not German: $(cat "$work/out")"

start_program --language de
[ "$(xdotool getwindowname "$window")" = 'Lexorin! 1.0 - Deutsch' ] ||
    fail "the German window's title: $(xdotool getwindowname "$window")"
german=$(found 'M??DCHEN')
grep -qx MAEDCHEN <<<"$german" || fail "MAEDCHEN not found for M??DCHEN: $german"
stop_program
data=$(userdir)
cmp -s "$root/share/lexorin/de/Main.Dic" "$data/de/Main.Dic" || fail "the German Main.Dic was not copied"
[ -s "$data/de/Lexorin.hlp" ] || fail "the help was not copied into the German folder"
[ ! -e "$data/Main.Dic" ] || fail "the German start filled the English folder"

# A word that English's A?O?? would list beside AMONG, were it English's.
printf 'AZOZZ\n' >"$data/de/User.dic"
start_program
english=$(found 'A?O??')
grep -qx AMONG <<<"$english" || fail "English does not find AMONG for A?O??: $english"
! grep -qx AZOZZ <<<"$english" || fail "a German user word is found in English"
stop_program
cmp -s "$root/share/lexorin/Main.Dic" "$data/Main.Dic" || fail "the English Main.Dic was not copied"
[ "$(cat "$data/de/User.dic")" = AZOZZ ] || fail "the German User.dic changed"
echo "languages test passed"
