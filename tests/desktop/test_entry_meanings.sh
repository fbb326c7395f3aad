#!/usr/bin/env bash
# The meanings of the entries as a screen reader meets them, read through the
# AT-SPI tree of the running program (accessibility_bus.sh), from the installed
# WordNet, with a user dictionary of AMONG and GEESE: nothing is described
# before an entry is reached; moving to GEESE with the keyboard makes its
# meanings the item's description; AMONG, which WordNet does not know, has none.
# Usage (on an X server): test_entry_meanings.sh PROGRAM MAIN-DIC
program=$1 main_dic=$2
here=$(dirname "$0")
source "$here/accessibility_bus.sh"

folder=$(new_folder user)
printf 'AMONG\nGEESE\n' >"$folder/User.dic"
start_in "$folder"
window=$(wait_for_window 'Lexorin! 1.0')
[ -z "$(description_of "$pid" GEESE)" ] || fail "GEESE described before it was reached"

# The user dictionary's tab, its list (AMONG current), then GEESE.
key "$window" alt+u Tab Home Down
geese=$(description_of "$pid" GEESE)
echo "GEESE: $geese"
[[ $geese == "noun (goose)|1. web-footed long-necked"* ]] ||
    fail "GEESE is not described as goose: $geese"
[[ $geese == *"|3. flesh of a goose (domestic or wild)" ]] || fail "not all three senses: $geese"
[ -z "$(description_of "$pid" AMONG)" ] || fail "AMONG has a description"

kill -TERM "$pid"
wait_for_exit "$pid"
[ "$status" -eq 0 ] || fail "the program ended with status $status"
echo PASS
