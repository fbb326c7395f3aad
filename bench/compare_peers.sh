#!/usr/bin/env bash
# Times whole processes side by side, in one run: `lexorin-dict search` against
# GNU grep -x (Crosswords) and Debian's an (`an -l 1` for Anagrams, `an -w` for
# In-Words), all on the same words. Prints query, results, medians and ratio.
#
#   bench/compare_peers.sh LEXORIN_DICT [WORDLIST...]
#
# LEXORIN_DICT is the built tool (e.g. build/test/cli/lexorin-dict); the word
# lists default to those the main dictionary is compiled from.
set -euo pipefail

source "$(dirname "$0")/peer_words.sh"
tool=$(realpath "${1:?usage: compare_peers.sh LEXORIN_DICT [WORDLIST...]}")
shift
choose_word_lists "$@"
an=$(command -v an || echo /usr/games/an)
runs=${RUNS:-30}

for needed in hyperfine grep "$an"; do
    command -v "$needed" > /dev/null || { echo "missing: $needed" >&2; exit 2; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
peer_words "$tool" "${word_lists[@]}"
echo

anagrams=(LISTEN AEINRST QWERTYUIOPASDFGHJKLZ)
inwords=(RETAINS CONSTRUCTION COUNTERREVOLUTIONARY)

printf '%-9s %-22s %8s %8s %10s %10s %8s\n' mode query ours peer "ours ms" "peer ms" ratio

# compare MODE QUERY PEER-COMMAND...
compare() {
    local mode=$1 query=$2
    shift 2
    local ours=("$tool" search "$mode" "$query")
    local our_count peer_count
    our_count=$("${ours[@]}" | wc -l)
    peer_count=$(LC_ALL=C "$@" | wc -l)
    LC_ALL=C hyperfine -N --output=pipe --warmup 3 --runs "$runs" --export-csv times.csv \
        "${ours[*]}" "$*" > /dev/null 2>&1
    # Columns: command,mean,stddev,median,user,system,min,max (seconds).
    awk -F, -v mode="$mode" -v query="$query" -v oc="$our_count" -v pc="$peer_count" '
        NR == 2 { o = $4 } NR == 3 { p = $4 }
        END { printf "%-9s %-22s %8d %8d %10.2f %10.2f %7.1fx\n", mode, query, oc, pc, o * 1000, p * 1000, p / o }
    ' times.csv
}

for q in "${crosswords[@]}"; do
    compare crosswords "$q" grep -x "${q//\?/.}" words.txt
done
for q in "${anagrams[@]}"; do
    compare anagrams "$q" "$an" -l 1 -d words.txt "$q"
done
for q in "${inwords[@]}"; do
    compare inwords "$q" "$an" -w -d words.txt "$q"
done
echo
echo "ratio: the peer's median time divided by ours (above 1: we are faster)"
