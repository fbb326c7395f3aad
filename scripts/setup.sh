#!/usr/bin/env bash
# Installs every Debian package the project needs to build, test, benchmark and
# run. Quick when everything is present: apt is only called for what is missing.
set -euo pipefail

packages=(
    # build
    cmake ninja-build g++ pkg-config
    # the command line's ipuz grids (JSON)
    nlohmann-json3-dev
    # the program
    qt6-base-dev libfontconfig-dev fonts-dejavu-core
    # the main dictionary's source word lists, American and British, and the
    # SCOWL lists that score their entries
    wamerican-huge wbritish-huge scowl
    # the meanings of words and the multi-word entries (WordNet's database),
    # optional when the program runs
    wordnet-base
    # engine tests, fuzzing and benchmarks
    libgtest-dev libgmock-dev libbenchmark-dev clang
    # end-to-end checks: a real X server, the clipboard, screenshots, PDF pages
    xvfb xauth xclip x11-apps x11-utils xdotool imagemagick poppler-utils libx11-dev
    # the desktops as users have them: the GTK platform theme, a screen reader's view
    qt6-gtk-platformtheme at-spi2-core dbus-daemon python3-pyatspi
    # validating the desktop integration and packaging
    desktop-file-utils appstream dpkg-dev file lintian
    # checking that the manual pages render without warnings
    man-db groff-base
    # peers the benchmarks compare against
    an wordplay hyperfine wordnet-dev
)

missing=()
for p in "${packages[@]}"; do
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
