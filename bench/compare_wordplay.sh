#!/usr/bin/env bash
# Times `lexorin-dict solve`, `hidden` and `sounds` as whole processes on the
# shipped dictionary, side by side in one run with floors that answer the
# same question over the same entries: grep -x for a single pattern, and a
# purpose-written awk program for each equation that a plain program can
# answer (two of them, AB;CD;AC;BD and A*BCD;AC*BD;DCB*A, have no plain
# floor: awk's pairs of every entry would take hours); for hidden an awk
# program that looks every run of the clue up, for sounds grep over the CMU
# pronouncing dictionary itself. Prints for each: the answers (ours: the 100
# best, as solve gives by default), the median wall time over RUNS runs and
# the mean processor time (user + system), the floor's, and the ratio of the
# wall times; then ours again on
# two processors only (taskset -c 0,1), the largest resident memory of each,
# and what the hardest equation prints within a second.
#
#   bench/compare_wordplay.sh LEXORIN_DICT [MAIN_DIC [SOUNDS_DIC [CMUDICT]]]
set -euo pipefail

source "$(dirname "$0")/peer_words.sh"

tool=$(realpath "${1:?usage: compare_wordplay.sh LEXORIN_DICT [MAIN_DIC [SOUNDS_DIC [CMUDICT]]]}")
main=$(realpath "${2:-$(dirname "$tool")/../run/Main.Dic}")
sounds=$(realpath "${3:-$(dirname "$tool")/../run/Sounds.Dic}")
cmudict=${4:-/usr/share/festival/dicts/cmu/cmudict-0.4.out}
runs=${RUNS:-20}

for needed in hyperfine awk grep taskset python3; do
    command -v "$needed" > /dev/null || { echo "missing: $needed" >&2; exit 2; }
done

in_entries_of "$tool" "$main"
echo "$(wc -l < words.txt) entries of $main"
files=(--main "$main" --user none)

# The equations of the issue, and an awk program for each that a plain one answers.
equations=('AB;BA;|A|=2;|B|=2;!=AB' 'Atime;Btime;AB' 'AB;CD;AC;BD' 'AkB;AlB' 'l*x'
    'A@B;A#B;!=AB;B=(g.*)' 'A*BCD;AC*BD;DCB*A')
floors=(
    'length($0) == 4 { w[$0] } END { for (x in w) { a = substr(x, 1, 2); b = substr(x, 3); if (a != b && (b a) in w) print x, b a } }'
    '{ w[$0] } /.TIME$/ { p[substr($0, 1, length($0) - 4)] } END { for (a in p) for (b in p) if ((a b) in w) print a "TIME", b "TIME", a b }'
    ''
    '{ w[$0] } END { for (x in w) for (i = 2; i < length(x); i++) if (substr(x, i, 1) == "K") { y = substr(x, 1, i - 1) "L" substr(x, i + 1); if (y in w) print x, y } }'
    'grep'
    '{ w[$0] } END { for (x in w) for (i = 2; i < length(x); i++) if (index("AEIOU", substr(x, i, 1)) && substr(x, i + 1, 1) == "G" && substr(x, 1, i - 1) != substr(x, i + 1)) for (c = 1; c <= 21; c++) { y = substr(x, 1, i - 1) substr("BCDFGHJKLMNPQRSTVWXYZ", c, 1) substr(x, i + 1); if (y in w) print x, y } }'
    ''
)

# medians JSON: for each command of a hyperfine export, the median wall time
# and the mean of user + system time (hyperfine keeps no other), in ms; "- -"
# for a command missing.
medians() {
    python3 -c '
import json, sys
results = json.load(open(sys.argv[1]))["results"]
out = ["%.1f %.1f" % (r["median"] * 1000, (r["user"] + r["system"]) * 1000) for r in results]
print(" ".join(out + ["- -"] * (2 - len(out))))' "$1"
}

# time_pair OURS [FLOOR] (commands as strings): both commands' medians, runs
# of the two taken in turn.
time_pair() {
    LC_ALL=C hyperfine -N --output=pipe --warmup 3 --runs "$runs" --export-json pair.json \
        "$@" > /dev/null 2>&1
    medians pair.json
}

