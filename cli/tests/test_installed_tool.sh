#!/usr/bin/env bash
# lexorin-dict as a user gets it: installed into a staging root (DESTDIR) under
# two prefixes, run from an empty folder with a fresh HOME and a bare
# environment. Checks the default dictionaries and pronunciations, each
# installed language's entries against an independent folding of its lists
# (folded_entries.py),
# --help and --version, the exit codes, a closed pipe (search and define), the
# commands the help file shows, and that both manual pages render without
# warnings and describe every option
# --help lists.
#
# Usage: test_installed_tool.sh BUILD_DIR
set -euo pipefail

build=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

mkdir -p "$work/empty" "$work/home"
cd "$work/empty"

# run ARGS...: the installed tool; sets out, err and status.
run() {
    status=0
    env -i PATH=/usr/bin:/bin HOME="$work/home" "$tool" "$@" >"$work/out" 2>"$work/err" || status=$?
    out=$(cat "$work/out")
    err=$(cat "$work/err")
}

for prefix in /usr /opt/lexorin; do
    root="$work/stage$prefix"
    DESTDIR="$work/stage" cmake --install "$build" --prefix "$prefix" >/dev/null
    tool="$root/bin/lexorin-dict"

    rm -rf "$work/home/.local"
    run search anagrams listen
    [ "$status" -eq 0 ] && [ -z "$err" ] || fail "$prefix: search from an empty folder: $status $err"
    grep -qx SILENT <<<"$out" || fail "$prefix: the installed Main.Dic was not found: $out"

    installed=en
    for dir in "$root/share/lexorin"/*/; do
        code=$(basename "$dir")
        [ -f "$dir/Main.Dic" ] || continue
        installed="$installed $code"
        [ "$prefix" = /usr ] || continue # once is enough for the contents
        lists=$(sed -n 's/^  \(\/[^ ]*\) (package .*)$/\1/p' "$dir/Main.Dic.copyright")
        [ -n "$lists" ] || fail "$code: Main.Dic.copyright names no word list"
        # shellcheck disable=SC2086
        python3 "$(dirname "$0")/folded_entries.py" "$code" $lists >"$work/expected"
        env -i PATH=/usr/bin:/bin HOME="$work/home" "$tool" --language "$code" \
            search crosswords '*' >"$work/entries" 2>"$work/err" || fail "$code: $(cat "$work/err")"
        cmp -s "$work/expected" "$work/entries" ||
            fail "$code: the entries differ from the folded lists: $(diff "$work/expected" "$work/entries" | head -5)"
    done
    run search crosswords '*' --language xx
    named=$(sed -n 's/.*the installed ones are //p' <<<"$err" | tr -d ' ' | tr , '\n' | sort)
    [ "$status" -eq 2 ] && [ "$named" = "$(tr ' ' '\n' <<<"$installed" | sort)" ] ||
        fail "$prefix: an unknown language gave $status: $err"

    run sounds knight
    [ "$status" -eq 0 ] && [ -z "$err" ] && grep -qx NIGHT <<<"$out" ||
        fail "$prefix: the installed Sounds.Dic was not found: $status $err"

    mkdir -p "$work/home/.local/share/lexorin"
    printf 'LSTNEI\n' >"$work/home/.local/share/lexorin/User.dic"
    run search anagrams listen
    grep -qx LSTNEI <<<"$out" || fail "$prefix: the user's User.dic was not searched: $out"
    [ -z "$(ls -A "$work/empty")" ] || fail "$prefix: the tool left files in the working folder"

    run --help
    [ "$status" -eq 0 ] && [ -z "$err" ] || fail "$prefix: --help: $status $err"
    [[ $out == "Usage: lexorin-dict "* ]] || fail "$prefix: --help printed: $out"
    help=$out
    run --version
    [ "$status" -eq 0 ] && [ "$out" = "lexorin-dict 1.0" ] || fail "$prefix: --version: $out"

    # The commands the help file shows the user run as they stand and find
    # something.
    help_file="$root/share/lexorin/Lexorin.hlp"
    # (A command may run over two lines of the file.)
    mapfile -t shown < <(tr '\n' ' ' <"$help_file" |
        grep -o '<code>lexorin-dict [^<]*</code>' | sed -e 's|<code>lexorin-dict ||' -e 's|</code>||')
    [ "${#shown[@]}" -ge 6 ] || fail "$prefix: the help file shows ${#shown[@]} commands"
    for command in "${shown[@]}"; do
        eval "run $command"
        [ "$status" -eq 0 ] && [ -n "$out" ] && [ -z "$err" ] ||
            fail "$prefix: the help's 'lexorin-dict $command' gave $status, '$err'"
    done

    run search crosswords 'Q[^U'
    [ "$status" -eq 2 ] && [ -z "$out" ] && [ "$(wc -l <"$work/err")" -eq 1 ] ||
        fail "$prefix: a malformed query gave $status, '$out', '$err'"

    first=$({ env -i PATH=/usr/bin:/bin HOME="$work/home" "$tool" search crosswords '*' 2>"$work/err"
        echo $? >"$work/status"; } | head -n 1)
    [ "$first" = A ] && [ "$(cat "$work/status")" -eq 0 ] && [ ! -s "$work/err" ] ||
        fail "$prefix: a closed pipe gave status $(cat "$work/status"): $(cat "$work/err")"
    first=$({ env -i PATH=/usr/bin:/bin HOME="$work/home" "$tool" define geese listened 2>"$work/err"
        echo $? >"$work/status"; } | head -n 1)
    [ "$first" = geese ] && [ "$(cat "$work/status")" -eq 0 ] && [ ! -s "$work/err" ] ||
        fail "$prefix: define into a closed pipe gave status $(cat "$work/status"): $(cat "$work/err")"

    for page in lexorin-dict lexorin; do
        file="$root/share/man/man1/$page.1"
        [ -s "$file" ] || fail "$prefix: $page.1 is not installed"
        # From stdin, so that man needs no access to the staging folder.
        LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l - <"$file" >"$work/$page.txt" 2>"$work/warnings" ||
            fail "$page.1 does not render"
        [ ! -s "$work/warnings" ] || fail "$page.1 renders with warnings: $(cat "$work/warnings")"
        grep -q "^NAME" "$work/$page.txt" || fail "$page.1 has no NAME section"
    done
    for option in $(grep -o -- '--[a-z-]*' <<<"$help" | sort -u); do
        grep -q -- "$option" "$work/lexorin-dict.txt" || fail "lexorin-dict(1) does not describe $option"
    done
done
echo "installed tool test passed"
