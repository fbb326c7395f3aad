#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DLEXORIN_BUILD_TESTS=OFF \
    -DLEXORIN_BUILD_BENCHMARKS=OFF
cmake --build build/release --parallel "$(nproc)"

# The program finds its files by bare name in the current directory. It runs in
# a per-user directory, so that the user dictionary survives rebuilds; the
# read-only data files are refreshed there, "User.dic" is never touched.
data="${XDG_DATA_HOME:-$HOME/.local/share}/lexorin"
mkdir -p "$data"
for f in build/release/run/*; do
    name=$(basename "$f")
    case "$name" in lexorin | User.dic) continue ;; esac
    if [ ! -e "$data/$name" ] || [ "$f" -nt "$data/$name" ]; then
        cp -f "$f" "$data/$name"
    fi
done
cd "$data"
exec "$OLDPWD/build/release/run/lexorin" "$@"
