#!/usr/bin/env bash
# Times `lexorin-dict fill` against `qxw -b` as whole processes, side by side
# in one run, on the grids of bench/grids/: the same entries (every entry of
# the main dictionary that fits a 15x15 grid, written out as qxw's word
# list) and qxw's deck converted from the same grid (grid_to_qxw_deck.py).
# The grids: the four it was first measured on (open5, british15,
# american15, themeless15), open7, and three 15x15 grids drawn before the
# filler was tuned and never tuned on (american15b, themeless15b,
# british15b).
#
# Each grid is filled three ways, by both programs: on every processor, on
# one (taskset -c 0) and on two (taskset -c 0,1). Printed per grid and way:
# processor time (user + system) and wall time of both, their ratios (qxw's
# over ours: more is better for us), our peak resident memory, and the mean
# score and fraction of rare entries (score below 40) of our fill
# (fill_scores.py). Then `grid` on each 15x15 against one `search crosswords`
# call. TIMEOUT (default 60) caps each fill, ours and qxw's.
#
#   bench/compare_fill.sh LEXORIN_DICT MAIN_DIC
set -euo pipefail

here=$(realpath "$(dirname "$0")")
tool=$(realpath "${1:?usage: compare_fill.sh LEXORIN_DICT MAIN_DIC}")
main=$(realpath "${2:?usage: compare_fill.sh LEXORIN_DICT MAIN_DIC}")
qxw=$(command -v qxw || echo /usr/games/qxw)
limit=${TIMEOUT:-60}
for needed in "$qxw" hyperfine bc python3 taskset /usr/bin/time; do
    command -v "$needed" > /dev/null || { echo "missing: $needed" >&2; exit 2; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$tool" search crosswords '*' --main "$main" --user none --max-length 15 --show-score \
    > "$work/scores.txt"
cut -d';' -f1 "$work/scores.txt" > "$work/words.txt"

# measure WAY COMMAND...: runs the command on the processors of WAY (all, 0
# or 0,1), its output to $work/out; prints "cpu wall peakKB".
measure() {
    local way=$1
    shift
    local pin=()
    [ "$way" = all ] || pin=(taskset -c "$way")
    /usr/bin/time -o "$work/time" -f '%U %S %e %M' timeout "$limit" "${pin[@]}" "$@" \
        > "$work/out" 2> /dev/null || true
    awk '{ printf "%.3f %.3f %d\n", $1 + $2, $3, $4 }' "$work/time" | tail -n 1
}

printf '%-12s %-4s %8s %8s %6s %8s %8s %6s %7s %6s %5s\n' grid cpus "cpu s" "qxw cpu" ratio \
    "wall s" "qxw wall" ratio "RSS MB" mean rare
for grid in open5 open7 british15 american15 themeless15 american15b themeless15b british15b; do
    file="$here/grids/$grid.txt"
    python3 "$here/grid_to_qxw_deck.py" "$file" > "$work/$grid.qxd"
    for way in all 0 0,1; do
        read -r cpu wall rss < <(measure "$way" "$tool" fill "$file" --main "$main" --user none \
            --timeout "$limit")
        quality=$(python3 "$here/fill_scores.py" "$file" "$work/out" "$work/scores.txt" \
            2> /dev/null | awk '{print $2, $3}' || true)
        read -r qcpu qwall _ < <(measure "$way" "$qxw" -b -d "$work/words.txt" "$work/$grid.qxd")
        found=""
        grep -q '^W' "$work/out" || found="(none)"
        printf '%-12s %-4s %8.3f %8.3f %6.1f %8.3f %8.3f %6.1f %7.1f %6s %5s %s\n' "$grid" "$way" \
            "$cpu" "$qcpu" "$(echo "$qcpu / ($cpu + 0.0005)" | bc -l)" "$wall" "$qwall" \
            "$(echo "$qwall / ($wall + 0.0005)" | bc -l)" "$(echo "$rss / 1024" | bc -l)" \
            ${quality:-- -} "$found"
    done
done

echo
# grid against one search of a length, both as hyperfine measures them.
printf '%-12s %9s %9s %8s\n' grid "grid ms" "search ms" ratio
for grid in british15 american15 themeless15; do
    file="$here/grids/$grid.txt"
    hyperfine -N --output=pipe --warmup 3 --runs 20 --export-csv "$work/times.csv" \
        "$tool grid $file --main $main --user none" \
        "$tool search crosswords ??????? --main $main --user none" > /dev/null 2>&1
    awk -F, -v grid="$grid" 'NR == 2 { g = $4 } NR == 3 { s = $4 }
        END { printf "%-12s %9.1f %9.1f %8.1f\n", grid, g * 1000, s * 1000, g / s }' \
        "$work/times.csv"
done
