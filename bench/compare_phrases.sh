#!/usr/bin/env bash
# Phrase anagrams as a user runs them: whole processes side by side in one
# run, up to 3 words of at least 3 letters, phrases of 11 to 16 letters.
# `lexorin-dict search phrases` on a scored main dictionary (every answer,
# ranked best first, and the best 20) against `an -l 3 -m 3` and
# `wordplay -d3 -n3` over the same entries (the dictionary's own, dumped).
# Prints answer counts, hyperfine minimums and the ratio of the faster peer's
# time to ours (above 1: we are faster).
#
#   bench/compare_phrases.sh LEXORIN_DICT [MAIN_DIC [PHRASE...]]
#
# MAIN_DIC defaults to the one the build compiles (run/Main.Dic beside cli/).
set -euo pipefail

source "$(dirname "$0")/peer_words.sh"

tool=$(realpath "${1:?usage: compare_phrases.sh LEXORIN_DICT [MAIN_DIC [PHRASE...]]}")
main=$(realpath "${2:-$(dirname "$tool")/../run/Main.Dic}")
shift $(($# < 2 ? $# : 2))
phrases=("$@")
[ ${#phrases[@]} -gt 0 ] || phrases=(ASTRONOMERS CONVERSATION SCHOOLMASTER THEMORSECODE
    THECOUNTRYSIDE ELECTIONRESULTS PUBLICRELATIONS ELEVENPLUSTWELVE)
an=$(command -v an || echo /usr/games/an)
wordplay=$(command -v wordplay || echo /usr/games/wordplay)
runs=${RUNS:-10}

for needed in hyperfine "$an" "$wordplay"; do
    command -v "$needed" > /dev/null || { echo "missing: $needed" >&2; exit 2; }
done

# The peers read the very entries we search.
in_entries_of "$tool" "$main"
echo "$(wc -l < words.txt) entries"
echo

printf '%-17s %8s %8s %8s %9s %9s %9s %9s %8s %8s\n' phrase ours an wordplay "ours ms" \
    "best20 ms" "an ms" "wp ms" ratio best20
for q in "${phrases[@]}"; do
    ours=("$tool" search phrases "$q" --main "$main" --user none)
    best=("${ours[@]}" --limit 20)
    peer_an=("$an" -l 3 -m 3 -d words.txt "$q")
    # -i and -a: the phrase itself and repeated words count, as with an.
    peer_wp=("$wordplay" "$q" -s -d3 -n3 -i -a -f words.txt)
    oc=$("${ours[@]}" | wc -l)
    ac=$(LC_ALL=C "${peer_an[@]}" | wc -l)
    wc=$(LC_ALL=C "${peer_wp[@]}" | wc -l)
    LC_ALL=C hyperfine -N --output=pipe --warmup 2 --runs "$runs" --export-csv times.csv \
        "$(quoted "${ours[@]}")" "$(quoted "${best[@]}")" "$(quoted "${peer_an[@]}")" \
        "$(quoted "${peer_wp[@]}")" > /dev/null 2>&1
    # Columns: command,mean,stddev,median,user,system,min,max (seconds).
    awk -F, -v q="$q" -v oc="$oc" -v ac="$ac" -v wc="$wc" '
        NR == 2 { o = $7 } NR == 3 { b = $7 } NR == 4 { a = $7 } NR == 5 { w = $7 }
        END { peer = a < w ? a : w
              printf "%-17s %8d %8d %8d %9.2f %9.2f %9.2f %9.2f %7.1fx %7.1fx\n", q, oc, ac, wc,
                  o * 1000, b * 1000, a * 1000, w * 1000, peer / o, peer / b }
    ' times.csv
done
echo
echo "ratio: the faster peer's minimum time divided by ours for every answer, ranked;"
echo "best20: the same for --limit 20 (the best 20 answers)"
