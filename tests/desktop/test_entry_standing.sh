#!/usr/bin/env bash
# How common an entry is, as a screen reader meets it: the first line of the
# description of an entry of the words found list, read through the AT-SPI
# tree of the running program (accessibility_bus.sh), on a small scored main
# dictionary, with ADOBO (rare there) in the user dictionary. The meanings
# from the installed WordNet follow, for a multi-word entry too.
# Usage (on an X server): test_entry_standing.sh PROGRAM SCORED-MAIN-DIC
program=$1 main_dic=$2
here=$(dirname "$0")
source "$here/accessibility_bus.sh"

# search WINDOW PATTERN: searches from the search string, then moves to the
# words found list's first entry.
search() {
    xdotool windowfocus --sync "$1" 2>/dev/null || true
    key "$1" ctrl+a
    xdotool type --delay 30 "$2"
    key "$1" Return Tab Tab Home
}

# reach WINDOW WORD: moves the current entry down until it is WORD, which the
# description a reached entry gets shows (a key press can get lost).
reach() {
    for _ in $(seq 10); do
        [ -n "$(description_of "$pid" "$2")" ] && return 0
        key "$1" Down
    done
    fail "$2 was not reached"
}

folder=$(new_folder user)
printf 'ADOBO\n' >"$folder/User.dic"
start_in "$folder"
window=$(wait_for_window 'Lexorin! 1.0')

search "$window" 'athom?'
athome=$(description_of "$pid" ATHOME)
echo "ATHOME: $athome"
[[ $athome == "less common phrase|noun (at home)|1. "*"|adverb (at home)|1. "* ]] ||
    fail "ATHOME is not described as a less common phrase with its meanings: $athome"

key "$window" shift+Tab shift+Tab
search "$window" 'a?o??'
# ABODE ABORT ADOBO ADOBO ADORN ALOOF ALOUD AMONG (ADOBO from each
# dictionary), from the first on.
abode=$(description_of "$pid" ABODE)
echo "ABODE: $abode"
[[ $abode == "common word|noun|1. "* ]] || fail "ABODE: $abode"
reach "$window" ADOBO
adobo=$(description_of "$pid" ADOBO)
echo "ADOBO: $adobo"
[[ $adobo == "user word|noun|1. "* ]] || fail "ADOBO is not a user word: $adobo"
reach "$window" ALOOF
aloof=$(description_of "$pid" ALOOF)
echo "ALOOF: $aloof"
[[ $aloof == "rare word|adjective|1. "* ]] || fail "ALOOF: $aloof"
# Entries not reached have no description yet.
[ -z "$(description_of "$pid" AMONG)" ] || fail "AMONG described before it was reached"

kill -TERM "$pid"
wait_for_exit "$pid"
[ "$status" -eq 0 ] || fail "the program ended with status $status"
echo PASS
