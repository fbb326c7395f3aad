#!/usr/bin/env bash
# Builds the Debian packages from a finished CMake build, with dpkg's own tools:
#   lexorin           the program, lexorin-dict and the data (install component lexorin)
#   liblexorin32-1    the engine's shared library, with shlibs and an ldconfig trigger
#   liblexorin32-dev  its headers and the .so link
#   lexorin-dictionary-LL  another language's main dictionary, when named
#
#   packaging/debian/make-packages.sh BUILD_DIR OUT_DIR [LANGUAGE_PACKAGE...]
#
# Each package is the install component of its name, staged at debian/PACKAGE
# of a work directory, the layout dpkg-shlibdeps and dpkg-gencontrol expect.
# Beside control and changelog this directory holds, per package: the copyright
# (copyright, plus PACKAGE.copyright when there is one) and PACKAGE.triggers;
# lexorin-dictionary.lintian-overrides serves every language package.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
build=$(realpath "${1:?usage: make-packages.sh BUILD_DIR OUT_DIR}")
out=$(realpath -m "${2:?usage: make-packages.sh BUILD_DIR OUT_DIR}")
packages=(lexorin liblexorin32-1 liblexorin32-dev "${@:3}")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/debian" "$out"
cp "$here/control" "$here/changelog" "$work/debian/"
cd "$work"

version=$(dpkg-parsechangelog -S Version)
built=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
if [ "$version" != "$built" ]; then
    echo "make-packages: debian/changelog is at $version, the build at $built" >&2
    exit 1
fi

# copyright PACKAGE_ROOT PACKAGE: the package's machine-readable copyright file.
# A line "@NOTICE path@" stands for that file of the package, as DEP-5 text.
copyright() {
    cat "$here/copyright"
    [ -f "$here/$2.copyright" ] || return 0
    echo
    while IFS= read -r line; do
        if [[ $line =~ ^@NOTICE\ (.*)@$ ]]; then
            sed -e 's/[[:space:]]*$//' -e 's/^$/./' -e 's/^/ /' "$1/${BASH_REMATCH[1]}"
        else
            printf '%s\n' "$line"
        fi
    done <"$here/$2.copyright"
}

# elf_files ROOT: the ELF files of a staged package, one a line.
elf_files() {
    find "$1" -path "$1/DEBIAN" -prune -o -type f -print | while read -r f; do
        [ "$(head -c 4 "$f" | od -An -c | tr -d ' ')" = 177ELF ] && echo "$f"
    done
    return 0
}

for p in "${packages[@]}"; do
    root=debian/$p
    DESTDIR="$work/$root" cmake --install "$build" --component "$p" --prefix /usr >/dev/null
    # Stripped as Debian strips: no debugging symbols, no compiler notes.
    while read -r f; do
        strip --remove-section=.comment --remove-section=.note --strip-unneeded "$f"
    done < <(elf_files "$root")
    mkdir -p "$root/DEBIAN" "$root/usr/share/doc/$p"
    gzip -9n <debian/changelog >"$root/usr/share/doc/$p/changelog.gz"
    copyright "$root" "$p" >"$root/usr/share/doc/$p/copyright"
    if [ -d "$root/usr/share/man" ]; then
        find "$root/usr/share/man" -type f -exec gzip -9n {} +
    fi
    if [[ $p == lexorin-dictionary-* ]]; then
        mkdir -p "$root/usr/share/lintian/overrides"
        install -m 644 "$here/lexorin-dictionary.lintian-overrides" \
            "$root/usr/share/lintian/overrides/$p"
    fi
    if [ -f "$here/$p.triggers" ]; then
        install -m 644 "$here/$p.triggers" "$root/DEBIAN/triggers"
    fi
    # shlibs: each shared library by its soname, at least this version.
    while read -r f; do
        soname=$(objdump -p "$f" 2>/dev/null | sed -n 's/^ *SONAME *//p')
        [[ $soname =~ ^(.*)\.so\.([0-9]+)$ ]] || continue
        echo "${BASH_REMATCH[1]} ${BASH_REMATCH[2]} $p (>= $version)" >>"$root/DEBIAN/shlibs"
    done < <(elf_files "$root")
done

# Dependencies once every package is staged: the program's on the library are
# found in the library's staged tree and its shlibs.
for p in "${packages[@]}"; do
    root=debian/$p
    mapfile -t elves < <(elf_files "$root")
    if [ ${#elves[@]} -gt 0 ]; then
        dpkg-shlibdeps -T"debian/$p.substvars" "${elves[@]}"
    fi
    find "$root" -type d -exec chmod 0755 {} +
    chmod -R go-w "$root"
    (cd "$root" && find . -path ./DEBIAN -prune -o -type f -printf '%P\0' | LC_ALL=C sort -z |
        xargs -0 -r md5sum) >"$root/DEBIAN/md5sums"
    dpkg-gencontrol -p"$p" -P"$root" -T"debian/$p.substvars"
    dpkg-deb --root-owner-group -Zxz --build "$root" "$out" >/dev/null
done
ls "$out"/*.deb
