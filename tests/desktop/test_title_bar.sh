#!/usr/bin/env bash
# The input boxes' titles shown whole under a real window manager (openbox, its
# default theme and title font, the label first and its buttons after it): the
# title as openbox draws it on the box is the title it draws on a window far
# wider than it needs (xmessage), pixel for pixel; openbox cuts a title that
# does not fit in the middle ("Add A Word ...er Dictionary").
# Usage (on an X server): test_title_bar.sh PROGRAM MAIN-DIC [SCREENSHOT-DIR]
program=$1 main_dic=$2 shots=${3:-}
source "$(dirname "$0")/program_in_folder.sh"

sed 's|<titleLayout>[A-Z]*</titleLayout>|<titleLayout>LIMC</titleLayout>|' \
    /etc/xdg/openbox/rc.xml >"$work/rc.xml"
HOME=$work openbox --sm-disable --config-file "$work/rc.xml" >"$work/openbox.log" 2>&1 &
pids+=("$!")
for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
done

# title_text WINDOW NAME: the title bar's text as openbox draws it on the
# window, trimmed to the text, saved as NAME.png in the work folder.
title_text() {
    local window=$1 name=$2 left right top bottom x y width
    read -r left right top bottom < <(xprop -id "$window" _NET_FRAME_EXTENTS |
        sed -e 's/.*= //' -e 's/,//g')
    x=$(xwininfo -id "$window" | awk '/Absolute upper-left X/ {print $4}')
    y=$(xwininfo -id "$window" | awk '/Absolute upper-left Y/ {print $4}')
    width=$(xwininfo -id "$window" | awk '/Width/ {print $2}')
    import -window root "$work/$name-screen.png"
    # The label: the title bar less its three buttons on the right.
    local label="$((left + width + right - 70))x$((top - bottom - 2))"
    label+="+$((x - left + 2))+$((y - top + 1))"
    convert "$work/$name-screen.png" -crop "$label" +repage -fuzz 20% -trim +repage \
        "$work/$name.png"
    [ -z "$shots" ] || cp "$work/$name-screen.png" "$shots/title-bar-$name.png"
}

# size NAME: the width and height of the title's text saved as NAME.
size() { identify -format '%wx%h' "$work/$1.png"; }

mkdir -p "${shots:-$work}"
start_in "$(new_folder titles)"
window=$(wait_for_window 'Lexorin! 1.0')
for row in "alt+u alt+a|Add A Word To The User Dictionary" \
    "alt+s alt+a|Add A Word To The Words Found List"; do
    keys=${row%%|*} title=${row#*|}
    xmessage -geometry 1100x60+0+0 -title "$title" -name reference "." >/dev/null 2>&1 &
    reference=$!
    pids+=("$reference")
    reference_window=$(wait_for_window "$title")
    sleep 0.5
    title_text "$reference_window" reference
    kill "$reference"
    for _ in $(seq 50); do [ -z "$(windows_named "$title")" ] && break; sleep 0.1; done

    # shellcheck disable=SC2086
    key "$window" $keys
    box=$(wait_for_window "$title")
    sleep 0.5
    title_text "$box" box
    [ "$(compare -metric AE "$work/reference.png" "$work/box.png" null: 2>&1)" = 0 ] ||
        fail "the title '$title' is cut: $(size box) pixels of text, $(size reference) in full"
    key "$box" Escape
    for _ in $(seq 50); do [ -z "$(windows_named "$title")" ] && break; sleep 0.1; done
done
echo PASS
