#!/usr/bin/env bash
# One running copy per data folder, and an orderly end on a termination signal.
# A second start in the same folder leaves one main window and ends with
# status 0; a start in another folder opens a window of its own; a copy killed
# outright leaves no lock behind. SIGTERM, SIGHUP and SIGINT after an added word
# leave that word in "User.dic" and end with status 0.
# Usage (on an X server): test_instance_and_signals.sh PROGRAM MAIN-DIC
program=$1 main_dic=$2
source "$(dirname "$0")/program_in_folder.sh"

# wait_for_two_main_windows MESSAGE: fails with MESSAGE unless two main windows
# are shown within 10 s.
wait_for_two_main_windows() {
    for _ in $(seq 100); do
        [ "$(windows_named 'Lexorin! 1.0' | wc -l)" -eq 2 ] && return 0
        sleep 0.1
    done
    fail "$1"
}

# A second start in the same folder, reached by another path (a link).
first=$(new_folder first)
ln -s "$first" "$work/link-to-first"
start_in "$first"
owner=$pid
window=$(wait_for_window 'Lexorin! 1.0')
start_in "$work/link-to-first"
wait_for_exit "$pid"
[ "$status" -eq 0 ] || fail "a second start in the same folder ended with status $status"
kill -0 "$owner" 2>/dev/null || fail "the first copy ended when the second started"
[ "$(windows_named 'Lexorin! 1.0' | wc -l)" -eq 1 ] || fail "two main windows on one folder"

# Another folder runs side by side.
second=$(new_folder second)
start_in "$second"
other=$pid
wait_for_two_main_windows "no window for a second folder"
kill -9 "$other"
wait_for_exit "$other"

# A crashed copy's lock does not keep the folder from the next start.
start_in "$second"
wait_for_window 'Lexorin! 1.0' >/dev/null
wait_for_two_main_windows "a crashed copy's lock kept the folder"
kill -TERM "$pid" "$owner"
wait_for_exit "$pid"
wait_for_exit "$owner"

# Each termination signal runs the shut-down: the added word is saved.
for signal in TERM HUP INT; do
    folder=$(new_folder "signal-$signal")
    start_in "$folder"
    window=$(wait_for_window 'Lexorin! 1.0')
    add_user_word "$window" "qw${signal,,}"
    kill -"$signal" "$pid"
    wait_for_exit "$pid"
    [ "$status" -eq 0 ] || fail "SIG$signal: exit status $status"
    grep -qx "QW$signal" "$folder/User.dic" || fail "SIG$signal: the added word was not saved"
done

# A second signal while the "Write Error!" box of the first one waits for an
# answer starts nothing new: the box stays, a single one. (A folder in the way
# of "User.dic" makes the save fail, even for root.)
folder=$(new_folder write-error)
start_in "$folder"
window=$(wait_for_window 'Lexorin! 1.0')
add_user_word "$window" qwerror
mkdir "$folder/User.dic"
kill -TERM "$pid"
box=$(wait_for_window 'Write Error!')
kill -TERM "$pid"
sleep 0.5
[ "$(windows_named 'Write Error!' | wc -l)" -eq 1 ] || fail "a second signal started the shut-down again"
kill -0 "$pid" 2>/dev/null || fail "a second signal ended the program during its save"
rmdir "$folder/User.dic"
key "$box" Return
wait_for_exit "$pid"
[ "$status" -eq 0 ] || fail "exit status $status after a retried save"
grep -qx QWERROR "$folder/User.dic" || fail "the retried save did not write the word"
echo PASS
