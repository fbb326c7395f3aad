#!/usr/bin/env bash
# Fillers side by side in one run, against `qxw -b` on the same entries: two
# or more builds of lexorin-dict (an older commit built in a folder of its
# own, say) on one main dictionary, so that the fills are judged by the same
# scores. Per filler and grid:
#   mean 0   the mean entry score of the fill of seed 0 (fill_scores.py)
#   mean 0-4 the mean of the fills' means over seeds 0 to 4
#   off      offensive entries in those fills (as `search --no-offensive`
#            leaves them out)
#   cpu all  qxw's processor time (user + system) over ours, every processor
#   cpu c0   the same with `taskset -c 0` for both
#   wall c01 qxw's wall time over ours, `taskset -c 0,1` for both
#   RSS MB   our peak resident memory, the most of those runs
# Ratios: more is better for us. Each time is the median of REPEAT runs
# (default 1); TIMEOUT (default 60) caps each run. Then open7 on
# `taskset -c 0,1` for seeds 0 to 4: the wall time of each filler's answer.
# LOWEST=N also prints the N lowest-scored entries of each seed-0 fill.
# Last, `grid` of the first filler on three 15x15 grids against one
# `search crosswords` call, as hyperfine times them.
#
#   bench/compare_fillers.sh MAIN_DIC LEXORIN_DICT... [-- GRID...]
# GRID: names in bench/grids/ or paths (default: the seven benchmark grids
# and the two drawn last, american15c and themeless15c).
set -euo pipefail

