#!/usr/bin/env bash
# Builds the Debian package with CPack and checks that it holds the same files
# as an installation, and that its dependencies resolve on this system.
# Usage: test_debian_package.sh BUILD_DIR CLOSE_WINDOW_TOOL
source "$(dirname "$0")/desktop_common.sh"

install_staged
(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/pkg" >/dev/null) ||
    fail "cpack"
deb=$(ls "$work"/pkg/*.deb)
dpkg-deb -x "$deb" "$work/unpacked"

(cd "$work/root" && find . -type f -o -type l | sort) >"$work/installed.txt"
(cd "$work/unpacked" && find . -type f -o -type l | sort) >"$work/packaged.txt"
diff -u "$work/installed.txt" "$work/packaged.txt" || fail "package and installation differ"

depends=$(dpkg-deb -f "$deb" Depends)
[ -n "$depends" ] || fail "the package declares no dependencies"
echo "Depends: $depends"
for lib in libqt6widgets6 libqt6printsupport6 libstdc++6; do
    grep -q "$lib" <<<"$depends" || fail "dependency on $lib missing"
done
# Every dependency (one of each alternative) must be installable from apt.
IFS=',' read -ra items <<<"$depends"
for item in "${items[@]}"; do
    found=""
    IFS='|' read -ra alternatives <<<"$item"
    for alternative in "${alternatives[@]}"; do
        name=$(sed -E 's/^ *([^ (]+).*/\1/' <<<"$alternative")
        if apt-cache show "$name" >/dev/null 2>&1 || dpkg-query -W "$name" >/dev/null 2>&1; then
            found=$name
            break
        fi
    done
    [ -n "$found" ] || fail "no package satisfies '$item'"
done
echo "debian package test passed"
