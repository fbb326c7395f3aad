#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it, the same way the
# installed program starts: through its launcher, in the user's own data
# directory (~/.local/share/lexorin), where "User.dic" survives rebuilds.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh --run
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DLEXORIN_BUILD_TESTS=OFF \
    -DLEXORIN_BUILD_BENCHMARKS=OFF
cmake --build build/release --parallel "$(nproc)"
cmake --install build/release --prefix "$PWD/build/release/stage" >/dev/null
exec build/release/stage/bin/lexorin "$@"