here=$(realpath "$(dirname "$0")")
main=$(realpath "${1:?usage: compare_fillers.sh MAIN_DIC LEXORIN_DICT... [-- GRID...]}")
shift
tools=()
while [ $# -gt 0 ] && [ "$1" != -- ]; do
    tools+=("$(realpath "$1")")
    shift
done
[ $# -gt 0 ] && shift
grids=("$@")
[ ${#grids[@]} -gt 0 ] || grids=(open5 british15 american15 themeless15 american15b themeless15b
    british15b american15c themeless15c)
[ ${#tools[@]} -gt 0 ] || { echo "no lexorin-dict given" >&2; exit 2; }
qxw=$(command -v qxw || echo /usr/games/qxw)
limit=${TIMEOUT:-60}
repeat=${REPEAT:-1}
lowest=${LOWEST:-0}
for needed in "$qxw" hyperfine python3 taskset /usr/bin/time timeout; do
    command -v "$needed" > /dev/null || { echo "missing: $needed" >&2; exit 2; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"${tools[0]}" search crosswords '*' --main "$main" --user none --max-length 15 --show-score \
    > "$work/scores.txt"
cut -d';' -f1 "$work/scores.txt" > "$work/words.txt"
"${tools[0]}" search crosswords '*' --main "$main" --user none --max-length 15 --no-offensive \
    | sort > "$work/kept.txt"
sort "$work/words.txt" | comm -23 - "$work/kept.txt" > "$work/offensive.txt"

# measure WAY COMMAND...: the median over REPEAT runs on the processors of
# WAY (all, 0 or 0,1) of "cpu wall"; the most resident memory of any run in
# $work/rss (kB), the last run's output in $work/out.
measure() {
    local way=$1
    shift
    local pin=()
    [ "$way" = all ] || pin=(taskset -c "$way")
    : > "$work/runs"
    for ((r = 0; r < repeat; ++r)); do
        /usr/bin/time -o "$work/time" -f '%U %S %e %M' timeout "$limit" "${pin[@]}" "$@" \
            > "$work/out" 2> /dev/null || true
        tail -n 1 "$work/time" >> "$work/runs"
    done
    awk '{ print $4 }' "$work/runs" | sort -n | tail -n 1 > "$work/rss"
    local mid=$(((repeat + 1) / 2))
    echo "$(awk '{ print $1 + $2 }' "$work/runs" | sort -n | sed -n "${mid}p")" \
        "$(awk '{ print $3 }' "$work/runs" | sort -n | sed -n "${mid}p")"
}

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.1f", a / (b + 0.0005) }'; }

printf '%-14s %-10s %7s %8s %4s %8s %8s %8s %7s\n' grid filler "mean 0" "mean 0-4" off \
    "cpu all" "cpu c0" "wall c01" "RSS MB"
for grid in "${grids[@]}"; do
    file=$grid
    [ -f "$file" ] || file="$here/grids/$grid.txt"
    name=$(basename "$file" .txt)
    python3 "$here/grid_to_qxw_deck.py" "$file" > "$work/deck.qxd"
    read -r qall _ < <(measure all "$qxw" -b -d "$work/words.txt" "$work/deck.qxd")
    read -r qone _ < <(measure 0 "$qxw" -b -d "$work/words.txt" "$work/deck.qxd")
    read -r _ qtwo < <(measure 0,1 "$qxw" -b -d "$work/words.txt" "$work/deck.qxd")
    for t in "${!tools[@]}"; do
        tool=${tools[$t]}
        run=("$tool" fill "$file" --main "$main" --user none --timeout "$limit")
        peak=0
        read -r call _ < <(measure all "${run[@]}")
        peak=$(($(cat "$work/rss") > peak ? $(cat "$work/rss") : peak))
        read -r cone _ < <(measure 0 "${run[@]}")
        peak=$(($(cat "$work/rss") > peak ? $(cat "$work/rss") : peak))
        read -r _ ctwo < <(measure 0,1 "${run[@]}")
        peak=$(($(cat "$work/rss") > peak ? $(cat "$work/rss") : peak))
        sum=0 first=- off=0 low=""
        for seed in 0 1 2 3 4; do
            timeout "$limit" "${run[@]}" --seed "$seed" > "$work/fill" 2> /dev/null || true
            read -r _ mean _ bad < <(python3 "$here/fill_scores.py" "$file" "$work/fill" \
                "$work/scores.txt" --offensive "$work/offensive.txt" 2> /dev/null ||
                echo "0 0 0 0")
            sum=$(awk -v s="$sum" -v m="$mean" 'BEGIN { print s + m }')
            off=$((off + bad))
            if [ "$seed" = 0 ]; then
                first=$mean
                [ "$lowest" = 0 ] || low=$(python3 "$here/fill_scores.py" "$file" "$work/fill" \
                    "$work/scores.txt" --lowest "$lowest" 2> /dev/null | tail -n 1 || true)
            fi
        done
        printf '%-14s %-10s %7s %8.1f %4d %8s %8s %8s %7.1f\n' "$name" "#$t" "$first" \
            "$(awk -v s="$sum" 'BEGIN { print s / 5 }')" "$off" "$(ratio "$qall" "$call")" \
            "$(ratio "$qone" "$cone")" "$(ratio "$qtwo" "$ctwo")" \
            "$(awk -v k="$peak" 'BEGIN { print k / 1024 }')"
        [ -z "$low" ] || echo "    lowest: $low"
    done
done

echo
echo "open7 on taskset -c 0,1: wall seconds (and mean score) for seeds 0 to 4"
for t in "${!tools[@]}"; do
    line="#$t"
    for seed in 0 1 2 3 4; do
        /usr/bin/time -o "$work/time" -f '%e' timeout "$limit" taskset -c 0,1 "${tools[$t]}" \
            fill "$here/grids/open7.txt" --main "$main" --user none --timeout "$limit" \
            --seed "$seed" > "$work/fill" 2> /dev/null || true
        mean=$(python3 "$here/fill_scores.py" "$here/grids/open7.txt" "$work/fill" \
            "$work/scores.txt" 2> /dev/null | awk '{ print $2 }' || echo -)
        line+=" $(tail -n 1 "$work/time") (${mean:--})"
    done
    echo "$line"
done
echo
printf '%-12s %9s %9s %8s\n' grid "grid ms" "search ms" ratio
for grid in british15 american15 themeless15; do
    file="$here/grids/$grid.txt"
    hyperfine -N --output=pipe --warmup 3 --runs 20 --export-csv "$work/times.csv" \
        "${tools[0]} grid $file --main $main --user none" \
        "${tools[0]} search crosswords ??????? --main $main --user none" > /dev/null 2>&1
    awk -F, -v grid="$grid" 'NR == 2 { g = $4 } NR == 3 { s = $4 }
        END { printf "%-12s %9.1f %9.1f %8.1f\n", grid, g * 1000, s * 1000, g / s }' \
        "$work/times.csv"
done
echo
for t in "${!tools[@]}"; do echo "#$t: ${tools[$t]}"; done
