#!/usr/bin/env bash
# Times whole processes side by side, in one run: `lexorin-dict search` against
# GNU grep -x (Crosswords, plain patterns and expressions as the equivalent
# regular expression), Debian's an (`an -l 1` for Anagrams, `an -w` for
# In-Words) and, for phrase anagrams, the faster of `an -l 3 -m 3` and
# `wordplay -d3 -n3`, all on the same words. Prints query, results, medians and
# ratio.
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
wordplay=$(command -v wordplay || echo /usr/games/wordplay)
runs=${RUNS:-30}
phrase_runs=${PHRASE_RUNS:-5}

for needed in hyperfine grep "$an" "$wordplay"; do
    command -v "$needed" > /dev/null || { echo "missing: $needed" >&2; exit 2; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
peer_words "$tool" "${word_lists[@]}"
echo

# Expressions: a leading star, sets, classes and a long run of stars.
expressions=('COL*R' '*NESS' 'Q[^U]*' '@@@#' '[AEIOU][^AEIOU][A-F]*[RST]' '#@#@#@#@'
    '*A*E*I*O*U*' '*Q*Z*' '[!AEIOU]*ING')
phrases=(ASTRONOMERS CONVERSATION THECOUNTRYSIDE ELECTIONRESULTS)
anagrams=(LISTEN AEINRST QWERTYUIOPASDFGHJKLZ)
inwords=(RETAINS CONSTRUCTION COUNTERREVOLUTIONARY)

printf '%-9s %-22s %8s %8s %10s %10s %8s\n' mode query ours peer "ours ms" "peer ms" ratio

# compare MODE QUERY PEER-COMMAND...
compare() {
    local mode=$1 query=$2
    shift 2
    local ours=("$tool" search "$mode" "$query" --main Main.Dic --user none)
    local our_count peer_count
    our_count=$("${ours[@]}" | wc -l)
    peer_count=$(LC_ALL=C "$@" | wc -l)
    LC_ALL=C hyperfine -N --output=pipe --warmup 3 --runs "$runs" --export-csv times.csv \
        "$(quoted "${ours[@]}")" "$(quoted "$@")" > /dev/null 2>&1
    # Columns: command,mean,stddev,median,user,system,min,max (seconds).
    awk -F, -v mode="$mode" -v query="$query" -v oc="$our_count" -v pc="$peer_count" '
        NR == 2 { o = $4 } NR == 3 { p = $4 }
        END { printf "%-9s %-22s %8d %8d %10.2f %10.2f %7.1fx\n", mode, query, oc, pc, o * 1000, p * 1000, p / o }
    ' times.csv
}

for q in "${crosswords[@]}"; do
    compare crosswords "$q" grep -x "${q//\?/.}" words.txt
done
for q in "${expressions[@]}"; do
    compare crosswords "$q" grep -x "$(regex "$q")" words.txt
done
for q in "${anagrams[@]}"; do
    compare anagrams "$q" "$an" -l 1 -d words.txt "$q"
done
for q in "${inwords[@]}"; do
    compare inwords "$q" "$an" -w -d words.txt "$q"
done

# Phrase anagrams, up to 3 words of at least 3 letters: three processes each.
echo
printf '%-15s %8s %8s %8s %9s %9s %9s %8s\n' phrase ours an wordplay "ours ms" "an ms" \
    "wp ms" ratio
for q in "${phrases[@]}"; do
    ours=("$tool" search phrases "$q" --main Main.Dic --user none)
    peer_an=("$an" -l 3 -m 3 -d words.txt "$q")
    # -i and -a: the phrase itself and repeated words count, as with an.
    peer_wp=("$wordplay" "$q" -s -d3 -n3 -i -a -f words.txt)
    oc=$("${ours[@]}" | wc -l)
    ac=$("${peer_an[@]}" | wc -l)
    wc=$("${peer_wp[@]}" | wc -l)
    LC_ALL=C hyperfine -N --output=pipe --warmup 1 --runs "$phrase_runs" --export-csv times.csv \
        "$(quoted "${ours[@]}")" "$(quoted "${peer_an[@]}")" "$(quoted "${peer_wp[@]}")" \
        > /dev/null 2>&1
    awk -F, -v q="$q" -v oc="$oc" -v ac="$ac" -v wc="$wc" '
        NR == 2 { o = $4 } NR == 3 { a = $4 } NR == 4 { w = $4 }
        END { best = a < w ? a : w
              printf "%-15s %8d %8d %8d %9.2f %9.2f %9.2f %7.1fx\n", q, oc, ac, wc, o * 1000, a * 1000, w * 1000, best / o }
    ' times.csv
done
echo
echo "ratio: the peer's median time divided by ours (above 1: we are faster);"
echo "for phrases, the faster peer's"
