# Sourced by the benchmarks that time whole processes against the peers: the
# same words for everyone, and the Crosswords queries timed against grep -x.

# choose_word_lists [LIST...]: sets word_lists to the lists given, by default
# those the main dictionary is compiled from, as full paths.
choose_word_lists() {
    local lists=("$@")
    [ ${#lists[@]} -gt 0 ] ||
        lists=(/usr/share/dict/american-english-huge /usr/share/dict/british-english-huge)
    mapfile -t word_lists < <(realpath "${lists[@]}")
}

crosswords=('A?O??' '?A?E?' 'Q???' '?R?S?W?R?' '????????E' '??????????X??' '?????????????????S')

# peer_words TOOL LIST...: writes, in the current directory, words.txt for the
# peers (the entries of 1 to 32 letters, in capitals, once each, of the single
# letters only A, I and O) and Main.Dic, the same words compiled by TOOL.
peer_words() {
    local tool=$1
    shift
    cat "$@" | LC_ALL=C grep -x '[A-Za-z]\{1,32\}' | tr a-z A-Z |
        LC_ALL=C grep -vx '[B-HJ-NP-Z]' | LC_ALL=C sort -u >words.txt
    "$tool" build words.txt Main.Dic >/dev/null
    echo "$(wc -l <words.txt) words, text $(stat -c %s words.txt) bytes, Main.Dic $(stat -c %s Main.Dic) bytes"
}

# A command line as hyperfine splits it: each word quoted, so that a query's
# '#', '*' or '[' reaches the program as it is.
quoted() {
    printf '%q ' "$@"
}

# regex EXPRESSION: the Crosswords expression as a regular expression over
# capitals, basic or extended alike.
regex() {
    sed -e 's/\[!/[^/g' -e 's/[?.]/[A-Z]/g' -e 's/\*/[A-Z]*/g' -e 's/@/[AEIOU]/g' \
        -e 's/#/[B-DF-HJ-NP-TV-Z]/g' <<<"$1"
}

# in_entries_of TOOL MAIN_DIC: moves into a fresh directory, removed on exit,
# holding words.txt: the dictionary's own entries, in capitals, for the peers.
in_entries_of() {
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    cd "$work"
    "$1" search crosswords '*' --main "$2" --user none > words.txt
}
