#!/usr/bin/env bash
# The end of a session under a real session manager (xsm, on the test's own X
# server; its buttons are pressed with the mouse) with the largest user
# dictionary changed:
# - a shutdown with checkpoint saves the words, whole, though a SIGTERM comes
#   in the middle of the write, and the program ends with status 0;
# - a user dictionary that was taken in only in part is kept aside and the
#   words are saved before the box that says where it went, which does not
#   hold up the end: the program ends with nobody answering it;
# - an immediate shutdown (the end without a request to save) saves too.
# Usage (on an X server): test_session_end.sh PROGRAM MAIN-DIC SIGNAL-AT-WRITE
program=$1 main_dic=$2 signal_at_write=$3
here=$(dirname "$0")
source "$here/program_in_folder.sh"
source "$here/big_user_dictionary.sh"

# xsm's main window and its shutdown box, in pixels of their own (its Athena
# widgets use the server's built-in fixed font, so they do not move).
shutdown_button="143 49" with_checkpoint="143 75" immediately="143 104"
session_name="180 17" shutdown_ok="48 135"

# press WINDOW X Y [RELEASE-X RELEASE-Y]: a mouse press there, the release at
# the second place (an item of the menu the press opened) or at the same one.
press() {
    xdotool mousemove --window "$1" "$2" "$3" sleep 0.2 mousedown 1 sleep 0.3 \
        mousemove --window "$1" "${4:-$2}" "${5:-$3}" sleep 0.3 mouseup 1
}

# start_session CASE USER-DIC-EXTRA-LINE: a session manager of its own, in a
# home of its own, which starts the program in a folder holding the big user
# dictionary; sets folder, status_file, manager and window.
start_session() {
    local home=$work/home-$1
    folder=$(new_folder "$1")
    big_user_dic "$folder/User.dic" "$2"
    cp "$folder/User.dic" "$work/$1.old"
    status_file=$work/$1.status
    mkdir -p "$home"
    # xsm runs each line of the file as a command of the new session.
    printf "sh -c 'cd \"%s\" && \"%s\" >>\"%s\" 2>&1; echo \$? >\"%s\"'\n" \
        "$folder" "$program" "$work/$1.log" "$status_file" >"$home/.xsmstartup"
    HOME=$home xsm >>"$work/xsm.log" 2>&1 &
    manager=$!
    pids+=("$manager")
    window=$(wait_for_window 'Lexorin! 1.0')
    pid=$(xdotool getwindowpid "$window")
}

# end_session checkpoint|immediately: the user's shutdown in xsm's window.
end_session() {
    local xsm
    xsm=$(wait_for_window 'xsm: Default')
    if [ "$1" = immediately ]; then
        # shellcheck disable=SC2086
        press "$xsm" $shutdown_button $immediately
        return
    fi
    # shellcheck disable=SC2086
    press "$xsm" $shutdown_button $with_checkpoint
    local box
    box=$(wait_for_window Shutdown)
    # The session started from .xsmstartup has no name yet: a checkpoint needs
    # one, typed into the box once it has the keyboard (there is no window
    # manager to give it). Interaction "Any" is chosen already.
    xdotool windowfocus "$box"
    # shellcheck disable=SC2086
    xdotool mousemove --window "$box" $session_name click 1 sleep 0.3 type --delay 30 lexorin
    # shellcheck disable=SC2086
    press "$box" $shutdown_ok
}

# program_status: waits up to 20 s for the program's exit status.
program_status() {
    for _ in $(seq 200); do
        [ -s "$status_file" ] && { cat "$status_file"; return 0; }
        sleep 0.1
    done
    fail "the program did not end with the session: $(cat "$work"/*.log)"
}

# A shutdown with checkpoint, a SIGTERM in the middle of the save it asks for.
start_session checkpoint ""
add_user_word "$window" "${added_word,,}"
"$signal_at_write" "$folder" User.dic write "$pid" "$(kill -l TERM)" >"$work/watcher" 2>&1 &
watcher=$!
for _ in $(seq 50); do grep -q watching "$work/watcher" && break; sleep 0.1; done
end_session checkpoint
wait "$watcher" || fail "the SIGTERM did not come during the save: $(cat "$work/watcher")"
[ "$(program_status)" -eq 0 ] || fail "the program ended with status $(program_status)"
saved_after_adding "$work/checkpoint.old" | cmp -s - "$folder/User.dic" ||
    fail "the session's end did not save the words whole"
[ "$(temporaries "$folder")" -eq 0 ] || fail "a temporary file was left"
wait_for_exit "$manager"

# A file taken in part: kept, the words saved, the box not waited for.
start_session kept "O'BRIEN"
add_user_word "$window" "${added_word,,}"
end_session checkpoint
[ "$(program_status)" -eq 0 ] || fail "with the kept-copy box: status $(program_status)"
cmp -s "$folder/User.dic.bak" "$work/kept.old" || fail "the file was not kept as it was"
saved_after_adding "$work/kept.old" | cmp -s - "$folder/User.dic" ||
    fail "the words were not saved with the kept-copy box up"
grep -qF "kept as $folder/User.dic.bak" "$work/kept.log" ||
    fail "the session's log does not say where the file went: $(cat "$work/kept.log")"
wait_for_exit "$manager"

# An immediate shutdown: the session manager only tells the program to end.
start_session immediately ""
add_user_word "$window" "${added_word,,}"
end_session immediately
[ "$(program_status)" -eq 0 ] || fail "immediate shutdown: status $(program_status)"
saved_after_adding "$work/immediately.old" | cmp -s - "$folder/User.dic" ||
    fail "an immediate shutdown did not save the words"
wait_for_exit "$manager"
echo PASS
