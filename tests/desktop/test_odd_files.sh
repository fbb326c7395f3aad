#!/usr/bin/env bash
# The real program on a real X server (run it on one of its own, with
# tests/desktop/with-own-xvfb.sh), started beside odd files at the names of its
# two dictionaries: a FIFO, a character device, a directory, links to nothing
# and in a loop, a huge sparse file, a file nobody may read, text with a
# byte-order mark, CRLF line ends or in UTF-16. Each time it shows its window
# (odd User.dic) or its "Unable to open main dictionary!" box (odd Main.Dic)
# within the time limit, ends on a close, and leaves the file as it was.
# Usage: test_odd_files.sh PROGRAM MAIN-DIC CLOSE-WINDOW-TOOL [SECONDS]
program=$1 main_dic=$2 close_window=$3 limit=${4:-2}
source "$(dirname "$0")/program_in_folder.sh"

# make_special KIND NAME: puts an odd file of that kind at NAME.
make_special() {
    case $1 in
    fifo) mkfifo "$2" ;;
    device) ln -s /dev/zero "$2" ;;
    directory) mkdir "$2" && echo mine >"$2/notes.txt" ;;
    dangling) ln -s nowhere/User.dic "$2" ;;
    looping) ln -s "$2" "$2" ;;
    sparse) truncate -s 4G "$2" ;;
    mode000) printf 'KOALA\n' >"$2" && chmod 000 "$2" ;;
    bom) printf '\357\273\277KOALA\nWOMBAT\n' >"$2" ;;
    crlf) printf 'KOALA\r\nWOMBAT\r\n' >"$2" ;;
    utf16) printf 'K\0O\0A\0L\0A\0\n\0' >"$2" ;;
    esac
}

# fingerprint NAME: kind, inode, size, mode, a link's target and, for a small
# regular file, its checksum; not a byte is read from anything else.
fingerprint() {
    stat -c '%F %i %s %a %N' "$1" 2>/dev/null || echo nothing
    if [ -f "$1" ] && [ ! -L "$1" ] && [ -r "$1" ] && [ "$(stat -c %s "$1")" -lt 1048576 ]; then
        sha256sum <"$1"
    fi
}

# within_limit TITLE: the id of the visible window titled exactly TITLE, within
# the time limit; fails otherwise.
within_limit() {
    local id deadline=$((SECONDS + limit))
    while [ "$SECONDS" -le "$deadline" ]; do
        id=$(windows_named "$1" | head -n 1)
        if [ -n "$id" ]; then
            echo "$id"
            return 0
        fi
        kill -0 "$pid" 2>/dev/null || fail "the program ended early: $(cat "$work/program.log")"
        sleep 0.05
    done
    return 1
}

kinds="fifo device directory dangling looping sparse bom crlf utf16"
# Root reads files of mode 000.
[ "$(id -u)" -eq 0 ] || kinds="$kinds mode000"

for name in Main.Dic User.dic; do
    for kind in $kinds; do
        case="$name as $kind"
        folder=$(new_folder "$name-$kind")
        [ "$name" = User.dic ] || rm "$folder/Main.Dic"
        (cd "$folder" && make_special "$kind" "$name")
        before=$(fingerprint "$folder/$name")

        started=$(date +%s.%N)
        start_in "$folder"
        if [ "$name" = Main.Dic ]; then
            box=$(within_limit 'Lexorin!') || fail "$case: no box within $limit s"
            shown=$(date +%s.%N)
            key "$box" Return
        else
            window=$(within_limit 'Lexorin! 1.0') || fail "$case: no window within $limit s"
            shown=$(date +%s.%N)
            "$close_window" "$window"
        fi
        wait_for_exit "$pid"
        [ "$(fingerprint "$folder/$name")" = "$before" ] || fail "$case: the file changed"
        leftover=$(cd "$folder" && ls -A | grep -v -x -e Main.Dic -e User.dic || true)
        [ -z "$leftover" ] || fail "$case: left files behind: $leftover"
        echo "ok: $case, shown after" \
            "$(awk -v a="$started" -v b="$shown" 'BEGIN { printf "%.2f", b - a }') s"
    done
done
echo "PASS"