printf '%-28s %7s %7s %9s %9s %9s %9s %7s\n' case ours floor "ours ms" "cpu ms" "floor ms" "cpu ms" ratio
for i in "${!equations[@]}"; do
    q=${equations[i]}
    ours=$(quoted "$tool" solve "$q" "${files[@]}")
    ours_count=$("$tool" solve "$q" "${files[@]}" | wc -l)
    floor="" floor_count=-
    if [ "${floors[i]}" = grep ]; then
        floor=$(quoted grep -x 'L[A-Z]*X' words.txt)
    elif [ -n "${floors[i]}" ]; then
        floor=$(quoted awk "${floors[i]}" words.txt)
    fi
    [ -n "$floor" ] && floor_count=$(eval "LC_ALL=C $floor" | wc -l)
    if [ -n "$floor" ]; then
        read -r ow oc fw fc < <(time_pair "$ours" "$floor")
    else
        read -r ow oc fw fc < <(time_pair "$ours")
    fi
    ratio=-
    [ "$fw" != - ] && ratio=$(awk -v o="$ow" -v f="$fw" 'BEGIN { printf "%.1fx", f / o }')
    printf '%-28s %7s %7s %9s %9s %9s %9s %7s\n' "$q" "$ours_count" "$floor_count" "$ow" "$oc" "$fw" "$fc" "$ratio"
done

clue='Some ancient mariners sail the seven seas in search of hidden treasures and lost gold'
ours=$(quoted "$tool" hidden "$clue" --reversed "${files[@]}")
hidden_floor='NR == FNR { w[$0]; next } { s = toupper($0); gsub(/[^A-Z]/, "", s); n = length(s); r = ""; for (i = n; i >= 1; i--) r = r substr(s, i, 1); for (i = 1; i <= n; i++) for (k = 4; i + k - 1 <= n && k <= 32; k++) { if (substr(s, i, k) in w) print substr(s, i, k); if (substr(r, i, k) in w) print substr(r, i, k) } }'
printf '%s\n' "$clue" > clue.txt
floor=$(quoted awk "$hidden_floor" words.txt clue.txt)
read -r ow oc fw fc < <(time_pair "$ours" "$floor")
printf '%-28s %7s %7s %9s %9s %9s %9s %7s\n' "hidden (15 words, reversed)" \
    "$(eval "$ours" | wc -l)" "$(eval "LC_ALL=C $floor" | sort -u | wc -l)" "$ow" "$oc" "$fw" "$fc" \
    "$(awk -v o="$ow" -v f="$fw" 'BEGIN { printf "%.1fx", f / o }')"

for word in knight pair; do
    ours=$(quoted "$tool" sounds "$word" --pronunciations "$sounds" "${files[@]}")
    # The floor: the word's pronunciations, then every entry with one of them.
    floor=$(quoted bash -c 'grep -F "$(grep "^(\"$1\" " "$0" | sed "s/^(\"[^\"]*\" [^ ]* //" | sort -u)" "$0"' \
        "$cmudict" "$word")
    read -r ow oc fw fc < <(time_pair "$ours" "$floor")
    printf '%-28s %7s %7s %9s %9s %9s %9s %7s\n' "sounds $word" \
        "$(eval "$ours" | wc -l)" "$(eval "$floor" | wc -l)" "$ow" "$oc" "$fw" "$fc" \
        "$(awk -v o="$ow" -v f="$fw" 'BEGIN { printf "%.1fx", f / o }')"
done

echo
echo "ours on two processors (taskset -c 0,1), and the largest resident memory:"
printf '%-28s %9s %9s %10s\n' case "ours ms" "cpu ms" "max RSS KB"
for q in "${equations[@]}"; do
    ours=$(quoted taskset -c 0,1 "$tool" solve "$q" "${files[@]}")
    read -r ow oc _ < <(time_pair "$ours")
    rss=$( { /usr/bin/time -f %M "$tool" solve "$q" "${files[@]}" > /dev/null; } 2>&1 | tail -n 1)
    printf '%-28s %9s %9s %10s\n' "$q" "$ow" "$oc" "$rss"
done

echo
echo "the hardest equation, all of its answers asked for: memory stays bounded"
hard='A*BCD;AC*BD;DCB*A'
status=0
/usr/bin/time -f '%e s, max RSS %M KB' "$tool" solve "$hard" --limit 0 --timeout 30 "${files[@]}" \
    > all.txt 2> report.txt || status=$?
echo "exit $status, $(wc -l < all.txt) answers printed; $(paste -sd ' ' report.txt)"
status=0
start=$(date +%s.%N)
"$tool" solve "$hard" --timeout 1 "${files[@]}" > first.txt || status=$?
echo "with --timeout 1: exit $status, $(wc -l < first.txt) answers printed after" \
    "$(awk -v s="$start" -v e="$(date +%s.%N)" 'BEGIN { printf "%.0f ms", (e - s) * 1000 }'), the first: $(head -n 1 first.txt)"
echo
echo "ratio: the floor's median wall time divided by ours (above 1: we are faster)"
