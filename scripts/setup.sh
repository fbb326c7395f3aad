#!/usr/bin/env bash
# Installs the Debian packages the project needs; quick when everything is
# present: apt is only called for what is missing. This is the one place the
# package lists live.
#
#   setup.sh         everything: building and running, the tests, benchmarks
#   setup.sh --run   only what building and running the program needs
set -euo pipefail

# Building the program and its dictionary, and running it.
run_packages=(
    # build
    cmake ninja-build g++ pkg-config
    # the command line's ipuz grids (JSON)
    nlohmann-json3-dev
    # the program
    qt6-base-dev fonts-dejavu-core
    # the main dictionary's source word lists, American and British, and the
    # SCOWL lists that score their entries
    wamerican-huge wbritish-huge scowl
    # the other languages' main dictionaries: French, German, Italian, Spanish,
    # Portuguese (European and Brazilian) and Dutch
    wfrench wngerman witalian wspanish wportuguese wbrazilian wdutch
    # the meanings of words and the multi-word entries (WordNet's database),
    # optional when the program runs; it also scores the entries and marks the
    # offensive ones
    wordnet-base
    # the main dictionary's scores: word counts of the Wall Street Journal and
    # the words the CMU pronouncing dictionary knows; the pronunciations of
    # English words compiled into Sounds.Dic for lexorin-dict sounds
    festlex-poslex festlex-cmu
)

# Testing and benchmarking it, on top of the above.
test_packages=(
    # engine tests, fuzzing and benchmarks; the check of the shipped dictionary
    libgtest-dev libgmock-dev libbenchmark-dev clang python3
    # end-to-end checks: a real X server, the clipboard, screenshots, PDF pages
    xvfb xauth xclip x11-apps x11-utils xdotool imagemagick poppler-utils libx11-dev
    # the start-up benchmark watches the screen through the X DAMAGE extension
    libxcb-damage0-dev
    # a real window manager and a real session manager on that X server
    openbox x11-session-utils x11-xserver-utils
    # the desktops as users have them: the GTK platform theme, a screen reader's view
    qt6-gtk-platformtheme at-spi2-core dbus-daemon python3-pyatspi
    # validating the desktop integration and packaging
    desktop-file-utils appstream dpkg-dev file lintian
    # checking that the manual pages render without warnings
    man-db groff-base
    # drawing the icons' PNGs from their SVGs (data/icons)
    librsvg2-bin
    # peers the benchmarks compare against
    an wordplay hyperfine wordnet-dev qxw
    # the ranking benchmark's judge of how much words are used, a source the
    # scores do not read: a large dictionary's running text and the fortunes
    dict-gcide fortunes
    # independent readers of the puzzle files we write (npm packages that the
    # grid files' tests install with npm ci)
    nodejs npm
)

case "${1:-}" in
--run) packages=("${run_packages[@]}") ;;
"") packages=("${run_packages[@]}" "${test_packages[@]}") ;;
*)
    echo "usage: setup.sh [--run]" >&2
    exit 2
    ;;
esac

missing=()
for p in "${packages[@]}"; do
    # A Node.js from elsewhere brings its own npm, which Debian's conflicts with.
    if [ "$p" = npm ] && command -v npm >/dev/null; then
        continue
    fi
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

sudo=()
if [ "$(id -u)" -ne 0 ]; then
    sudo=(sudo)
fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
