#!/usr/bin/env bash
# A signal while the largest user dictionary is being saved: the save runs on
# to its end, or (SIGKILL) "User.dic" keeps its old or its new content whole,
# never a torn file, and the temporary file the killed save left is gone after
# the next start. The signals land at chosen moments of the write: as its
# temporary file is created, first written to, and renamed over the old file.
# Usage (on an X server): test_signal_during_save.sh PROGRAM MAIN-DIC
#                          CLOSE-WINDOW SIGNAL-AT-WRITE
program=$1 main_dic=$2 close_window=$3 signal_at_write=$4
here=$(dirname "$0")
source "$here/program_in_folder.sh"
source "$here/big_user_dictionary.sh"

big_user_dic "$work/User.dic"
saved_after_adding "$work/User.dic" >"$work/new"

# The save is started by a close of the window or by a first signal.
rows=(
    "create close TERM"
    "write close TERM"
    "create TERM TERM"
    "write TERM INT"
    "create close KILL"
    "write close KILL"
    "rename close KILL"
)
for row in "${rows[@]}"; do
    read -r moment how signal <<<"$row"
    name="$signal at the $moment of a save after a $how"
    folder=$(new_folder "$moment-$how-$signal")
    cp "$work/User.dic" "$folder/User.dic"
    start_in "$folder"
    window=$(wait_for_window 'Lexorin! 1.0')
    add_user_word "$window" "${added_word,,}"

    "$signal_at_write" "$folder" User.dic "$moment" "$pid" "$(kill -l "$signal")" \
        >"$work/watcher" 2>&1 &
    watcher=$!
    for _ in $(seq 50); do grep -q watching "$work/watcher" && break; sleep 0.1; done
    if [ "$how" = close ]; then
        "$close_window" "$window"
    else
        kill -"$how" "$pid"
    fi
    wait "$watcher" || fail "$name: the signal did not come during the save: $(cat "$work/watcher")"
    wait_for_exit "$pid"

    if [ "$signal" != KILL ]; then
        [ "$status" -eq 0 ] || fail "$name: exit status $status"
        cmp -s "$folder/User.dic" "$work/new" || fail "$name: the new file is not whole"
        [ "$(temporaries "$folder")" -eq 0 ] || fail "$name: a temporary file was left"
        continue
    fi
    cmp -s "$folder/User.dic" "$work/User.dic" || cmp -s "$folder/User.dic" "$work/new" ||
        fail "$name: User.dic is torn ($(wc -c <"$folder/User.dic") bytes)"
    case $moment in
    create)
        cmp -s "$folder/User.dic" "$work/User.dic" || fail "$name: the old file was not kept"
        [ "$(temporaries "$folder")" -eq 1 ] || fail "$name: no temporary file was left"
        ;;
    rename)
        cmp -s "$folder/User.dic" "$work/new" || fail "$name: the renamed file is not the new one"
        ;;
    esac
    # The next start, which changes nothing and so saves nothing, clears it.
    cp "$folder/User.dic" "$work/after-kill"
    start_in "$folder"
    window=$(wait_for_window 'Lexorin! 1.0')
    "$close_window" "$window"
    wait_for_exit "$pid"
    [ "$status" -eq 0 ] || fail "$name: the next start ended with status $status"
    [ "$(temporaries "$folder")" -eq 0 ] || fail "$name: the next start left the temporary file"
    cmp -s "$folder/User.dic" "$work/after-kill" || fail "$name: the next start changed User.dic"
done
echo PASS
