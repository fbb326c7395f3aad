#!/usr/bin/env bash
# How lexorin-dict is linked decides much of a one-shot search's time. Relinks
# the built tool's objects in each way worth weighing and times the Crosswords
# queries of compare_peers.sh whole-process, all variants and grep -x side by
# side in one run. Prints each variant's median and grep's median divided by it
# (above 1: faster than grep).
#
#   bench/link_variants.sh BUILD_DIR [WORDLIST...]
#
# BUILD_DIR is a Ninja build of the project (e.g. build/test).
set -euo pipefail

source "$(dirname "$0")/peer_words.sh"
build=$(realpath "${1:?usage: link_variants.sh BUILD_DIR [WORDLIST...]}")
shift
choose_word_lists "$@"
runs=${RUNS:-300}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The tool's link line without its own choice of libraries and output.
link=$(ninja -C "$build" -t commands cli/lexorin-dict | tail -n 1 |
    sed -e 's/^: && //' -e 's/ && :$//' -e 's/ -static-libstdc++//' -e 's/ -static-libgcc//' \
        -e 's/ -static / /' -e 's/ -o cli\/lexorin-dict / /')
declare -A flags=(
    [static]="-static"
    [static-pie]="-static-pie"
    [shared]=""
    [shared-now]="-Wl,-z,now"
    [cxx-static]="-static-libstdc++ -static-libgcc"
    [cxx-static-now]="-static-libstdc++ -static-libgcc -Wl,-z,now"
)
variants=(static static-pie shared shared-now cxx-static cxx-static-now)
for v in "${variants[@]}"; do
    (cd "$build" && eval "$link ${flags[$v]} -o '$work/$v'") && strip "$work/$v"
done

cd "$work"
peer_words "$work/shared" "${word_lists[@]}"
echo "'static' and 'static-pie' link the C library in, which Debian refuses."
echo
printf '%-20s' query
printf ' %15s' "${variants[@]}" "grep -x ms"
echo
for q in "${crosswords[@]}"; do
    commands=()
    for v in "${variants[@]}"; do
        commands+=("./$v search crosswords $q --main Main.Dic --user none")
    done
    LC_ALL=C hyperfine -N --output=pipe --warmup 10 --runs "$runs" --export-csv times.csv \
        "${commands[@]}" "grep -x ${q//\?/.} words.txt" >/dev/null 2>&1
    # Columns: command,mean,stddev,median,... (seconds); grep is the last row.
    awk -F, -v query="$q" '
        NR > 1 { median[NR - 1] = $4; n = NR - 1 }
        END {
            printf "%-20s", query
            for (i = 1; i < n; ++i) printf " %7.2f %6.2fx", median[i] * 1000, median[n] / median[i]
            printf " %15.2f\n", median[n] * 1000
        }' times.csv
done
echo
echo "each variant: median ms and grep's median divided by it (above 1: faster than grep)"
