#!/usr/bin/env bash
# Times `lexorin-dict fill` against `qxw -b` as whole processes, side by side
# in one run, on the grids of bench/grids/: the same entries (every entry of
# the main dictionary that fits a 15x15 grid, written out as qxw's word
# list) and qxw's deck converted from the same grid (grid_to_qxw_deck.py).
# Prints per grid: both times, the ratio, and the mean score and fraction of
# rare entries (score below 40) of our fill (fill_scores.py); then `grid` on
# each 15x15 against one `search crosswords` call. TIMEOUT (default 60) caps
# each fill, ours and qxw's.
#
#   bench/compare_fill.sh LEXORIN_DICT MAIN_DIC
set -euo pipefail

here=$(realpath "$(dirname "$0")")
tool=$(realpath "${1:?usage: compare_fill.sh LEXORIN_DICT MAIN_DIC}")
main=$(realpath "${2:?usage: compare_fill.sh LEXORIN_DICT MAIN_DIC}")
qxw=$(command -v qxw || echo /usr/games/qxw)
limit=${TIMEOUT:-60}
for needed in "$qxw" hyperfine bc python3; do
    command -v "$needed" > /dev/null || { echo "missing: $needed" >&2; exit 2; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$tool" search crosswords '*' --main "$main" --user none --max-length 15 --show-score \
    > "$work/scores.txt"
cut -d';' -f1 "$work/scores.txt" > "$work/words.txt"

seconds() { # the wall time of a command, its output to $work/out
    local start end
    start=$(date +%s.%N)
    timeout "$limit" "$@" > "$work/out" 2> /dev/null || true
    end=$(date +%s.%N)
    echo "$end - $start" | bc
}

printf '%-12s %9s %9s %8s %6s %6s\n' grid "ours s" "qxw s" ratio mean rare
for grid in open5 open7 british15 american15 themeless15; do
    file="$here/grids/$grid.txt"
    python3 "$here/grid_to_qxw_deck.py" "$file" > "$work/$grid.qxd"
    ours=$(seconds "$tool" fill "$file" --main "$main" --user none --timeout "$limit")
    quality=$(python3 "$here/fill_scores.py" "$file" "$work/out" "$work/scores.txt" 2> /dev/null |
        awk '{print $2, $3}' || echo "- -")
    peer=$(seconds "$qxw" -b -d "$work/words.txt" "$work/$grid.qxd")
    grep -q '^W' "$work/out" || peer="$peer(none)"
    printf '%-12s %9.2f %9s %8.1f %6s %6s\n' "$grid" "$ours" "$peer" \
        "$(echo "${peer%(none)} / $ours" | bc -l)" ${quality:-- -}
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
