#!/usr/bin/env bash
# Times whole processes side by side, in one run, on the entries of one main
# dictionary (by default the shipped one): each query form of `lexorin-dict
# search` against GNU grep -xE over the same entries (Crosswords) and Debian's
# an (`an -l 1` for Anagrams, `an -w` for In-Words). Prints, for each query, the
# counts, the fastest run of each over ROUNDS rounds of RUNS runs (minimums: the
# least disturbed by other load) and the ratio.
#
#   bench/compare_query_forms.sh LEXORIN_DICT [MAIN_DIC]
set -euo pipefail

source "$(dirname "$0")/peer_words.sh"

tool=$(realpath "${1:?usage: compare_query_forms.sh LEXORIN_DICT [MAIN_DIC]}")
main=$(realpath "${2:-$(dirname "$tool")/../run/Main.Dic}")
an=$(command -v an || echo /usr/games/an)
runs=${RUNS:-30}
rounds=${ROUNDS:-3}

for needed in hyperfine grep "$an"; do
    command -v "$needed" > /dev/null || { echo "missing: $needed" >&2; exit 2; }
done

in_entries_of "$tool" "$main"
echo "$(wc -l < words.txt) entries of $main"

crosswords=('A?O??' '??????????' 'C????????????ON' '@#@#@#')
expressions=('Q[^U]*' '*Q*Z*' '*[XZ]?[XZ]*' '*ING' 'S*S*S*S')
anagrams=(AEINRST CONSTRAINED QWERTYUIOPASDFGHJKLZ)
inwords=(RETAINS CONSTRUCTION COUNTERREVOLUTIONARY)

printf '%-9s %-22s %8s %8s %9s %9s %8s\n' mode query ours peer "ours ms" "peer ms" ratio

# compare MODE QUERY PEER-COMMAND...
compare() {
    local mode=$1 query=$2
    shift 2
    local ours=("$tool" search "$mode" "$query" --main "$main" --user none)
    local our_count peer_count
    our_count=$("${ours[@]}" | wc -l)
    peer_count=$(LC_ALL=C "$@" | wc -l)
    # Several rounds, ours and the peer's in turn, so that a burst of other
    # load does not fall on one side only.
    : > times.csv
    for ((round = 0; round < rounds; ++round)); do
        LC_ALL=C hyperfine -N --output=pipe --warmup 5 --runs "$runs" --export-csv round.csv \
            "$(quoted "${ours[@]}")" "$(quoted "$@")" > /dev/null 2>&1
        tail -n +2 round.csv >> times.csv
    done
    # Columns: command,mean,stddev,median,user,system,min,max (seconds); the
    # rows alternate ours, the peer's.
    awk -F, -v mode="$mode" -v query="$query" -v oc="$our_count" -v pc="$peer_count" '
        NR % 2 == 1 && (o == "" || $7 < o) { o = $7 }
        NR % 2 == 0 && (p == "" || $7 < p) { p = $7 }
        END { printf "%-9s %-22s %8d %8d %9.2f %9.2f %7.1fx\n", mode, query, oc, pc, o * 1000, p * 1000, p / o }
    ' times.csv
}

for q in "${crosswords[@]}" "${expressions[@]}"; do
    compare crosswords "$q" grep -xE "$(regex "$q")" words.txt
done
for q in "${anagrams[@]}"; do
    compare anagrams "$q" "$an" -l 1 -d words.txt "$q"
done
for q in "${inwords[@]}"; do
    compare inwords "$q" "$an" -w -d words.txt "$q"
done
echo
echo "ratio: the peer's fastest run divided by ours (above 1: we are faster)"
