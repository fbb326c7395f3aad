#!/usr/bin/env bash
# The window at 100 %, 125 %, 150 % and 200 %, checked on screenshots of the real
# window: the bottom border of both lists is drawn in full, beneath the words
# found list's scroll bar as well, so nothing of the lists is cut off. (Widget
# geometry stays the same at every scale; only the pixels show a clipped edge.)
# Usage (on an X server): test_scaling.sh PROGRAM MAIN-DIC [SCREENSHOT-DIR]
program=$1 main_dic=$2 shots=${3:-}
source "$(dirname "$0")/program_in_folder.sh"

# The lists in logical pixels of the window, left top width height: the tab
# control at 8,8, the frames and lists at their places in it.
words_found_list="24 152 153 199"
user_list="24 96 153 251"

# brightness IMAGE X Y: the grey level (0-255) of one pixel.
brightness() {
    convert "$1" -crop "1x1+$2+$3" -colorspace Gray -format '%[fx:int(255*p{0,0})]' info:
}

# expect_bottom_border IMAGE SCALE-PERCENT LIST NAME: somewhere in the last
# device rows of the list, at a third of its width and under its right edge
# (where a scroll bar sits), a dark border pixel.
expect_bottom_border() {
    local image=$1 scale=$2 name=$4
    read -r left top width height <<<"$3"
    local bottom=$(( (top + height) * scale / 100 ))
    for x in $(( (left + width / 3) * scale / 100 )) $(( (left + width - 4) * scale / 100 )); do
        local found=
        for y in $((bottom - 2)) $((bottom - 1)) "$bottom"; do
            [ "$(brightness "$image" "$x" "$y")" -lt 225 ] && found=1
        done
        [ -n "$found" ] || fail "$scale %: the bottom border of $name is cut off at x=$x"
    done
}

scales=(
    "100 QT_SCALE_FACTOR=1"
    "125 QT_FONT_DPI=120"
    "150 QT_FONT_DPI=144"
    "200 QT_SCALE_FACTOR=2"
)
for row in "${scales[@]}"; do
    read -r percent setting <<<"$row"
    start_in "$(new_folder "scale-$percent")" "$setting"
    window=$(wait_for_window 'Lexorin! 1.0')
    xdotool windowfocus --sync "$window" 2>/dev/null || true
    # Enough words for the list to scroll.
    xdotool type --delay 30 'a?o??'
    key "$window" Return
    sleep 0.5
    import -window "$window" "$work/search-$percent.png"
    key "$window" alt+u
    sleep 0.5
    import -window "$window" "$work/user-$percent.png"
    [ -z "$shots" ] || { mkdir -p "$shots"; cp "$work"/*-"$percent".png "$shots/"; }
    width=$(identify -format %w "$work/search-$percent.png")
    [ "$width" -eq $(((441 * percent + 50) / 100)) ] ||
        fail "$percent %: the window is $width pixels wide, not $(((441 * percent + 50) / 100))"
    expect_bottom_border "$work/search-$percent.png" "$percent" "$words_found_list" \
        "the words found list"
    expect_bottom_border "$work/user-$percent.png" "$percent" "$user_list" \
        "the user dictionary's list"
    kill -TERM "$pid"
    wait_for_exit "$pid"
done
echo PASS
