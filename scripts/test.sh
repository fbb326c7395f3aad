#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the whole test suite:
# the normal build, then the engine library again under AddressSanitizer and
# UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh

jobs=$(nproc)

cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build/test --parallel "$jobs"
ctest --test-dir build/test --output-on-failure --parallel "$jobs"

# The engine again under AddressSanitizer and UndefinedBehaviorSanitizer: its
# unit tests, the cross-check, the kill-during-save test and the replay of the
# kept fuzz inputs (lexorin32_fuzz_replay_*), all registered from lexorin32/.
cmake -S . -B build/sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DLEXORIN_SANITIZE=ON \
    -DLEXORIN_BUILD_GUI=OFF -DLEXORIN_BUILD_BENCHMARKS=OFF
cmake --build build/sanitize --parallel "$jobs"
ctest --test-dir build/sanitize --output-on-failure --parallel "$jobs"
