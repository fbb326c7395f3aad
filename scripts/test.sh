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
# Tests on X servers of their own were seen, rarely and only with the whole
# suite running in parallel on a loaded machine, to fail to connect to their
# server. Those tests alone get one more run, one at a time, and are named
# here; any other failure, or one that fails again, fails the suite.
if ! ctest --test-dir build/test --output-on-failure --parallel "$jobs"; then
    failed=build/test/Testing/Temporary/LastTestsFailed.log
    [ -s "$failed" ] || exit 1
    if grep -qv -E '^[0-9]+:(desktop_|tst_clipboard_xcb$)' "$failed"; then
        exit 1
    fi
    echo "Running the failed X server tests once more, one at a time: $(cut -d: -f2 "$failed" | tr '\n' ' ')"
    ctest --test-dir build/test --output-on-failure --rerun-failed
fi

# The engine again under AddressSanitizer and UndefinedBehaviorSanitizer: its
# unit tests, the cross-check, the kill-during-save test and the replay of the
# kept fuzz inputs (lexorin32_fuzz_replay_*), all registered from lexorin32/.
# -O1, as sanitizers are usually run: unoptimised, the grid filler's checks
# against an exhaustive search take minutes; assertions stay on.
cmake -S . -B build/sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" \
    -DLEXORIN_SANITIZE=ON -DLEXORIN_BUILD_GUI=OFF -DLEXORIN_BUILD_BENCHMARKS=OFF
cmake --build build/sanitize --parallel "$jobs"
ctest --test-dir build/sanitize --output-on-failure --parallel "$jobs"
