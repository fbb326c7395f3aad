#!/usr/bin/env bash
# Where the work goes from exec to the window's first pixels, phase by phase,
# in instructions counted by callgrind: unlike times, the same for the same
# binary and inputs however loaded the machine is. The program without a user
# dictionary and with the benchmark's 32,767 shuffled user words, and the bare
# window without and with its line of text. Each phase ends where the program
# enters (or, for QApplication, leaves) the function named (the bare window
# builds and shows its window on the way to the event loop); the first paint
# ends as the first drawing is handed to the display. "fonts" counts the font
# database and the faces loaded (fontconfig included) and the glyphs drawn.
# From the build folder, on an X server of its own:
#   ../../tests/desktop/with-own-xvfb.sh ../../bench/startup_time/first_pixels_instructions.sh .
set -euo pipefail

build=$(realpath "${1:?usage: first_pixels_instructions.sh BUILD_DIR}")
program=$build/run/lexorin
bare=$build/bench/startup_time/bare_window
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$work/runtime
unset LEXORIN_LANGUAGE LEXORIN_INSTALLED_DATA
mkdir -m 700 "$XDG_RUNTIME_DIR"
mkdir "$work/plain" "$work/big"
cp "$build/run/Main.Dic" "$work/plain/Main.Dic"
cp "$build/run/Main.Dic" "$work/big/Main.Dic"
"$build/bench/startup_time/first_pixels_benchmark" --user-dictionary "$work/big/User.dic"

phases=(main 'QApplication::QApplication' 'MainWindow::MainWindow' readDictionaries
    'MainWindow::open' 'QApplication::exec' 'QBackingStore::flush')
labels=('exec to main' 'QApplication' 'to the window' 'window built' 'dictionaries read'
    'to the event loop' 'first paint')
names=(bare bare-text program program-32767-words)

# count NAME FOLDER PROGRAM [ARGUMENT]: the program's parts, one file a phase,
# $work/NAME.<pid>.<part>, up to its first drawing.
count() {
    local name=$1 folder=$2
    shift 2
    (cd "$folder" && exec valgrind --tool=callgrind --callgrind-out-file="$work/$name.%p" \
        --dump-before=main --dump-after='QApplication::QApplication(*' \
        --dump-before='MainWindow::MainWindow(*' --dump-before='readDictionaries(*' \
        --dump-before='MainWindow::open(DictionariesRead)' --dump-before='QApplication::exec()' \
        --dump-after='QBackingStore::flush(*' "$@" >/dev/null 2>"$work/$name.log") &
    local pid=$! waited=0
    until grep -qs 'Trigger: --dump-after=QBackingStore::flush' "$work/$name".*.*; do
        sleep 0.2
        waited=$((waited + 1))
        [ "$waited" -lt 600 ] || { echo "$name: no drawing within 2 minutes" >&2; exit 1; }
    done
    kill "$pid"
    wait "$pid" || true
}

# inclusive FILE PATTERN: the instructions spent in the functions that match.
inclusive() {
    callgrind_annotate --inclusive=yes --threshold=100 "$1" 2>/dev/null |
        awk -v pattern="$2" '$0 ~ pattern { gsub(",", "", $1); s += $1 } END { print s + 0 }'
}

# tally NAME: millions of instructions of each phase, the total and the
# fonts' share, into cell[NAME,ROW].
declare -A cell=()
tally() {
    local file part trigger phase n total=0 fonts=0
    for ((part = 1; ; part++)); do
        file=$(echo "$work/$1".*."$part")
        [ -f "$file" ] || break
        trigger=$(sed -n 's/^desc: Trigger: --dump-[a-z]*=//p' "$file")
        n=$(sed -n 's/^totals: //p' "$file")
        for phase in "${!phases[@]}"; do
            [[ $trigger == "${phases[$phase]}"* ]] && break
        done
        cell[$1,$phase]=$((${cell[$1,$phase]:-0} + n))
        total=$((total + n))
        fonts=$((fonts + $(inclusive "$file" \
            ':QFontDatabasePrivate::load\(|:QFontEngineFT::loadGlyph\(QFontEngineFT::QGlyphSet')))
        [[ $trigger == QBackingStore::flush* ]] && break
    done
    cell[$1,total]=$total
    cell[$1,fonts]=$fonts
}

count bare "$work/plain" "$bare"
count bare-text "$work/plain" "$bare" --text
count program "$work/plain" "$program"
count program-32767-words "$work/big" "$program"
for name in "${names[@]}"; do tally "$name"; done

echo "Millions of instructions from exec to the first pixels, by the phase that ends there"
printf '%-20s' ''
for name in "${names[@]}"; do printf ' %20s' "$name"; done
echo
rows=("${!phases[@]}" total fonts)
for row in "${rows[@]}"; do
    case $row in
    total | fonts) printf '%-20s' "($row)" ;;
    *) printf '%-20s' "${labels[$row]}" ;;
    esac
    for name in "${names[@]}"; do
        printf ' %20.1f' "$(echo "${cell[$name,$row]:-0} / 1000000" | bc -l)"
    done
    echo
done
